/*
 * Checks which drawn paths fit a chain rule, judged by the number of slots and by the rows and
 * columns they cover. A table pairs small paths with rule sizes, and a short check at the end
 * covers the vertical property.
 */
#include "game/gameplay/chain/MatchChainCombination.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using KMatchThree::Core::MatchChainCombination;
using Korvane::Utilities::int2;

// The sizes count covered rows and columns: a path in one row covers one row.
TEST(MatchChainCombinationTest, TheCoveredRowsRule) {
    // Cells are (x, y): this path covers 1 row and 4 columns, the next one 4 rows and 1 column,
    // and the square 2 of each.
    const std::vector<int2> row = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const std::vector<int2> column = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    const std::vector<int2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<int2> pair = {{0, 0}, {1, 0}};
    const struct {
        const char* name;
        std::vector<int2> cells;
        int count, vertical, horizontal;
        bool suitable;
    } cases[] = {
        {"with the default sizes the count alone decides", pair, 2, 1, 1, true},
        {"too few slots", pair, 3, 1, 1, false},
        {"a row of four covers one row and four columns", row, 4, 1, 4, true},
        {"a row is too flat for a rule of two rows", row, 4, 2, 1, false},
        {"a column fits a taller rule", column, 4, 4, 1, true},
        {"a column does not fit a wider rule", column, 4, 1, 2, false},
        {"a square fits a taller rule: rows at least the columns", square, 4, 2, 1, true},
        {"a square does not fit a wider rule: rows not fewer than columns", square, 4, 1, 2, false},
        {"a row fits a wider rule", row, 4, 1, 2, true},
        {"an empty path fits nothing", {}, 0, 0, 0, false},
    };
    // The square shows how ties fall. It covers 2 rows and 2 columns, so sizes 2 by 1 accept it,
    // while 1 by 2 refuses it although both sizes are covered. The empty path is refused even
    // though a count of 0 is met.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        MatchChainCombination rule;
        rule.count = entry.count;
        rule.verticalCount = entry.vertical;
        rule.horizontalCount = entry.horizontal;
        EXPECT_EQ(rule.IsSuitable(entry.cells), entry.suitable);
    }
    // Raising the vertical size alone makes a rule vertical; the equal default sizes do not.
    MatchChainCombination taller;
    taller.verticalCount = 2;
    EXPECT_TRUE(taller.vertical());
    EXPECT_FALSE(MatchChainCombination().vertical());
}

} // namespace
