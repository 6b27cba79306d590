/*
 * Checks which groups of cells a power-up rule of the tap mode accepts. Each table row fills a
 * rule with a count and two extents, hands it a group and compares the verdict. The groups are
 * bare coordinates, so no board is needed.
 */
#include "game/gameplay/tap/MatchClickCombination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KMatchThree::Core::MatchClickCombination;
using Korvane::Utilities::int2;

// Cells from (0, 0) to the right: a row of 4 has a horizontal extent of 3 and a vertical one of 0.
std::vector<int2> Row(int length) {
    std::vector<int2> cells;
    for (int x = 0; x < length; ++x) cells.emplace_back(x, 0);
    return cells;
}

std::vector<int2> Column(int length) {
    std::vector<int2> cells;
    for (int y = 0; y < length; ++y) cells.emplace_back(0, y);
    return cells;
}

// The extents are differences of coordinates: a group in one row has a vertical extent of 0.
TEST(MatchClickCombinationTest, TheExtentRule) {
    // The square spreads 1 each way, which makes it the tie. The ell spreads 2 across and 1 up,
    // and tallEll the reverse.
    const std::vector<int2> square = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const std::vector<int2> ell = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    const std::vector<int2> tallEll = {{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    const struct {
        const char* name;
        std::vector<int2> cells;
        int count, vert, horiz;
        bool suitable;
    } cases[] = {
        {"a row of two never fits a rule with vertCount 1", Row(2), 2, 1, 1, false},
        {"a row of two fits a rule that asks no vertical extent", Row(2), 2, 0, 1, true},
        {"a row of four, wider than tall", Row(4), 4, 0, 1, true},
        {"too few contents", Row(3), 4, 0, 1, false},
        {"a row is not tall enough for a taller rule", Row(4), 4, 1, 0, false},
        {"a column fits a taller-than-wide rule", Column(4), 4, 1, 0, true},
        {"a column does not fit a wider-than-tall rule", Column(4), 4, 0, 1, false},
        {"a square fits the default rule", square, 4, 1, 1, true},
        {"equal spreads never fit a wider-than-tall rule", square, 4, 0, 1, false},
        {"equal spreads fit a taller-than-wide rule", square, 4, 1, 0, true},
        {"an L wider than tall fits a wider rule", ell, 4, 1, 2, true},
        {"an L wider than tall does not fit a taller rule", ell, 4, 2, 1, false},
        {"an L taller than wide fits a taller rule", tallEll, 4, 2, 1, true},
        {"the horizontal extent is below horizCount", tallEll, 4, 1, 2, false},
        {"nothing fits no rule", {}, 0, 0, 0, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        MatchClickCombination rule;
        rule.count = entry.count;
        rule.vertCount = entry.vert;
        rule.horizCount = entry.horiz;
        // The tie is not treated evenly: when horizCount is the larger, the group must be strictly
        // wider than tall, but when vertCount is the larger, equal spreads still pass. An empty
        // group fails even a rule of zeros.
        EXPECT_EQ(rule.IsSuitable(entry.cells), entry.suitable);
    }
}

} // namespace
