#pragma once

#include "framework/core/values/Area.h"
#include "framework/core/values/Int2.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace Korvane::Utilities {

/// The cells taken so far, for keeping the first of several things at one coordinate. Cells of the
/// area are marked on a grid, so taking one allocates nothing; cells outside it, and every cell of an
/// area too large for a grid, are kept in a set.
class AreaMarks {
public:
    /// The most cells an area may have to be marked on a grid.
    static constexpr std::int64_t gridLimit = std::int64_t{1} << 16;

    /// Nothing taken, over that area (the null area or an empty one has no grid).
    explicit AreaMarks(const area& bounds);

    /// Takes the cell; false when it was already taken. A null point raises NullReferenceException.
    bool Take(const int2& point) {
        // Every record of every level start passes here, so the grid's case stays inline.
        const std::int32_t x = point.X();
        const std::int32_t y = point.Y();
        if (grid.empty() || !bounds.Contains(x, y)) return TakeElsewhere(x, y);
        // Contains holds only where the bounds do not wrap, so both offsets lie inside the grid.
        const std::int64_t column = std::int64_t{x} - bounds.left();
        const std::int64_t row = std::int64_t{y} - bounds.down();
        const auto cell = static_cast<std::size_t>(row * bounds.width() + column);
        if (grid[cell]) return false;
        grid[cell] = true;
        return true;
    }

    /// Whether the area's cells are marked on a grid.
    bool OnGrid() const { return !grid.empty(); }

private:
    bool TakeElsewhere(std::int32_t x, std::int32_t y) { return elsewhere.emplace(x, y).second; }

    area bounds;
    std::vector<bool> grid;
    std::set<std::pair<std::int32_t, std::int32_t>> elsewhere;
};

} // namespace Korvane::Utilities
