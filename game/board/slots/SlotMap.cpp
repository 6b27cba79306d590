/*
 * Rebuilds the lookup caches lazily from the tree: the ordered list every time, the grid only when
 * the bounds are small enough, with lookups searching the tree otherwise.
 */
#include "game/board/slots/SlotMap.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;

const std::shared_ptr<Slot>& SlotMap::FindSlow(std::int32_t x, std::int32_t y) const {
    if (!gridReady) BuildGrid();
    // Cannot recurse back here: both flags are now set, so Find answers from the grid.
    if (gridUsed) return Find(x, y);
    const auto found = tree.find(int2(x, y));
    return found == tree.end() ? none : found->second;
}

void SlotMap::BuildGrid() const {
    gridReady = true;
    gridUsed = false;
    grid.clear();
    ordered.clear();
    ordered.reserve(tree.size());
    for (const auto& entry : tree) ordered.push_back(&entry);
    if (tree.empty()) {
        // With zero width and height, Find's bounds check rejects every coordinate before indexing
        // the empty grid.
        width = height = 0;
        gridUsed = true;
        return;
    }
    std::int32_t right = tree.begin()->first.X();
    std::int32_t top = tree.begin()->first.Y();
    left = right;
    bottom = top;
    for (const auto& [coordinate, slot] : tree) {
        left = std::min(left, coordinate.X());
        right = std::max(right, coordinate.X());
        bottom = std::min(bottom, coordinate.Y());
        top = std::max(top, coordinate.Y());
    }
    const std::int64_t columns = static_cast<std::int64_t>(right) - left + 1;
    const std::int64_t rows = static_cast<std::int64_t>(top) - bottom + 1;
    // Leaves gridUsed false, yet the ordered list is already complete for Entries.
    if (columns * rows > largestGrid) return;
    width = static_cast<std::int32_t>(columns);
    height = static_cast<std::int32_t>(rows);
    grid.assign(static_cast<std::size_t>(columns * rows), nullptr);
    for (const auto& entry : tree) {
        const std::int64_t column = static_cast<std::int64_t>(entry.first.X()) - left;
        const std::int64_t row = static_cast<std::int64_t>(entry.first.Y()) - bottom;
        // Row-major, as Find reads it: with left -2, bottom 0 and width 5, (1, 2) lands at 2 * 5 +
        // 3 = 13.
        grid[static_cast<std::size_t>(row * width + column)] = &entry.second;
    }
    gridUsed = true;
}

} // namespace KMatchThree::Core
