/*
 * Pins the numeric rules of the math helpers where several answers would be plausible: reversed
 * bounds, halves, negative remainders, ties and NaN. Most checks use exact equality, so a change
 * in rounding or in the order of comparisons shows up. A small tagged type makes visible which of
 * several equal arguments is returned.
 */
#include "framework/core/values/KMath.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Korvane::KMath;

TEST(KMathTest, ClampExchangesReversedBounds) {
    EXPECT_EQ(KMath::Clamp(5, 10, 0), 5);
    EXPECT_EQ(KMath::Clamp(-1, 10, 0), 0);
    EXPECT_EQ(KMath::Clamp(11, 10, 0), 10);
    EXPECT_EQ(KMath::Clamp(5.5f, 10.0f, 0.0f), 5.5f);
    EXPECT_EQ(KMath::Clamp(-1.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(KMath::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(KMath::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(KMath::ClampMin(3, 7), 7);
    EXPECT_EQ(KMath::ClampMax(3, 1), 1);
}

TEST(KMathTest, RoundToIntGoesToTheEvenNeighbourOnHalves) {
    const struct {
        float value;
        int expected;
    } cases[] = {{0.5f, 0},   {1.5f, 2},       {2.5f, 2},       {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                 {-2.5f, -2}, {2.4999998f, 2}, {2.5000002f, 3}, {-7.6f, -8}, {0.0f, 0},  {8388609.0f, 8388609}};
    // 8388609 is above 2^23, where floats have no fraction; rounding by adding 0.5 in float would
    // give 8388610.
    for (const auto& c : cases) EXPECT_EQ(KMath::RoundToInt(c.value), c.expected) << c.value;
    // With a step, the quotient is rounded and scaled back: 7 / 5 = 1.4 gives 1 * 5, and 7.5 / 5 =
    // 1.5 gives 2 * 5.
    EXPECT_EQ(KMath::RoundToInt(7.0f, 5), 5);
    EXPECT_EQ(KMath::RoundToInt(7.5f, 5), 10);
    EXPECT_EQ(KMath::RoundToInt(12.5f, 5), 10); // 2.5 steps go to the even multiple
}

TEST(KMathTest, RepeatWrapsIntoTheLength) {
    const struct {
        int value, length, expected;
    } integers[] = {{-1, 8, 7}, {-9, 8, 7}, {16, 8, 0}, {8, 8, 0}, {3, 8, 3}, {-8, 8, 0}, {5, -3, -1}};
    // The result takes the sign of the length, unlike the % operator: -9 % 8 is -1, and adding 8
    // gives 7. For 5 and -3 the remainder 2 becomes -1.
    for (const auto& c : integers) EXPECT_EQ(KMath::Repeat(c.value, c.length), c.expected) << c.value;
    EXPECT_FLOAT_EQ(KMath::Repeat(7.5f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(KMath::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(KMath::Repeat(6.0f, 3.0f), 0.0f);
}

TEST(KMathTest, SignAbsAndMoveTowards) {
    EXPECT_EQ(KMath::Sign(0.0f), 0.0f);
    // Negative zero compares equal to zero, so this does not tell which of the two is returned.
    EXPECT_EQ(KMath::Sign(-0.0f), 0.0f);
    EXPECT_EQ(KMath::Sign(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(KMath::Sign(-3.0f), -1.0f);
    // The smallest int has no positive counterpart, so it comes back unchanged.
    EXPECT_EQ(KMath::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    EXPECT_EQ(KMath::Abs(-4), 4);
    // The step is cut short at the target, so it never overshoots.
    EXPECT_EQ(KMath::MoveTowards(1.0f, 1.5f, 1.0f), 1.5f);
    EXPECT_EQ(KMath::MoveTowards(1.0f, 5.0f, 1.0f), 2.0f);
    EXPECT_EQ(KMath::MoveTowards(1.0f, -5.0f, 2.0f), -1.0f);
    // The time is not clamped: 2 + 2 * 1.5 = 5.
    EXPECT_EQ(KMath::Lerp(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(KMath::FloorToInt(-1.5f), -2);
    EXPECT_EQ(KMath::CeilToInt(-1.5f), -1);
}

TEST(KMathTest, TrigonometryInDegreesRoundsFromDouble) {
    EXPECT_EQ(KMath::DegToRad(180.0f), 180.0f * 0.01745329f);
    // The conversion to radians is done in float, the sine in double, and only the result is
    // narrowed; another order could change the last bit.
    EXPECT_EQ(KMath::SinDeg(90.0f), static_cast<float>(std::sin(static_cast<double>(90.0f * 0.01745329f))));
    EXPECT_EQ(KMath::CosRad(0.0f), 1.0f);
}

// Values that compare equal but can be told apart, to see which argument a tie picks.
struct Tagged {
    int key;
    std::string tag;
    // Compares the key alone. A hand-written <=> supplies no ==, so Min and Max must manage with
    // ordering.
    auto operator<=>(const Tagged& other) const { return key <=> other.key; }
};

TEST(KMathTest, MinAndMaxTieRules) {
    const Tagged a{1, "a"}, b{1, "b"}, c{1, "c"}, d{1, "d"};
    // With two arguments a tie returns the second, but with three or more it returns the first.
    EXPECT_EQ(KMath::Max(a, b).tag, "b");
    EXPECT_EQ(KMath::Min(a, b).tag, "b");
    EXPECT_EQ(KMath::Max(a, b, c).tag, "a");
    EXPECT_EQ(KMath::Max(a, b, c, d).tag, "a");
    EXPECT_EQ(KMath::Min(a, b, c).tag, "a");
    // The 3 of "y" beats 1, and the equal "z" does not displace it.
    EXPECT_EQ(KMath::Max(Tagged{1, "x"}, Tagged{3, "y"}, Tagged{3, "z"}).tag, "y");
    EXPECT_EQ(KMath::Min(Tagged{4, "x"}, Tagged{2, "y"}, Tagged{2, "z"}).tag, "y");
    EXPECT_EQ(KMath::Max(2, 9, 4, 9), 9);
}

TEST(KMathTest, NotANumberIsSmallerThanEveryNumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN ranks below all numbers in either position, whereas the built-in < and > are false for
    // it both ways.
    EXPECT_EQ(KMath::Max(nan, -1000.0f), -1000.0f);
    EXPECT_EQ(KMath::Max(-1000.0f, nan), -1000.0f);
    EXPECT_TRUE(std::isnan(KMath::Min(nan, -1000.0f)));
    EXPECT_TRUE(std::isnan(KMath::Min(-1000.0f, nan)));
    EXPECT_EQ(KMath::Compare(nan, nan), 0);
}

} // namespace
