/*
 * Checks the conversion between colours and hue, saturation and brightness, then the setters,
 * blending and text of the HSB form. Hue is measured in turns, so the degrees in the tests are
 * divided by 360. The round trips at the end of the sector test tie both directions of the
 * conversion together.
 */
#include "framework/core/colors/HSBColor.h"
#include "framework/core/colors/ColorExtensions.h"

#include "tests/framework/core/ColorExpect.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Korvane::Extensions::ColorExtensions;
using Korvane::Extensions::HSBColor;

using ColorTesting::ExpectColor;

TEST(HSBColorTest, FromColor) {
    const HSBColor red = HSBColor::FromColor(Color(1, 0, 0, 0.5f));
    EXPECT_EQ(red.Hue(), 0);
    EXPECT_EQ(red.Saturation(), 1);
    EXPECT_EQ(red.Brightness(), 1);
    EXPECT_EQ(red.Alpha(), 0.5f);
    const HSBColor yellow = ColorExtensions::ToHSB(Color(1, 1, 0));
    EXPECT_EQ(yellow.Hue(), 60 * 0.0027777778f); // the green branch is tested first
    EXPECT_NEAR(yellow.Hue(), 1.0f / 6, 1e-6f);
    // Blue exceeds green by half, which gives an angle of -30 degrees; a full turn is added to
    // make it 330.
    EXPECT_NEAR(HSBColor::FromColor(Color(1, 0, 0.5f)).Hue(), 330.0f / 360, 1e-6f);
    EXPECT_NEAR(HSBColor::FromColor(Color(0, 0, 1)).Hue(), 240.0f / 360, 1e-6f);
    const HSBColor black = HSBColor::FromColor(Color(0, 0, 0, 0.7f));
    EXPECT_EQ(black.Brightness(), 0);
    EXPECT_EQ(black.Alpha(), 0.7f);
    EXPECT_EQ(HSBColor::FromColor(Color(0.4f, 0.4f, 0.4f)).Saturation(), 0);
}

TEST(HSBColorTest, ToColorBySector) {
    EXPECT_EQ(HSBColor(1.0f / 3, 1, 1).ToColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(HSBColor(1.5f, 1, 1, 0.5f).ToColor(), Color(0, 0, 0, 0.5f)); // a hue above one turn is black
    EXPECT_EQ(HSBColor(0.5f, 0, 0.3f).ToColor(), Color(0.3f, 0.3f, 0.3f, 1));
    // The first six angles each lie in the middle of a sixty-degree sector, where one channel is
    // at half. The last shows that exactly one turn is still red.
    const struct {
        float degrees;
        Color expected;
    } sectors[] = {{30, {1, 0.5f, 0}},  {90, {0.5f, 1, 0}},  {150, {0, 1, 0.5f}}, {210, {0, 0.5f, 1}},
                   {270, {0.5f, 0, 1}}, {330, {1, 0, 0.5f}}, {360, {1, 0, 0}}};
    for (const auto& c : sectors) ExpectColor(HSBColor(c.degrees / 360, 1, 1).ToColor(), c.expected);
    // Smoothing shapes only the changing channel: 0.25 of the way gives the curve's 0.125.
    ExpectColor(HSBColor(15.0f / 360, 1, 1).ToColor(true), Color(1, HSBColor::Smooth(0.25f), 0));
    EXPECT_EQ(HSBColor::Smooth(0.25f), 0.125f);
    EXPECT_EQ(HSBColor::Smooth(0.75f), 0.875f);
    for (const Color colour : {Color(0.2f, 0.6f, 0.9f, 0.4f), Color(0.9f, 0.1f, 0.3f, 1)})
        ExpectColor(HSBColor::FromColor(colour).ToColor(), colour);
}

TEST(HSBColorTest, PropertiesLerpAndText) {
    HSBColor colour;
    // Hue wraps, so 1.25 turns become 0.25, while saturation and brightness are clamped to the
    // range 0 to 1.
    colour.Hue(1.25f);
    colour.Saturation(2);
    colour.Brightness(-1);
    colour.Alpha(0.5f);
    EXPECT_EQ(colour.Hue(), 0.25f);
    EXPECT_EQ(colour.Saturation(), 1);
    EXPECT_EQ(colour.Brightness(), 0);
    EXPECT_EQ(HSBColor(0.5f, 1, 0.25f).ToString(), "H:0.5 S:1 B:0.25");

    const HSBColor late(0.9f, 1, 1), early(0.1f, 1, 1);
    // From 0.9 the short way to 0.1 runs up to 1.1, so the middle is 1.0, and it is not wrapped
    // back to 0.
    EXPECT_EQ(HSBColor::Lerp(late, early, 0.5f).Hue(), 1.0f); // the short way across the start
    EXPECT_NEAR(HSBColor::Lerp(late, early, 0.25f).Hue(), 0.95f, 1e-6f);
    const HSBColor blackish(0.6f, 0.2f, 0, 0);
    // A colour of zero brightness has no meaningful hue or saturation, so both come from the other
    // colour, while brightness and alpha are still blended.
    const HSBColor mixed = HSBColor::Lerp(blackish, early, 0.5f);
    EXPECT_EQ(mixed.Hue(), 0.1f);
    EXPECT_EQ(mixed.Saturation(), 1);
    EXPECT_EQ(mixed.Brightness(), 0.5f);
    EXPECT_EQ(mixed.Alpha(), 0.5f);
    // A grey has no hue of its own, so the other colour's hue is used whichever side the grey
    // stands on.
    const HSBColor grey(0.7f, 0, 1);
    EXPECT_EQ(HSBColor::Lerp(grey, early, 3).Hue(), 0.1f);
    EXPECT_EQ(HSBColor::Lerp(grey, early, 3).Saturation(), 1); // t clamped
    EXPECT_EQ(HSBColor::Lerp(early, grey, 0.5f).Hue(), 0.1f);
}

} // namespace
