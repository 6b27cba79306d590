/*
 * Checks colour helpers against fixed values: hex text in both directions, then channel arithmetic
 * on float and byte colours. Hex text holds red, green, blue and alpha in that order. The checks
 * share no state, so they can be reordered or extended freely.
 */
#include "framework/core/colors/ColorExtensions.h"
#include "framework/core/colors/HSBColor.h"

#include "tests/framework/core/ColorExpect.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::Color32;
using Korvane::Extensions::ColorExtensions;
using Korvane::Extensions::HSBColor;

using ColorTesting::ExpectColor;

TEST(ColorExtensionsTest, HexTextBothWays) {
    // Each channel is multiplied by 255, rounded with halves to even and written in at least two
    // hex digits. So 2 gives 510, which is 1FE, and -1 takes the eight digits FFFFFFFF of a 32-bit
    // integer.
    const struct {
        Color colour;
        const char* hex;
    } cases[] = {{{1, 1, 1, 1}, "FFFFFFFF"},
                 {{0, 1, 0, 0.5f}, "00FF0080"},                // 127.5 rounds to the even 128
                 {{0.5f / 255, 1.5f / 255, 0, 0}, "00020000"}, // 0.5 goes to 0, 1.5 to 2
                 {{2, 0, 0, 1}, "1FE0000FF"},                  // out-of-range channels are written as they are
                 {{-1.0f / 255, 0, 0, 1}, "FFFFFFFF0000FF"}};
    for (const auto& c : cases) EXPECT_EQ(ColorExtensions::ToHex(c.colour), c.hex);

    const Color parsed = ColorExtensions::FromHex("FF000080");
    EXPECT_EQ(parsed, Color(1, 0, 0, 128.0f / 255));
    EXPECT_FLOAT_EQ(parsed.a, 0.5019608f);
    // Lower case is accepted, and characters after the eighth are ignored.
    EXPECT_EQ(ColorExtensions::FromHex("00ff00ffTRAILING"), Color(0, 1, 0, 1));
    // A leading hash, too few characters or a character that is no hex digit gives white instead
    // of an exception.
    for (const char* bad : {"#FF0000FF", "FF00", "", "GG000000", "FF 000FF"})
        EXPECT_EQ(ColorExtensions::FromHex(bad), Color::white()) << bad;
}

TEST(ColorExtensionsTest, Arithmetic) {
    EXPECT_EQ(ColorExtensions::Multiply(Color(1, 0.5f, 0.25f, 1), Color(0.5f, 0.5f, 2, 0.5f)),
              Color(0.5f, 0.25f, 0.5f, 0.5f));
    EXPECT_EQ(ColorExtensions::Multiply(Color32(255, 128, 0, 255), Color32(255, 255, 255, 128)),
              Color32(255, 128, 0, 128));
    EXPECT_EQ(ColorExtensions::Transparent(Color(1, 1, 1, 1), 0.25f).a, 0.25f);
    EXPECT_EQ(ColorExtensions::Transparent(Color32(1, 2, 3, 4), 9), Color32(1, 2, 3, 9));
    EXPECT_EQ(ColorExtensions::TransparentMultiply(Color(1, 1, 1, 0.5f), 0.5f).a, 0.25f);
    EXPECT_EQ(ColorExtensions::GetBrightness(Color(0.2f, 0.9f, 0.5f)), 0.9f);
    EXPECT_EQ(ColorExtensions::GetSaturate(Color(0.25f, 1, 0.5f)), 0.75f);
    // Black has no channel ratios to scale, so it becomes an even grey of the asked brightness,
    // and alpha stays at 0.3.
    ExpectColor(ColorExtensions::Brightness(Color(0, 0, 0, 0.3f), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.3f));
    ExpectColor(ColorExtensions::Brightness(Color(0.25f, 0.5f, 0.75f), 2), Color(0.5f, 1, 1.5f)); // mean 0.5 to 1
    // Saturation is lowered by pulling the channels towards the largest one. At 0.5 the green
    // moves from 0.5 halfway to 1, which is 0.75; at 0 the colour turns white.
    ExpectColor(ColorExtensions::MultiplySaturation(Color(1, 0.5f, 0), 0), Color(1, 1, 1));
    ExpectColor(ColorExtensions::MultiplySaturation(Color(1, 0.5f, 0), 0.5f), Color(1, 0.75f, 0.5f));
    // A first argument of 0.5 is neutral, so the second comes back unchanged.
    EXPECT_EQ(ColorExtensions::Overlay(0.5f, 0.25f), 0.25f);
    EXPECT_EQ(ColorExtensions::Overlay(0.5f, 0.75f), 0.75f);
    ExpectColor(ColorExtensions::Overlay(Color(0.5f, 0.5f, 0.5f, 1), Color(0.25f, 0.75f, 1, 1)),
                Color(0.25f, 0.75f, 1, 1));
    // b's brightness 1 is as far from a half as it gets: the saturation factor is 0, a grey.
    ExpectColor(ColorExtensions::OverlayNatural(Color(0.5f, 0.5f, 0.5f, 1), Color(0.25f, 0.75f, 1, 1)),
                Color(1, 1, 1, 1));
}

} // namespace
