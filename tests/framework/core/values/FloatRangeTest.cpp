/*
 * Checks that a float range orders its bounds, answers queries and survives a trip through text.
 * ToString and Parse are tested as a pair: Parse takes everything ToString writes here, plus
 * looser forms. Text of the wrong shape and numbers too large for a float raise different
 * exceptions.
 */
#include "framework/core/values/FloatRange.h"
#include "framework/core/diagnostics/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Korvane::FormatException;
using Korvane::OverflowException;
using Korvane::Utilities::FloatRange;

TEST(FloatRangeTest, QueriesLerpAndTime) {
    const FloatRange range(2.0f, 0.5f);
    EXPECT_EQ(range.min, 0.5f);
    EXPECT_EQ(range.Interval(), 1.5f);
    // 0.5 + 1.5 * 0.5 = 1.25; the next call shows that a time above 1 is held at the upper bound.
    EXPECT_EQ(range.Lerp(0.5f), 1.25f);
    EXPECT_EQ(range.Lerp(3.0f), 2.0f);
    // (2.75 - 0.5) / 1.5 = 1.5.
    EXPECT_EQ(range.GetTime(2.75f), 1.5f); // not clamped
    // A range of zero width has no slope to divide by, so the time is 0.
    EXPECT_EQ(FloatRange(1, 1).GetTime(100.0f), 0.0f);
    EXPECT_EQ(range.Clamp(-1.0f), 0.5f);
    EXPECT_EQ(range.Clamp(9.0f), 2.0f);
    EXPECT_EQ(range.Clamp(1.0f), 1.0f);
    // Copy initialisation from a float compiles only while that constructor stays implicit.
    const FloatRange single = 0.25f;
    EXPECT_EQ(single.max, 0.25f);
    // Ranges that share just an end point count as overlapping.
    EXPECT_TRUE(FloatRange(0, 1).Overlaps(FloatRange(1, 2)));
    EXPECT_FALSE(FloatRange(0, 1).Overlaps(FloatRange(1.5f, 2)));
}

TEST(FloatRangeTest, TextForm) {
    const struct {
        float min, max;
        const char* text;
    } cases[] = {{0.5f, 2.0f, "(0.5;2)"},
                 {-1.5f, 0.1f, "(-1.5;0.1)"},
                 {1.0f / 3.0f, 1e15f, "(0.3333333;1E+15)"},
                 {1.5e-7f, 123456789.0f, "(1.5E-07;1.234568E+08)"},
                 {-0.0001f, 0.0f, "(-0.0001;0)"}};
    for (const auto& c : cases) EXPECT_EQ(FloatRange(c.min, c.max).ToString(), c.text);
}

TEST(FloatRangeTest, ParseAcceptsWhatToStringWrites) {
    const struct {
        const char* text;
        float min, max;
    } cases[] = {{"(.5;2)", 0.5f, 2.0f},
                 {"(5;2)", 2.0f, 5.0f},
                 {"x (1x3) y", 1.0f, 3.0f},
                 {"(-1.5;0.1)", -1.5f, 0.1f},
                 {"(1.5E-07;1E+15)", 1.5e-7f, 1e15f},
                 {"(2e3,-4.25e-1)", -0.425f, 2000.0f},
                 {"(1e-60;1)", 0.0f, 1.0f}};
    // Text around the parentheses is skipped, reversed bounds are ordered, and 1e-60, too small
    // for a float, becomes 0 instead of raising.
    for (const auto& c : cases) {
        const FloatRange parsed = FloatRange::Parse(c.text);
        EXPECT_EQ(parsed.min, c.min) << c.text;
        EXPECT_EQ(parsed.max, c.max) << c.text;
    }
    const float infinity = std::numeric_limits<float>::infinity();
    for (const FloatRange range :
         {FloatRange(-3.25f, -1e-30f), FloatRange(1.0f / 3.0f, 3e38f), FloatRange(-infinity, 0)}) {
        const FloatRange back = FloatRange::Parse(range.ToString());
        // Seven significant digits: the text reads back to within a unit of its last digit.
        EXPECT_FLOAT_EQ(back.min, range.min) << range.ToString();
        EXPECT_FLOAT_EQ(back.max, range.max) << range.ToString();
    }
}

TEST(FloatRangeTest, ParseRejects) {
    // A space after the separator, a point or exponent without digits, a plus sign and a missing
    // parenthesis each break the format.
    for (const char* text : {"(2, 5)", "(1.;2)", "(1e;2)", "(+1;2)", "()", "(1;2"})
        EXPECT_THROW(FloatRange::Parse(text), FormatException) << text;
    try {
        FloatRange::Parse("bad");
        FAIL();
    } catch (const FormatException& error) {
        EXPECT_STREQ(error.what(),
                     "Can't to parse \"bad\" to FloatRange format. It must have next format: (float;float)");
    }
    // The shape is right but 1e39 is above the float maximum of about 3.4e38, hence the other
    // exception type.
    EXPECT_THROW(FloatRange::Parse("(0;1e39)"), OverflowException);
}

} // namespace
