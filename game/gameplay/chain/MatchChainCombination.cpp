/*
 * Tests a chain path against one power-up rule by its length and the box around its coordinates,
 * and stores the rule's four values under text keys.
 */
#include "game/gameplay/chain/MatchChainCombination.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/slots/Slot.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;

bool MatchChainCombination::IsSuitable(const std::vector<std::shared_ptr<Slot>>& slots) const {
    std::vector<int2> coordinates;
    coordinates.reserve(slots.size());
    // Null slots are dropped here, so they do not count towards the path's length.
    for (const auto& slot : slots)
        if (slot) coordinates.push_back(slot->coordinate);
    return IsSuitable(coordinates);
}

bool MatchChainCombination::IsSuitable(const std::vector<int2>& coordinates) const {
    if (coordinates.empty() || static_cast<std::int32_t>(coordinates.size()) < count) return false;
    std::int32_t minX = coordinates.front().X(), maxX = minX, minY = coordinates.front().Y(), maxY = minY;
    for (const int2 at : coordinates) {
        minX = std::min(minX, at.X());
        maxX = std::max(maxX, at.X());
        minY = std::min(minY, at.Y());
        maxY = std::max(maxY, at.Y());
    }
    // Both ends count: y from 2 to 4 gives 4 - 2 + 1 = 3 rows.
    const std::int32_t rows = maxY - minY + 1;
    const std::int32_t columns = maxX - minX + 1;
    if (rows < verticalCount || columns < horizontalCount) return false;
    if (verticalCount == horizontalCount) return true;
    // A square box goes to the taller rule: a 3 by 3 path passes vertical 3, horizontal 1, but
    // fails vertical 1, horizontal 3, because 3 < 3 is false. Equal minimums, handled above, leave
    // the direction open.
    if (verticalCount > horizontalCount) return rows >= columns;
    return rows < columns;
}

void MatchChainCombination::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("bomb", bomb);
    writer.Write("count", count);
    writer.Write("vertical", verticalCount);
    writer.Write("horizontal", horizontalCount);
}

void MatchChainCombination::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("bomb", bomb);
    reader.Read("count", count);
    reader.Read("vertical", verticalCount);
    reader.Read("horizontal", horizontalCount);
}

} // namespace KMatchThree::Core
