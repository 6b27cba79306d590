/*
 * Renders the rename dialog over the menu page without a window and compares the result with a
 * stored picture, pixel by pixel. The drawn picture is written to the build folder before the
 * comparison, so a failed run leaves it there to look at. Two limits decide together: the share of
 * clearly different pixels and the mean difference.
 */
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/ui/composed/pages/RenamePage.h"

#include "tests/framework/ui/composed/ComposedFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace ComposedTesting;

/// The rename dialog in the shipped "Popup" host over the shipped menu page, drawn headless and held
/// against its stored picture. KMT_UPDATE_REFERENCE=1 stores the picture drawn now instead (after a
/// deliberate change of the look).
class RenamePageScreenTest : public ComposedFixture {
protected:
    void SetUp() override {
        ComposedFixture::SetUp();
        // Skipping in SetUp keeps the test body from running, but TearDown still does, so the base
        // has to be set up first.
        if (!Engine::Font::Default()) GTEST_SKIP() << "no font";
    }
    void TearDown() override {
        ComposedFixture::TearDown();
        Engine::UI::SpriteSheet::ClearCache();
    }
};

TEST_F(RenamePageScreenTest, TheRenameDialogOverTheMenuMatchesItsReferencePicture) {
    ASSERT_TRUE(Engine::Templates::Instantiate("MenuPage", canvas->transform()));
    Korvane::Behaviour::InitializeOnLoad();
    Korvane::UI::Page::OnLaunch();
    Settle();
    const auto host = Host();
    ASSERT_TRUE(host);
    ShowOn(host, std::make_shared<Korvane::ComposedPages::RenamePage>("Player 7", [](const std::string&) {}));
    Frames(30);

    const auto device = Engine::CreateHeadlessDevice(540, 960);
    Engine::Graphics::RenderScreen(*device);
    const auto pixels = device->ReadPixels();
    const auto folder = std::filesystem::path(KMT_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string drawn = (folder / "rename-dialog.png").string();
    ASSERT_TRUE(Engine::Texture::SavePNG(drawn, 540, 960, pixels));
    const std::string reference =
        std::string(KMT_SOURCE_DIR) + "/tests/framework/ui/composed/fixtures/RenameDialog.png";
    // Only the presence of the variable counts, not its value. The skip ends the test here, so the
    // new picture is not compared with itself.
    if (std::getenv("KMT_UPDATE_REFERENCE")) {
        ASSERT_TRUE(Engine::Texture::SavePNG(reference, 540, 960, pixels));
        GTEST_SKIP() << "reference stored";
    }
    const auto stored = Engine::Texture::LoadPNG(reference);
    ASSERT_TRUE(stored) << "no reference picture; run once with KMT_UPDATE_REFERENCE=1";
    // The loop below uses one index for both pictures, which needs equal sizes.
    ASSERT_EQ(stored->width(), 540);
    ASSERT_EQ(stored->height(), 960);
    // Small differences (font hinting, rounding) are allowed; a moved or missing element is not.
    std::size_t different = 0;
    double total = 0;
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const Engine::Color32 a = pixels[index], b = stored->pixels()[index];
        const int delta = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        total += delta;
        // The sum covers red, green and blue without alpha. Differences of 20, 20 and 8 give 48
        // and are tolerated; 49 counts.
        if (delta > 48) ++different;
    }
    // Of 518400 pixels, fewer than 2592 may differ clearly. The mean also catches a faint change
    // spread over the whole picture, which stays below 48 at each pixel.
    EXPECT_LT(static_cast<double>(different) / static_cast<double>(pixels.size()), 0.005) << "see " << drawn;
    EXPECT_LT(total / static_cast<double>(pixels.size()), 2.0) << "see " << drawn;
}

} // namespace
