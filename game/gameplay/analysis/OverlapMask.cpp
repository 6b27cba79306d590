/*
 * Keeps one flag per cell of a rectangular area, row by row, and turns every access outside it
 * into a harmless miss through the -1 of IndexOf.
 */
#include "game/gameplay/analysis/OverlapMask.h"

namespace KMatchThree::Core {

OverlapMask::OverlapMask(Korvane::Utilities::area area) : bounds(area) {
    if (bounds.IsNull() || bounds.width() <= 0 || bounds.height() <= 0) {
        bounds = Korvane::Utilities::area();
        return;
    }
    // The product is taken in 64 bits, since two int sides could overflow; 3 by 2 gives 6 flags.
    flags.assign(static_cast<std::size_t>(static_cast<std::int64_t>(bounds.width()) * bounds.height()), false);
}

bool OverlapMask::Get(Korvane::Utilities::int2 coordinate) const {
    const std::int64_t index = IndexOf(coordinate);
    return index >= 0 && flags[static_cast<std::size_t>(index)];
}

void OverlapMask::Set(Korvane::Utilities::int2 coordinate, bool value) {
    const std::int64_t index = IndexOf(coordinate);
    if (index >= 0) flags[static_cast<std::size_t>(index)] = value;
}

} // namespace KMatchThree::Core
