#include "game/board/kinds/ClimbBlocker.h"

#include "game/board/modules/SlotModule.h"
#include "game/board/reactions/Reactions.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

void ClimbBlocker::SetCurrentCoordinate() {
    if (remembered) return;
    if (const auto slot = slotModule ? slotModule->Slot() : nullptr) rememberedCoordinate = slot->coordinate;
    remembered = true;
}

void ClimbBlocker::OnChangeSlot() {
    WhiteChip::OnChangeSlot();
    SetCurrentCoordinate();
}

void ClimbBlocker::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    WhiteChip::OnAddToSpace(target);
    // The reaction lives in the gameplay, above the board: it is known by its registered name.
    reaction = Reactions::Emit(field(), "KMatchThree.Core.ClimbBlockerReaction");
    remembered = false;
}

} // namespace KMatchThree::Core
