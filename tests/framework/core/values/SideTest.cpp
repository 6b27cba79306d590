/*
 * Holds the arithmetic of the eight directions against values written out by hand. Sides are
 * numbered 0 to 7 counterclockwise from Right in steps of 45 degrees, and the table of single
 * sides, the rotations and the two lists of four rest on that numbering. Side is also a set of
 * flags, so combined and stray bits go through the same functions. Rotate moves one side round the
 * circle, while BitRotate turns a whole set at once.
 */
#include "framework/core/values/Side.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Utilities::int2;
using Korvane::Utilities::OrientationLine;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

constexpr float h = Sides::halfOfSqrtOf2;

TEST(SideTest, EverySingleSide) {
    const struct {
        Side side;
        int index, x, y, angle;
        float cos, sin;
        Side mirror, horizontal, vertical;
    } cases[] = {
        {Side::Right, 0, 1, 0, 0, 1, 0, Side::Left, Side::Right, Side::Null},
        {Side::TopRight, 1, 1, 1, 45, h, h, Side::BottomLeft, Side::Right, Side::Top},
        {Side::Top, 2, 0, 1, 90, 0, 1, Side::Bottom, Side::Null, Side::Top},
        {Side::TopLeft, 3, -1, 1, 135, -h, h, Side::BottomRight, Side::Left, Side::Top},
        {Side::Left, 4, -1, 0, 180, -1, 0, Side::Right, Side::Left, Side::Null},
        {Side::BottomLeft, 5, -1, -1, 225, -h, -h, Side::TopRight, Side::Left, Side::Bottom},
        {Side::Bottom, 6, 0, -1, 270, 0, -1, Side::Top, Side::Null, Side::Bottom},
        {Side::BottomRight, 7, 1, -1, 315, h, -h, Side::TopLeft, Side::Right, Side::Bottom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        EXPECT_EQ(Sides::all[static_cast<std::size_t>(c.index)], c.side);
        EXPECT_EQ(Sides::GetDirectionIndex(c.side), c.index);
        EXPECT_EQ(Sides::X(c.side), c.x);
        EXPECT_EQ(Sides::Y(c.side), c.y);
        EXPECT_EQ(Sides::ToInt2(c.side), int2(c.x, c.y));
        EXPECT_EQ(Sides::ToVector2(c.side), Engine::Vector2(static_cast<float>(c.x), static_cast<float>(c.y)));
        EXPECT_EQ(Sides::ToAngle(c.side), c.angle);
        // The comparison is exact, so the cosine of Top has to be 0 itself; std::cos of a rounded
        // half pi would give a tiny non-zero number.
        EXPECT_EQ(Sides::Cos(c.side), c.cos);
        EXPECT_EQ(Sides::Sin(c.side), c.sin);
        EXPECT_EQ(Sides::Mirror(c.side), c.mirror);
        EXPECT_EQ(Sides::Horizontal(c.side), c.horizontal);
        EXPECT_EQ(Sides::Vertical(c.side), c.vertical);
        // Even indexes are the straight sides and odd ones the diagonals, so TopLeft with index 3
        // is slanted.
        EXPECT_EQ(Sides::IsStraight(c.side), c.index % 2 == 0);
        EXPECT_EQ(Sides::IsSlanted(c.side), c.index % 2 == 1);
        EXPECT_EQ(Sides::IsHorizontal(c.side), c.side == Side::Right || c.side == Side::Left);
        EXPECT_EQ(Sides::IsVertical(c.side), c.side == Side::Top || c.side == Side::Bottom);
    }
    EXPECT_EQ(h, 0.70710677f);
}

TEST(SideTest, ValuesThatAreNoSingleSide) {
    for (const Side value : {Side::Null, Side::Right | Side::Top, Side::Right | Side::Left, static_cast<Side>(256)}) {
        SCOPED_TRACE(static_cast<int>(value));
        // Index 0 is also the index of Right, so it does not tell a caller that the value was no
        // single side. Rotate by 0 below yields Right for the same reason.
        EXPECT_EQ(Sides::GetDirectionIndex(value), 0);
        EXPECT_EQ(Sides::ToInt2(value), int2::Null);
        EXPECT_EQ(Sides::ToVector2(value), Engine::Vector2(0, 0));
        EXPECT_EQ(Sides::Mirror(value), Side::Null);
        EXPECT_EQ(Sides::ToAngle(value), 0);
        EXPECT_EQ(Sides::Cos(value), 0);
        EXPECT_FALSE(Sides::IsStraight(value));
        EXPECT_FALSE(Sides::IsSlanted(value));
        EXPECT_EQ(Sides::Rotate(value, 0), Side::Right);
    }
    EXPECT_FALSE(Sides::IsNotNull(Side::Null));
    EXPECT_TRUE(Sides::IsNotNull(Side::Right | Side::Left));
}

TEST(SideTest, Rotation) {
    EXPECT_EQ(Sides::Rotate(Side::Right, 2), Side::Top);
    EXPECT_EQ(Sides::Rotate(Side::Right, -1), Side::BottomRight);
    EXPECT_EQ(Sides::Rotate(Side::BottomRight, 1), Side::Right);
    EXPECT_EQ(Sides::Rotate(Side::Top, 4), Side::Bottom);
    // The smallest int is a multiple of 8, so Top stays where it is. It is spelled as a
    // subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(Sides::Rotate(Side::Top, -2147483647 - 1), Side::Top);
    EXPECT_EQ(Sides::GetSideFromDirectionIndex(-1), Side::BottomRight);
    EXPECT_EQ(Sides::GetSideFromDirectionIndex(8), Side::Right);
    // -17 is three full turns below 7, since -17 + 24 = 7, which is BottomRight.
    EXPECT_EQ(Sides::GetSideFromDirectionIndex(-17), Side::BottomRight);
    // Far from zero the float division of KMath::Repeat rounds; the index still maps into the table.
    for (const int index : {2147483583, 2147483647, -2147483647 - 1, 2147483000})
        EXPECT_EQ(Sides::GetSideFromDirectionIndex(index), Sides::all[static_cast<std::size_t>(((index % 8) + 8) % 8)]);
}

TEST(SideTest, BitRotateOfSets) {
    const Side set = Side::Right | Side::Top;
    // Each flag moves by two places: Right from 0 to 2, which is Top, and Top from 2 to 4, which
    // is Left.
    EXPECT_EQ(Sides::BitRotate(set, 2), Side::Top | Side::Left);
    EXPECT_EQ(Sides::BitRotate(set, 8), set);
    EXPECT_EQ(Sides::BitRotate(set, -16), set);
    const Side withStray = set | static_cast<Side>(512);
    EXPECT_EQ(Sides::BitRotate(withStray, 8), withStray); // multiples of 8 keep even stray bits
    // Any turn that really moves the flags drops bits outside the eight sides, so 512 is gone
    // here.
    EXPECT_EQ(Sides::BitRotate(withStray, 1), Side::TopRight | Side::TopLeft);
    EXPECT_EQ(Sides::BitRotate(Side::Null, 3), Side::Null);
}

TEST(SideTest, ListsAndOrientation) {
    EXPECT_EQ(Sides::straight, (std::array<Side, 4>{Side::Right, Side::Top, Side::Left, Side::Bottom}));
    EXPECT_EQ(Sides::slanted,
              (std::array<Side, 4>{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight}));
    EXPECT_EQ(static_cast<int>(OrientationLine::Horizontal), 2);
    EXPECT_EQ(static_cast<int>(OrientationLine::Vertical), 4);
    // The two lines are separate bits, 2 and 4, so both together make 6.
    EXPECT_EQ(static_cast<int>(OrientationLine::Horizontal | OrientationLine::Vertical), 6);
}

} // namespace
