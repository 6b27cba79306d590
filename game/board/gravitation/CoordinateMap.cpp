/*
 * Keeps coordinate flags in a plain list searched from the front; insertions go through Set, so a
 * coordinate occurs at most once.
 */
#include "game/board/gravitation/CoordinateMap.h"

namespace KMatchThree::Core {

using Korvane::Utilities::int2;

// The pointer reaches into the list, so a later Set of a new coordinate or a Remove can leave it
// dangling.
const std::int32_t* CoordinateMap::Find(int2 coordinate) const {
    for (const auto& [key, flags] : items)
        if (key == coordinate) return &flags;
    return nullptr;
}

void CoordinateMap::Set(int2 coordinate, std::int32_t flags) {
    for (auto& [key, value] : items)
        if (key == coordinate) {
            value = flags;
            return;
        }
    items.emplace_back(coordinate, flags);
}

void CoordinateMap::Remove(int2 coordinate) {
    std::erase_if(items, [&](const Entry& entry) { return entry.first == coordinate; });
}

void CoordinateMap::Move(int2 from, int2 to) {
    const std::int32_t* found = Find(from);
    if (!found) return;
    // Copied out first, because Remove shifts or destroys the entry that found points to.
    const std::int32_t flags = *found;
    Remove(from);
    Set(to, flags);
}

std::vector<int2> CoordinateMap::Keys() const {
    std::vector<int2> keys;
    for (const auto& entry : items) keys.push_back(entry.first);
    return keys;
}

std::vector<std::int32_t> CoordinateMap::Values() const {
    std::vector<std::int32_t> values;
    for (const auto& entry : items) values.push_back(entry.second);
    return values;
}

// A repeated key keeps its first place but takes the last flags: keys A, B, A with 1, 2, 4 give
// A=4, B=2.
void CoordinateMap::Assign(const std::vector<int2>& keys, const std::vector<std::int32_t>& values) {
    items.clear();
    const std::size_t pairs = std::min(keys.size(), values.size());
    for (std::size_t index = 0; index < pairs; ++index) Set(keys[index], values[index]);
}

} // namespace KMatchThree::Core
