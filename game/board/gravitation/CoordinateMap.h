#pragma once

#include "framework/core/values/Int2.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

/// Flags by board coordinate in the order the entries were first set, as the design variables of
/// gravitation and walls keep them; setting a coordinate again replaces its flags in place.
class CoordinateMap {
public:
    using Entry = std::pair<Korvane::Utilities::int2, std::int32_t>;

    /// The entries in order.
    const std::vector<Entry>& entries() const { return items; }
    /// The flags of the coordinate; none when it has no entry.
    const std::int32_t* Find(Korvane::Utilities::int2 coordinate) const;
    /// Sets the flags of the coordinate.
    void Set(Korvane::Utilities::int2 coordinate, std::int32_t flags);
    /// Removes the coordinate's entry.
    void Remove(Korvane::Utilities::int2 coordinate);
    /// Empties the map.
    void Clear() { items.clear(); }
    /// Moves the entry of one coordinate to another, replacing an entry there; nothing without one.
    void Move(Korvane::Utilities::int2 from, Korvane::Utilities::int2 to);
    /// The coordinates in order.
    std::vector<Korvane::Utilities::int2> Keys() const;
    /// The flags in order.
    std::vector<std::int32_t> Values() const;
    /// Replaces the entries with the pairs of the two lists, up to the end of the shorter one.
    void Assign(const std::vector<Korvane::Utilities::int2>& keys, const std::vector<std::int32_t>& values);

private:
    std::vector<Entry> items;
};

} // namespace KMatchThree::Core
