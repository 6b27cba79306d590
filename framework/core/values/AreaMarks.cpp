#include "framework/core/values/AreaMarks.h"

namespace Korvane::Utilities {

AreaMarks::AreaMarks(const area& bounds) : bounds(bounds) {
    if (bounds.IsNull() || bounds.width() <= 0 || bounds.height() <= 0) return;
    const std::int64_t cells = std::int64_t{bounds.width()} * std::int64_t{bounds.height()};
    if (cells <= gridLimit) grid.resize(static_cast<std::size_t>(cells));
}

bool AreaMarks::Take(const int2& point) {
    const std::int32_t x = point.X();
    const std::int32_t y = point.Y();
    if (!grid.empty() && bounds.Contains(x, y)) {
        // Contains holds only where the bounds do not wrap, so both offsets lie inside the grid.
        const std::int64_t column = std::int64_t{x} - bounds.left();
        const std::int64_t row = std::int64_t{y} - bounds.down();
        const auto cell = static_cast<std::size_t>(row * bounds.width() + column);
        if (grid[cell]) return false;
        grid[cell] = true;
        return true;
    }
    return elsewhere.emplace(x, y).second;
}

} // namespace Korvane::Utilities
