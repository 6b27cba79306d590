/*
 * Counts matching chips by walking every slot of the registry, afresh on each call.
 */
#include "game/board/limiters/BoardChipCount.h"

#include "game/board/chips/Chip.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

namespace KMatchThree::Core {

std::int32_t CountChipsOnBoard(const std::shared_ptr<Slots>& slots, std::string_view chipID) {
    std::int32_t count = 0;
    if (!slots) return count;
    for (const auto& [coordinate, slot] : slots->all) {
        // A chip on a hidden slot is left out, so it takes up none of a limiter's allowance.
        if (!slot || !slot->visible()) continue;
        if (const auto chip = slot->GetContent<Chip>(); chip && chip->ID() == chipID) ++count;
    }
    return count;
}

} // namespace KMatchThree::Core
