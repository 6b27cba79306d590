/*
 * Decides once, at construction, whether marks go on a grid; an area left without one sends every
 * Take to the set.
 */
#include "framework/core/values/AreaMarks.h"

namespace Korvane::Utilities {

AreaMarks::AreaMarks(const area& bounds) : bounds(bounds) {
    if (bounds.IsNull() || bounds.width() <= 0 || bounds.height() <= 0) return;
    const std::int64_t cells = std::int64_t{bounds.width()} * std::int64_t{bounds.height()};
    if (cells <= gridLimit) grid.resize(static_cast<std::size_t>(cells));
}

} // namespace Korvane::Utilities
