/*
 * Draws a hidden piece when the chip gets its body and lays it on the hit slot once the chip's
 * destruction has ended; next carries the piece in between.
 */
#include "game/board/kinds/RanbomChip.h"

#include "framework/core/contexts/LiveContext.h"
#include "game/board/field/Field.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

void RanbomChip::SetNextContent() {
    const auto own = context();
    // Without a context or a generator, next keeps whatever it held.
    if (const auto generator = own ? own->Get<RanbomChipGenerator>() : nullptr) next = generator->GetNextSlotContent();
}

std::shared_ptr<Korvane::Spaces::SpaceObject> RanbomChip::EmitBody() {
    auto made = SimpleChip::EmitBody();
    SetNextContent();
    return made;
}

void RanbomChip::OnEndDestroying() {
    SimpleChip::OnEndDestroying();
    const auto slot = hitSlot.lock();
    const auto board = field();
    if (!next || !slot || !board) return;
    const auto piece = std::move(next);
    next.reset();
    // The piece joins the field before it is positioned and given to the slot.
    board->AddContent(piece);
    piece->position(slot->position());
    slot->AddContent(piece);
}

} // namespace KMatchThree::Core
