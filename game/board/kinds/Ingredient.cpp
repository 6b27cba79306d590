/*
 * Lets a chip be hit only while its slot holds an ingredient target. Collect scores the chip and
 * sends the hit; Destroying then waits for Collecting, which plays the clip and removes the chip.
 */
#include "game/board/kinds/Ingredient.h"

#include "game/board/content/ILevelGameplay.h"
#include "game/board/modifiers/IngredientTarget.h"
#include "game/board/modifiers/ModifierClips.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

bool Ingredient::IsCollected() const {
    const auto slot = slotModule ? slotModule->Slot() : nullptr;
    if (!slot) return false;
    for (const auto& modifier : slot->GetAllContent<SlotModifier>())
        if (std::dynamic_pointer_cast<IngredientTarget>(modifier)) return true;
    return false;
}

bool Ingredient::CanBeHit(const std::shared_ptr<HitContext>&) const { return IsCollected(); }

void Ingredient::Collect() {
    // A reward of zero or less skips the score and its effect, but the hit still follows.
    if (scoreReward > 0) {
        if (const auto mode = gameplay()) mode->AddScore(scoreReward);
        ShowScoreEffect(scoreReward, colorInfo());
    }
    const auto slot = slotModule ? slotModule->Slot() : nullptr;
    if (slot) Hit(HitContext::Create(context(), slot, HitReason::Reaction));
}

Korvane::Enumerator Ingredient::Destroying() {
    // The local pointer lives in the routine's frame and keeps the chip alive across the wait.
    const auto self = std::static_pointer_cast<Ingredient>(shared_from_this());
    Korvane::Enumerator collecting = self->Collecting();
    co_yield collecting;
}

Korvane::Enumerator Ingredient::Collecting() {
    const auto self = std::static_pointer_cast<Ingredient>(shared_from_this());
    Korvane::Enumerator clip = ModifierClips::Destroying(self);
    co_yield clip;
    // Only after the clip, so the chip holds its slot while it plays.
    self->BreakParent();
    self->Kill();
}

} // namespace KMatchThree::Core
