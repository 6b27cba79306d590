/*
 * Checks a pair of start and end colours that can also be set and read as hue, saturation and
 * brightness, and that turns into a gradient. HSB values are converted to plain colours on the way
 * in, so the tests read the result from the colour fields. A range made from one colour also ends
 * in it.
 */
#include "framework/core/colors/ColorRange.h"

#include "tests/framework/core/ColorExpect.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Korvane::Extensions::ColorRange;
using Korvane::Extensions::HSBColor;

using ColorTesting::ExpectColor;

TEST(ColorRangeTest, HsbViews) {
    ColorRange range(HSBColor(0, 1, 1), HSBColor(1.0f / 3, 1, 1));
    EXPECT_EQ(range.start, Color(1, 0, 0, 1));
    EXPECT_EQ(range.end, Color(0, 1, 0, 1));
    // Hue is a fraction of a turn: 0 is red, 1/3 is green and 2/3 is the blue expected below.
    range.endHSB(HSBColor(2.0f / 3, 1, 1));
    ExpectColor(range.end, Color(0, 0, 1, 1));
    EXPECT_EQ(range.startHSB().Saturation(), 1);
    EXPECT_EQ(ColorRange(Color(0.1f, 0.2f, 0.3f)).end, Color(0.1f, 0.2f, 0.3f));
}

TEST(ColorRangeTest, ToGradientHasTwoColourAndTwoAlphaKeys) {
    const ColorRange range(Color(1, 0, 0, 0.25f), Color(0.2f, 0.4f, 0.6f, 0.75f));
    const Engine::Gradient gradient = range.ToGradient();
    ASSERT_EQ(gradient.ColorKeys().size(), 2u);
    ASSERT_EQ(gradient.AlphaKeys().size(), 2u);
    EXPECT_EQ(gradient.ColorKeys()[0].time, 0);
    EXPECT_EQ(gradient.ColorKeys()[1].time, 1);
    // The colours pass through hue, saturation and brightness and back.
    EXPECT_EQ(gradient.ColorKeys()[0].color, HSBColor::FromColor(range.start).ToColor());
    EXPECT_EQ(gradient.ColorKeys()[1].color, HSBColor::FromColor(range.end).ToColor());
    ExpectColor(gradient.ColorKeys()[1].color, Color(0.2f, 0.4f, 0.6f, 0.75f));
    // The alpha keys carry the range's own alphas, 0.25 at time 0 and 0.75 at time 1.
    EXPECT_EQ(gradient.AlphaKeys()[0], (Engine::GradientAlphaKey{0.25f, 0}));
    EXPECT_EQ(gradient.AlphaKeys()[1], (Engine::GradientAlphaKey{0.75f, 1}));
}

} // namespace
