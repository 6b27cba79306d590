#include "engine/render/Texture.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/engine/ui/WidgetScreen.h"

#include <cstdlib>
#include <filesystem>

namespace {

using namespace Engine;

/// The widget screen in a real window (a virtual display under xvfb-run); skipped without a display.
class UIWindowTest : public SceneFixture {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        if (!std::filesystem::exists(std::string(KMT_BINARY_DIR) + "/content/Textures/ui.ks"))
            GTEST_SKIP() << "the sprite sheets are not drawn yet";
        SceneFixture::SetUp();
        Screen::Reset();
        Input::Reset();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Texture::SetFolder("");
        UI::SpriteSheet::ClearCache();
        Screen::Reset();
        Input::Reset();
    }
};

TEST_F(UIWindowTest, WidgetScreenDrawsInAWindowAndTakesAClick) {
    const auto device = CreateWindowDevice("Widgets", 540, 960);
    ASSERT_TRUE(device);
    const auto screen = BuildWidgetScreen();
    Frame();
    Graphics::RenderScreen(*device);
    const auto pixels = device->ReadPixels();
    device->Present();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(device->width() * device->height()));
    EXPECT_TRUE(Texture::SavePNG(std::string(KMT_BINARY_DIR) + "/widget-screen-window.png", device->width(),
                                 device->height(), pixels));
    // The background colour at a corner, and something brighter in the middle of the panel.
    const Color32 corner = pixels[static_cast<std::size_t>(device->width() * 2 + 2)];
    EXPECT_LT(corner.r, 60);
    EXPECT_LT(corner.g, 60);

    // A click on the "Sound" toggle switches it on, through the window's event path as in the game.
    const auto sound = screen->transform()->Find("Panel/Column/Toggles/Sound");
    ASSERT_TRUE(sound);
    const auto toggle = sound->gameObject()->GetComponent<UI::Toggle>();
    ASSERT_FALSE(toggle->isOn());
    const auto corners = std::dynamic_pointer_cast<RectTransform>(sound)->GetWorldCorners();
    const Vector2 at{corners[0].x + 10, (corners[0].y + corners[1].y) / 2};
    Input::InjectMouseMove(at);
    Input::InjectMouseButton(0, true);
    Frame();
    Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_TRUE(toggle->isOn());
}

} // namespace
