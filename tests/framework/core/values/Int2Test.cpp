/*
 * Exercises an integer coordinate pair that can also be null, from equality and hashing through
 * arithmetic to text. Null is a state of its own, apart from zero: reading a component or
 * computing with it raises, while the direction moves pass it on. Parse searches the text for the
 * first well-formed pair, and ToString output reads back to the same value.
 */
#include "framework/core/values/Int2.h"
#include "framework/core/diagnostics/Exceptions.h"
#include "framework/core/values/Side.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <unordered_map>

namespace {

using Korvane::FormatException;
using Korvane::NullReferenceException;
using Korvane::OverflowException;
using Korvane::Utilities::Asix3D;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;

// Holds only while the type has no copy operations or destructor of its own that do work.
static_assert(std::is_trivially_copyable_v<int2>);

TEST(Int2Test, NullStateEqualityAndHash) {
    EXPECT_EQ(int2::Null, int2::Null);
    EXPECT_NE(int2::Null, int2::zero);
    // The third argument marks the value as null, so equality must look at that flag before the
    // components.
    EXPECT_EQ(int2(5, 6, true), int2::Null); // hidden values of null do not count
    EXPECT_EQ(int2::Null.GetHashCode(), 0);
    // The hash is (x + 91) * 7 + y, so zero gives 91 * 7 = 637, while null is fixed at 0.
    EXPECT_EQ(int2::zero.GetHashCode(), 637);
    EXPECT_EQ(int2(3, -1).GetHashCode(), (3 + 91) * 7 - 1);
    // The expected value is computed unsigned because signed overflow is undefined in C++; the
    // hash has to wrap the same way.
    EXPECT_EQ(int2(2147483647, 5).GetHashCode(), static_cast<int>((2147483647u + 91u) * 7u + 5u));
    EXPECT_EQ(std::hash<int2>{}(int2(1, 2)), static_cast<std::size_t>(int2(1, 2).GetHashCode()));

    std::unordered_map<int2, int> slots{{int2(1, 2), 12}, {int2::Null, -1}};
    EXPECT_EQ(slots.at(int2(1, 2)), 12);
    EXPECT_EQ(slots.at(int2::Null), -1);
}

TEST(Int2Test, ReadingOrComputingWithNullThrows) {
    const int2 null = int2::Null;
    EXPECT_THROW((void)null.X(), NullReferenceException);
    EXPECT_THROW((void)null.Y(), NullReferenceException);
    EXPECT_THROW((void)(null + int2::one), NullReferenceException);
    EXPECT_THROW((void)(int2::one - null), NullReferenceException);
    EXPECT_THROW((void)(null * 3), NullReferenceException);
    EXPECT_THROW((void)null.FourSideDistanceTo(int2::zero), NullReferenceException);
    EXPECT_THROW((void)null.ToVector2(), NullReferenceException);
    int2 writable = int2::Null;
    // The setter refuses as well, so a null coordinate cannot be turned into a real one by
    // assigning a component.
    EXPECT_THROW(writable.X(4), NullReferenceException);
    // Moving a null coordinate keeps it null instead of raising.
    EXPECT_EQ(null.Up(2), int2::Null);
    EXPECT_EQ(null.Left(2), int2::Null);
    EXPECT_EQ(null.ToString(), "null");
}

TEST(Int2Test, Arithmetic) {
    const int2 p(3, 4);
    EXPECT_EQ(p + int2(1, -2), int2(4, 2));
    EXPECT_EQ(p - int2(1, -2), int2(2, 6));
    EXPECT_EQ(p * 2, int2(6, 8));
    EXPECT_EQ(-1 * p, int2(-3, -4));
    // TopLeft steps by (-1, +1), so y grows upwards: (3, 4) becomes (2, 5).
    EXPECT_EQ(p + Side::TopLeft, int2(2, 5));
    EXPECT_EQ(p - Side::TopLeft, int2(4, 3));
    EXPECT_EQ(p + Side::Bottom, int2(3, 3));
    EXPECT_THROW((void)(p + Side::Null), NullReferenceException);
    // Two sides joined with | give no step here, although TopLeft works as an operand, so the sum
    // raises as it does for Side::Null.
    EXPECT_THROW((void)(p + (Side::Right | Side::Top)), NullReferenceException);
    EXPECT_EQ(p.Up(2), int2(3, 6));
    EXPECT_EQ(p.Down(2), int2(3, 2));
    EXPECT_EQ(p.Right(2), int2(5, 4));
    EXPECT_EQ(p.Left(2), int2(1, 4));
    EXPECT_EQ(p.XtoY(), int2(4, 3));
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int.
    EXPECT_EQ(int2(2147483647, 0) + int2::right, int2(-2147483647 - 1, 0)); // wraps
}

TEST(Int2Test, DistancesAndHits) {
    const int2 a(1, 1), b(4, -1);
    // The offsets are 3 and 2: four-way movement adds them to 5, eight-way movement takes the
    // larger, 3.
    EXPECT_EQ(a.FourSideDistanceTo(b), 5);
    EXPECT_EQ(a.EightSideDistanceTo(b), 3);
    EXPECT_EQ(a.DistanceTo(b, int2::DistanceType::Four), 5);
    EXPECT_EQ(a.DistanceTo(b, int2::DistanceType::Eight), 3);
    // A distance type outside the enum yields 0 instead of raising.
    EXPECT_EQ(a.DistanceTo(b, static_cast<int2::DistanceType>(7)), 0);
    EXPECT_TRUE(a.IsItHit(1, 1, 1, 1));
    EXPECT_FALSE(a.IsItHit(2, 0, 5, 5));
}

TEST(Int2Test, VectorConversions) {
    const int2 p(2, 5);
    EXPECT_EQ(p.ToVector2(), Engine::Vector2(2, 5));
    EXPECT_EQ(static_cast<Engine::Vector2>(p), Engine::Vector2(2, 5));
    const struct {
        Asix3D plane;
        bool inverse;
        Engine::Vector3 expected;
    } cases[] = {{Asix3D::XY, false, {2, 5, 0}},
                 {Asix3D::XY, true, {5, 2, 0}},
                 {Asix3D::XZ, false, {2, 0, 5}},
                 {Asix3D::XZ, true, {5, 0, 2}},
                 {Asix3D::YZ, false, {0, 2, 5}},
                 {Asix3D::YZ, true, {0, 5, 2}},
                 {static_cast<Asix3D>(9), false, {0, 0, 0}}};
    // The first component goes to the plane's first axis and the second to the other, with 0 on
    // the axis left out; inverse swaps the two. An unknown plane gives the zero vector.
    for (const auto& c : cases) EXPECT_EQ(p.ToVector3(c.plane, c.inverse), c.expected);
}

TEST(Int2Test, TextFormAndParseAccepts) {
    EXPECT_EQ(int2(3, -1).ToString(), "(3, -1)");
    const struct {
        const char* text;
        int2 expected;
    } cases[] = {{"null", int2::Null},
                 {"(-3,  7)", int2(-3, 7)},
                 {"(3, -1)", int2(3, -1)},
                 {"go to (2,5) now", int2(2, 5)},
                 {"((1,2)", int2(1, 2)},
                 {"( 9,9) (4,\t4)", int2(4, 4)},
                 {"(-2147483648,2147483647)", int2(-2147483647 - 1, 2147483647)}};
    // White space is allowed only after the comma. In "( 9,9) (4,\t4)" the first group fails on
    // its leading space, so the search goes on and finds (4, 4).
    for (const auto& c : cases) EXPECT_EQ(int2::Parse(c.text), c.expected) << c.text;
    for (const int2 p : {int2(0, 0), int2(-5, 12), int2(2147483647, -2147483647 - 1)})
        EXPECT_EQ(int2::Parse(p.ToString()), p);
}

TEST(Int2Test, ParseRejects) {
    // The word null is matched by case, so "Null" fails like any other text.
    for (const char* text : {"", "( 1,2)", "(1 ,2)", "(1,2 )", "(+1,2)", "(1;2)", "Null", "(1,)", "abc"})
        EXPECT_THROW(int2::Parse(text), FormatException) << text;
    try {
        int2::Parse("abc");
        FAIL();
    } catch (const FormatException& error) {
        EXPECT_STREQ(error.what(), "Can't to parse \"abc\" to int2 format. It must have next format: (int,int)");
    }
    // One above the largest int: the format matches, but the number does not fit.
    EXPECT_THROW(int2::Parse("(2147483648,0)"), OverflowException);
}

TEST(Int2Test, ParseOfLongHostileTextDoesNotRecurse) {
    // Every character could open a pair, so a matcher that recursed per character could exhaust
    // the stack here.
    const std::string text(200000, '(');
    EXPECT_THROW(int2::Parse(text), FormatException);
    // A long useless prefix must not hide the valid pair at its end.
    EXPECT_EQ(int2::Parse(std::string(100000, '-') + "(1,1)"), int2::one);
}

} // namespace
