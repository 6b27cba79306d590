/*
 * Checks that the offset between two rectangles can be applied again to get the inner one back,
 * and how offsets are summed and printed.
 */
#include "framework/core/values/RectOffsetFloat.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Utilities::RectOffsetFloat;

TEST(RectOffsetFloatTest, DeltaThenAddGivesTheInnerRectangleBack) {
    const Engine::Rect outer(0, 0, 100, 200), inner(10, 20, 70, 150);
    const RectOffsetFloat offset = RectOffsetFloat::Delta(outer, inner);
    // Rect takes x, y, width and height, and y grows upward: Right is 100 - (10 + 70) = 20, Top is
    // 200 - (20 + 150) = 30.
    EXPECT_EQ(offset, RectOffsetFloat(10, 20, 30, 20));
    EXPECT_EQ(offset.Add(outer), inner);
    EXPECT_EQ(offset.Horizontal(), 30);
    EXPECT_EQ(offset.Vertical(), 50);
    EXPECT_EQ(offset.ToString(), "(Left:10, Right:20, Top:30, Bottom:20)");
    EXPECT_EQ(RectOffsetFloat(0.5f, 0, 0, 0).ToString(), "(Left:0.5, Right:0, Top:0, Bottom:0)");
}

} // namespace
