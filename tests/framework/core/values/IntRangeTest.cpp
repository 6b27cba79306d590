/*
 * Checks an inclusive integer range: ordering, queries, interpolation, enumeration and text. The
 * constructor orders its bounds, but the public fields can be set in reverse, so the queries have
 * to order them again on each read. Enumeration works on the live range, and Parse reads back what
 * ToString writes.
 */
#include "framework/core/values/IntRange.h"
#include "framework/core/diagnostics/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Korvane::FormatException;
using Korvane::OverflowException;
using Korvane::Utilities::IntRange;

TEST(IntRangeTest, BoundsAndQueries) {
    const IntRange range(5, 2);
    EXPECT_EQ(range.min, 2);
    EXPECT_EQ(range.max, 5);
    IntRange stored;
    stored.min = 9;
    stored.max = 4; // data may hold the bounds reversed
    EXPECT_EQ(stored.Min(), 4);
    EXPECT_EQ(stored.Max(), 9);
    EXPECT_EQ(stored.Interval(), 5);
    // Both ends count: 9 - 4 + 1 = 6, one more than the interval.
    EXPECT_EQ(stored.Count(), 6);
    EXPECT_TRUE(stored.IsInRange(4));
    EXPECT_FALSE(stored.IsInRange(10));
    // The text shows the fields as stored, not in order.
    EXPECT_EQ(stored.ToString(), "(9;4)");
    const IntRange single = 7;
    EXPECT_EQ(single.min, 7);
    EXPECT_EQ(single.max, 7);
    EXPECT_TRUE(IntRange(1, 3).Overlaps(IntRange(3, 8)));
    // Containment counts as overlap whichever range is the outer one.
    EXPECT_TRUE(IntRange(0, 10).Overlaps(IntRange(3, 4)));
    EXPECT_TRUE(IntRange(3, 4).Overlaps(IntRange(0, 10)));
    EXPECT_FALSE(IntRange(1, 2).Overlaps(IntRange(3, 4)));
}

TEST(IntRangeTest, LerpRoundsHalvesToEven) {
    const IntRange range(0, 5);
    // A tie goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(range.Lerp(0.5f), 2); // 2.5
    EXPECT_EQ(range.Lerp(0.7f), 4); // 3.5
    EXPECT_EQ(range.Lerp(2.0f), 5);
    EXPECT_EQ(range.Lerp(-1.0f), 0);
}

TEST(IntRangeTest, EnumerationRereadsTheBound) {
    std::vector<int> seen;
    IntRange range(1, 3);
    for (const int value : range) {
        seen.push_back(value);
        // Raising the bound mid-loop adds 4 and 5, so an end value cached at the start would stop
        // at 3.
        if (value == 2) range.max = 5;
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    seen.clear();
    // The last value is the largest int, so the loop has to end without counting past it.
    for (const int value : IntRange(2147483646, 2147483647)) seen.push_back(value);
    EXPECT_EQ(seen, (std::vector<int>{2147483646, 2147483647}));
}

TEST(IntRangeTest, ParseAcceptsWhatToStringWrites) {
    const struct {
        const char* text;
        int min, max;
    } cases[] = {{"(5;2)", 2, 5},     {"(2,5)", 2, 5},  {"see (1x3) here", 1, 3},         {"(-1;2)", -1, 2},
                 {"(-7;-9)", -9, -7}, {"((4;4)", 4, 4}, {"(0;2147483647)", 0, 2147483647}};
    // The separator may be a semicolon, a comma or an x, and the constructor's ordering applies:
    // (-7;-9) gives -9 to -7.
    for (const auto& c : cases) {
        const IntRange parsed = IntRange::Parse(c.text);
        EXPECT_EQ(parsed.min, c.min) << c.text;
        EXPECT_EQ(parsed.max, c.max) << c.text;
    }
    for (const IntRange range : {IntRange(-5, -1), IntRange(-2147483647 - 1, 3), IntRange(0, 0)}) {
        const IntRange back = IntRange::Parse(range.ToString());
        EXPECT_EQ(back.min, range.min);
        EXPECT_EQ(back.max, range.max);
    }
}

TEST(IntRangeTest, ParseRejects) {
    // Unlike int2, no space may follow the separator; a colon and fractions are refused too.
    for (const char* text : {"(2, 5)", "", "(1;)", "(+1;2)", "(1.5;2)", "(1:2)", "1;2"})
        EXPECT_THROW(IntRange::Parse(text), FormatException) << text;
    try {
        IntRange::Parse("nope");
        FAIL();
    } catch (const FormatException& error) {
        EXPECT_STREQ(error.what(), "Can't to parse \"nope\" to IntRange format. It must have next format: (int;int)");
    }
    // Well-formed text with a number beyond int raises the overflow type, not the format one.
    EXPECT_THROW(IntRange::Parse("(0;99999999999)"), OverflowException);
}

} // namespace
