/*
 * Keeps item counts by id in the player's save, changing them through bounded earning and spending
 * that mark the module dirty.
 */
#include "game/meta/store/Inventory.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <algorithm>
#include <limits>

namespace Korvane::Store {

std::int32_t Inventory::GetItemCount(std::string_view itemId) const {
    const auto found = counts.find(itemId);
    return found == counts.end() ? 0 : found->second;
}

void Inventory::EarnItems(std::string_view itemId, std::int32_t count) {
    if (count <= 0) return;
    const std::int32_t held = GetItemCount(itemId);
    // Adding only what fits avoids overflow: with 2147483640 held, earning 10 adds 7 and stops at
    // 2147483647.
    const std::int32_t room = std::numeric_limits<std::int32_t>::max() - held;
    counts.insert_or_assign(std::string(itemId), held + std::min(count, room));
    SetDirty();
}

void Inventory::SpendItems(std::string_view itemId, std::int32_t count) {
    if (count <= 0) return;
    // A shortfall is not reported: spending 5 of 3 leaves 0, so a caller that must be paid in full
    // checks GetItemCount first. The entry stays in the map at 0.
    counts.insert_or_assign(std::string(itemId), std::max(GetItemCount(itemId) - count, 0));
    SetDirty();
}

void Inventory::Serialize(Serialization::Writer& writer) const { writer.Write("counts", counts); }

// Replaces all held counts; entries with a null id are skipped.
void Inventory::Deserialize(const Serialization::Reader& reader) {
    counts.clear();
    // A count below 0 can only come from a damaged or edited save; it is held as none.
    for (const auto& [itemId, count] : reader.ReadDictionary<std::int32_t>("counts"))
        if (itemId) counts.insert_or_assign(*itemId, std::max(count, 0));
}

} // namespace Korvane::Store
