/*
 * Checks the area value type: a rectangle of integer cells given by position and size, with
 * inclusive edges. Null areas compare equal to each other, but the null constant raises when its
 * edges or points are read, while the area of an empty point set simply has no cells.
 */
#include "framework/core/values/Area.h"
#include "framework/core/diagnostics/Exceptions.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace {

using Korvane::NullReferenceException;
using Korvane::Utilities::area;
using Korvane::Utilities::int2;

// Being trivially copyable lets areas be passed and stored as plain values.
static_assert(std::is_trivially_copyable_v<area>);
static_assert(std::ranges::input_range<area::Points>);

TEST(AreaTest, BoundsContainsAndText) {
    const area a(int2(1, 1), int2(3, 2));
    EXPECT_EQ(a.left(), 1);
    // Edges name the last cell inside, not the one after it: 1 + 3 - 1 = 3 for right and 1 + 2 - 1
    // = 2 for up.
    EXPECT_EQ(a.right(), 3);
    EXPECT_EQ(a.down(), 1);
    EXPECT_EQ(a.up(), 2);
    EXPECT_EQ(a.width(), 3);
    EXPECT_EQ(a.height(), 2);
    EXPECT_TRUE(a.Contains(int2(3, 2)));
    EXPECT_FALSE(a.Contains(int2(4, 2)));
    EXPECT_FALSE(a.Contains(0, 1));
    // An inner area must fit whole. From x = 2, width 2 ends at 3 and fits; width 3 ends at 4 and
    // does not.
    EXPECT_TRUE(a.Contains(area(int2(2, 1), int2(2, 2))));
    EXPECT_FALSE(a.Contains(area(int2(2, 1), int2(3, 2))));
    EXPECT_EQ(a.ToString(), "position:(1, 1) size:(3, 2)");
    EXPECT_EQ(area(int2::zero, int2(6, 6)).ToString(), "position:(0, 0) size:(6, 6)");
    EXPECT_EQ(area::Null.ToString(), "null");
    EXPECT_EQ(area(int2(4, 4)), area(int2(4, 4), int2::one));
    EXPECT_THROW((void)a.Contains(int2::Null), NullReferenceException);
}

TEST(AreaTest, Intersection) {
    const area a(int2(0, 0), int2(2, 2));
    EXPECT_TRUE(a.IsItIntersect(area(int2(1, 1), int2(2, 2))));  // one shared corner cell
    // The first area covers x from 0 to 1 and this one starts at 2, so they touch without sharing
    // a cell.
    EXPECT_FALSE(a.IsItIntersect(area(int2(2, 0), int2(2, 2)))); // side by side
    EXPECT_TRUE(a.IsItIntersect(area(int2(-5, -5), int2(20, 20))));
}

TEST(AreaTest, NullAreasAndTheirErrors) {
    // A null size or the third argument set to true makes the whole area null, whatever position
    // was given.
    EXPECT_TRUE(area(int2(1, 1), int2::Null).IsNull());
    EXPECT_EQ(area(int2(1, 1), int2::Null), area::Null);
    EXPECT_EQ(area(int2(1, 1), int2::one, true), area::Null);
    EXPECT_EQ(area(int2(1, 1), int2::one, true).Position(), int2::Null);
    EXPECT_NE(area(int2(1, 1)), area::Null);
    EXPECT_EQ(area::Null.GetHashCode(), 0);
    EXPECT_THROW((void)area::Null.left(), NullReferenceException);
    EXPECT_THROW((void)area::Null.up(), NullReferenceException);
    EXPECT_THROW((void)area::Null.GetPoints().begin(), NullReferenceException);
}

TEST(AreaTest, BoundingBoxOfPoints) {
    const std::vector<int2> points{int2(3, 1), int2(-1, 4), int2(2, 2)};
    // The corners are (-1, 1) and (3, 4), and both count as cells: the width is 3 + 1 + 1 = 5 and
    // the height 4 - 1 + 1 = 4.
    EXPECT_EQ(area(points), area(int2(-1, 1), int2(5, 4)));
    const area empty{std::vector<int2>{}};
    EXPECT_EQ(empty, area::Null);
    EXPECT_EQ(empty.Position(), int2::zero); // an empty set is null but keeps (0, 0)
    EXPECT_EQ(empty.Size(), int2::zero);
    EXPECT_THROW((void)area(std::vector<int2>{int2::one, int2::Null}), NullReferenceException);
    const area board(int2(2, 3), int2(4, 5));
    EXPECT_EQ(area(board.GetPoints()), board); // the cells of an area bound the area itself
}

TEST(AreaTest, TheAreaOfNoPointsHasNoCells) {
    const area empty{std::vector<int2>{}};
    std::vector<int2> seen;
    // This area equals area::Null, yet walking it must not raise as walking the constant does, so
    // equality alone does not tell the two apart.
    EXPECT_NO_THROW(for (const int2 cell : empty.GetPoints()) seen.push_back(cell));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(area(empty.GetPoints()), empty);
}

TEST(AreaTest, HashFollowsPositionAndSize) {
    const area a(int2(1, 2), int2(3, 4));
    // The sum is taken in unsigned arithmetic, where overflow wraps; in signed int it would be
    // undefined.
    const auto expected = static_cast<int>((static_cast<unsigned>(int2(1, 2).GetHashCode()) + 91u) * 7u +
                                           static_cast<unsigned>(int2(3, 4).GetHashCode()));
    EXPECT_EQ(a.GetHashCode(), expected);
    EXPECT_EQ(a.GetClone(), a);
}

TEST(AreaTest, PointsRunColumnByColumn) {
    std::vector<int2> seen;
    for (const int2 cell : area(int2(0, 0), int2(2, 2)).GetPoints()) seen.push_back(cell);
    // The y coordinate runs fastest: a column is finished before x moves on.
    EXPECT_EQ(seen, (std::vector<int2>{int2(0, 0), int2(0, 1), int2(1, 0), int2(1, 1)}));

    seen.clear();
    area moving(int2(5, -1), int2(1, 3));
    const auto points = moving.GetPoints(); // a copy: later changes of the area do not show
    moving = area(int2(0, 0), int2(9, 9));
    for (const int2 cell : points) seen.push_back(cell);
    EXPECT_EQ(seen, (std::vector<int2>{int2(5, -1), int2(5, 0), int2(5, 1)}));

    seen.clear();
    // One zero dimension is enough for no cells, even with a width of 3.
    for (const int2 cell : area(int2(0, 0), int2(3, 0)).GetPoints()) seen.push_back(cell);
    EXPECT_TRUE(seen.empty());
}

} // namespace
