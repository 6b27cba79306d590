#pragma once

#include "framework/core/values/Area.h"
#include "framework/core/values/Int2.h"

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
    bool Take(const int2& point);

    /// Whether the area's cells are marked on a grid.
    bool OnGrid() const { return !grid.empty(); }

private:
    area bounds;
    std::vector<bool> grid;
    std::set<std::pair<std::int32_t, std::int32_t>> elsewhere;
};

} // namespace Korvane::Utilities
