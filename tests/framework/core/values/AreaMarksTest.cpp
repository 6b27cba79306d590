#include "framework/core/values/AreaMarks.h"
#include "framework/core/diagnostics/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Korvane::NullReferenceException;
using Korvane::Utilities::area;
using Korvane::Utilities::AreaMarks;
using Korvane::Utilities::int2;

// Each bounds is walked with the same points: repeats inside and outside the bounds, on every edge, so a grid
// index off by one row or column shows as a cell wrongly reported taken or a repeat wrongly let through.
TEST(AreaMarksTest, TakesEachCellOnceWhateverTheBounds) {
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        area bounds;
        bool onGrid;
    };
    const std::vector<Case> cases = {
        {"small board", area(int2(0, 0), int2(3, 2)), true},
        {"board off the origin", area(int2(-2, 5), int2(4, 3)), true},
        {"one cell", area(int2(1, 1)), true},
        {"at the grid's limit", area(int2(0, 0), int2(256, 256)), true},
        {"over the grid's limit", area(int2(0, 0), int2(257, 256)), false},
        {"huge", area(int2(-5, -5), int2(big, big)), false},
        {"empty", area(int2(0, 0), int2(0, 4)), false},
        {"null", area::Null, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AreaMarks marks(c.bounds);
        EXPECT_EQ(marks.OnGrid(), c.onGrid);
        std::vector<int2> points;
        for (std::int32_t x = -3; x <= 4; ++x)
            for (std::int32_t y = -1; y <= 8; ++y) points.emplace_back(x, y);
        points.emplace_back(300, 300);
        points.emplace_back(-big, big);
        for (const auto& point : points) EXPECT_TRUE(marks.Take(point)) << point.ToString();
        for (const auto& point : points) EXPECT_FALSE(marks.Take(point)) << point.ToString();
    }
}

TEST(AreaMarksTest, NullPointRaises) {
    AreaMarks marks(area(int2(0, 0), int2(2, 2)));
    EXPECT_THROW((void)marks.Take(int2::Null), NullReferenceException);
}

} // namespace
