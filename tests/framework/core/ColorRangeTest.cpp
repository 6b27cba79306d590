/*
 * Checks that a ColorRange built from HSB ends holds the matching RGB colours, and that one colour
 * alone also sets its end.
 */
#include "framework/core/ColorRange.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Korvane::Extensions::ColorRange;
using Korvane::Extensions::HSBColor;

void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(ColorRangeTest, HsbViews) {
    // Hue is a fraction of a full turn: 0 is red, 1/3 green and 2/3 blue.
    ColorRange range(HSBColor(0, 1, 1), HSBColor(1.0f / 3, 1, 1));
    EXPECT_EQ(range.start, Color(1, 0, 0, 1));
    EXPECT_EQ(range.end, Color(0, 1, 0, 1));
    range.endHSB(HSBColor(2.0f / 3, 1, 1));
    ExpectColor(range.end, Color(0, 0, 1, 1));
    EXPECT_EQ(range.startHSB().Saturation(), 1);
    EXPECT_EQ(ColorRange(Color(0.1f, 0.2f, 0.3f)).end, Color(0.1f, 0.2f, 0.3f));
}

} // namespace
