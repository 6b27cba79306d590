/*
 * Captures the chip of a planned move at construction.
 */
#include "game/board/slots/MoveSlot.h"

#include "game/board/pieces/Chip.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

// Reads the member start, since from is already moved from; start must stay declared before chip.
MoveSlot::MoveSlot(std::shared_ptr<Slot> from, std::shared_ptr<Slot> to)
    : target(std::move(to)), start(std::move(from)), chip(start ? start->GetContent<Chip>() : nullptr) {}

} // namespace KMatchThree::Core
