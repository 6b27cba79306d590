#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// The picture that "kmatchthree --level 2 --frames 600 --screenshot" writes under xvfb-run (the test
// app_shows_a_level_under_xvfb): the board sits in the middle of the screen with its pieces in their
// colours, and the goal and moves stand above it.
std::shared_ptr<Engine::Texture> LevelPicture() {
    const auto path = std::filesystem::path(KMT_BINARY_DIR) / "app" / "level-window.png";
    return std::filesystem::exists(path) ? Engine::Texture::LoadPNG(path.string()) : nullptr;
}

bool IsBackground(Engine::Color32 pixel) { return pixel.r < 40 && pixel.g < 45 && pixel.b < 70; }

TEST(LevelScreenshotTest, TheBoardStandsCentredWithItsPiecesAndTheTextAboveIt) {
    const auto picture = LevelPicture();
    if (!picture && std::getenv("KMT_REQUIRE_LEVEL_PICTURE")) FAIL() << "the window run wrote no picture";
    if (!picture) GTEST_SKIP() << "the window run has not written its picture";
    const int width = picture->width(), height = picture->height();
    // The board's columns: the first and last columns that are not background along the middle row.
    int left = width, right = -1;
    for (int x = 0; x < width; ++x)
        if (!IsBackground(picture->GetPixel(x, height / 2))) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    ASSERT_LT(left, right) << "something is drawn across the middle";
    EXPECT_NEAR(left, width - 1 - right, width / 50) << "as much room on the left as on the right";
    EXPECT_GT(right - left, width / 2) << "the board fills most of the width";

    int red = 0, green = 0, blue = 0, yellow = 0, text = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Engine::Color32 p = picture->GetPixel(x, y);
            if (y < height / 6) {
                if (p.r > 200 && p.g > 200 && p.b > 200) ++text;
                continue;
            }
            if (p.r > 180 && p.g < 90 && p.b < 100) ++red;
            if (p.g > 150 && p.r < 110 && p.b < 120) ++green;
            if (p.b > 180 && p.r < 90) ++blue;
            if (p.r > 180 && p.g > 160 && p.b < 80) ++yellow;
        }
    const int some = width * height / 400;
    EXPECT_GT(red, some);
    EXPECT_GT(green, some);
    EXPECT_GT(blue, some);
    EXPECT_GT(yellow, some);
    EXPECT_GT(text, width * height / 2000) << "the goal and the moves are written above the board";
}

// The picture "kmatchthree --level 1 --bot greedy --screenshot" writes (the test
// app_writes_the_picture_of_a_bot_game): the white result card in the middle, the board's pieces in
// their colours below it, not a black screen. The board's lower part is what the card leaves free:
// the booster bar takes the bottom of the screen.
TEST(BotGamePictureTest, TheResultCardStandsOverTheBoard) {
    const auto path = std::filesystem::path(KMT_BINARY_DIR) / "app" / "bot-end.png";
    const auto picture = std::filesystem::exists(path) ? Engine::Texture::LoadPNG(path.string()) : nullptr;
    if (!picture && std::getenv("KMT_REQUIRE_BOT_PICTURE")) FAIL() << "the bot run wrote no picture";
    if (!picture) GTEST_SKIP() << "the bot run has not written its picture";
    const int width = picture->width(), height = picture->height();
    int card = 0, coloured = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Engine::Color32 p = picture->GetPixel(x, y);
            if (y > height * 2 / 5 && y < height * 3 / 5 && p.r > 235 && p.g > 235 && p.b > 235) ++card;
            if (y > height * 3 / 5 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60) ++coloured;
        }
    EXPECT_GT(card, width * height / 20) << "the card";
    EXPECT_GT(coloured, width * height / 50) << "the board's pieces under the card";
}

} // namespace
