/*
 * Renders one frame of the widget screen off screen and compares it pixel by pixel with a PNG in
 * the source tree. The picture just drawn goes to the build folder before any comparison, so a
 * failing run leaves an image to look at. Set-up and tear-down reset state that is reached through
 * static calls, which other tests would otherwise inherit.
 */
#include "tests/engine/ui/WidgetScreen.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "tests/engine/ui/UIFixture.h"

#include <cstdlib>
#include <filesystem>

namespace {

using namespace Engine;

/// The widget screen drawn headless against its stored picture. KMT_UPDATE_REFERENCE=1 stores the
/// picture drawn now instead (after a deliberate change of the look).
class WidgetScreenTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Screen::Reset();
        Input::Reset();
        // A skip during set-up keeps the test body from running, but TearDown still runs.
        if (!Font::Default()) GTEST_SKIP() << "no font";
        if (!std::filesystem::exists(std::string(KMT_BINARY_DIR) + "/content/Textures/ui.ks"))
            GTEST_SKIP() << "the sprite sheets are not drawn yet (target kmt_art_content)";
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Texture::SetFolder("");
        UI::SpriteSheet::ClearCache();
        Screen::Reset();
    }
};

TEST_F(WidgetScreenTest, MatchesItsReferencePicture) {
    Screen::SetResolution(540, 960);
    BuildWidgetScreen();
    Frame();
    const auto device = CreateHeadlessDevice(540, 960);
    Graphics::RenderScreen(*device);
    const auto pixels = device->ReadPixels();
    const std::string drawn = std::string(KMT_BINARY_DIR) + "/widget-screen.png";
    ASSERT_TRUE(Texture::SavePNG(drawn, 540, 960, pixels));
    const std::string reference = std::string(KMT_SOURCE_DIR) + "/tests/engine/ui/fixtures/WidgetScreen.png";
    if (std::getenv("KMT_UPDATE_REFERENCE")) {
        ASSERT_TRUE(Texture::SavePNG(reference, 540, 960, pixels));
        GTEST_SKIP() << "reference stored";
    }
    const auto stored = Texture::LoadPNG(reference);
    ASSERT_TRUE(stored) << "no reference picture; run once with KMT_UPDATE_REFERENCE=1";
    // The loop below uses one index for both pictures, so a stored picture of another size has to
    // stop the test here.
    ASSERT_EQ(stored->width(), 540);
    ASSERT_EQ(stored->height(), 960);
    // Small differences (font hinting, rounding) are allowed; a moved or missing element is not.
    std::size_t different = 0;
    double total = 0;
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const Color32 a = pixels[index], b = stored->pixels()[index];
        const int delta = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        total += delta;
        // The delta adds up three channels and leaves alpha out: 16 off in each gives 48 and is
        // tolerated, 17 in each gives 51 and counts.
        if (delta > 48) ++different;
    }
    // Of 518400 pixels, fewer than 2592 may differ clearly. The mean below catches a faint change
    // across the whole picture, such as one step in each channel everywhere, which gives 3.
    EXPECT_LT(static_cast<double>(different) / static_cast<double>(pixels.size()), 0.005) << "see " << drawn;
    EXPECT_LT(total / static_cast<double>(pixels.size()), 2.0) << "see " << drawn;
}

} // namespace
