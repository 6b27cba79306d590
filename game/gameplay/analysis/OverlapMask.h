#pragma once

#include "framework/core/values/Area.h"
#include "framework/core/values/Int2.h"

#include <cstdint>
#include <vector>

namespace KMatchThree::Core {

/// A grid of flags over a board's area, telling which pieces a resolution may still take. A
/// coordinate outside the area (or the null coordinate) is never set, so a piece that stands
/// outside the board can never be taken and never writes out of bounds.
class OverlapMask {
public:
    /// A mask over the area with every flag cleared; a null area holds nothing.
    explicit OverlapMask(Korvane::Utilities::area bounds);

    /// The flag at the coordinate; false outside the area.
    bool Get(Korvane::Utilities::int2 coordinate) const;
    /// Whether the coordinate lies in the area, where a flag can be set.
    bool Contains(Korvane::Utilities::int2 coordinate) const { return IndexOf(coordinate) >= 0; }
    /// Sets the flag at the coordinate; nothing happens outside the area.
    void Set(Korvane::Utilities::int2 coordinate, bool value);

    /// The place of the coordinate's flag, or -1 outside the area: a caller that reads a flag and may
    /// set it later finds it once.
    std::int64_t IndexOf(Korvane::Utilities::int2 coordinate) const {
        if (flags.empty() || coordinate.IsNull() || !bounds.Contains(coordinate)) return -1;
        const std::int64_t column = static_cast<std::int64_t>(coordinate.X()) - bounds.left();
        const std::int64_t row = static_cast<std::int64_t>(coordinate.Y()) - bounds.down();
        return row * bounds.width() + column;
    }
    /// The flag at a place IndexOf gave.
    bool GetAt(std::int64_t place) const { return flags[static_cast<std::size_t>(place)]; }
    /// Sets the flag at a place IndexOf gave.
    void SetAt(std::int64_t place) { flags[static_cast<std::size_t>(place)] = true; }

private:
    Korvane::Utilities::area bounds;
    std::vector<bool> flags;
};

} // namespace KMatchThree::Core
