#pragma once

#include "game/board/field/Field.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree {

/// Whether the player may touch a slot of this board now: no see-through top layer covers it, the board
/// lives, and a tutorial's interaction layer, where there is one, holds it. The move search asks it of
/// every movable piece, so a board without a layer answers without a call.
inline bool MayTouchOn(const Field& board, const Core::Slot& slot) {
    return !slot.HasThroughableTopLayer() && board.IsAlive() && (!board.interactionLayer || board.IsInteractable(slot));
}

} // namespace KMatchThree
