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

private:
    std::int64_t IndexOf(Korvane::Utilities::int2 coordinate) const;

    Korvane::Utilities::area bounds;
    std::vector<bool> flags;
};

} // namespace KMatchThree::Core
