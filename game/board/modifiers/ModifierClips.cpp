/*
 * Plays the two clips that layered modifiers share, through the piece's animator. The destroying
 * routines own the piece by value, so it stays alive until they end.
 */
#include "game/board/modifiers/ModifierClips.h"

#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/slotcontent/SlotContent.h"

namespace KMatchThree::Core {

void ModifierClips::LayerDown(SlotContent& piece, std::int32_t layers) {
    if (layers > 0 && piece.lcAnimator) piece.lcAnimator->PlayClip("LayerDown");
}

Korvane::Enumerator ModifierClips::Destroying(std::shared_ptr<SlotContent> piece) {
    if (!piece || !piece->lcAnimator) co_return;
    Korvane::Enumerator clip = piece->lcAnimator->PlayClipAndWait("Destroying");
    if (clip) co_yield clip;
}

Korvane::Enumerator ModifierClips::DetachAndDestroy(std::shared_ptr<SlotContent> piece) {
    if (!piece) co_return;
    // Runs on the routine's first step, before anything is yielded; the parameter still holds the
    // piece once its slots let go.
    piece->BreakParent();
    Korvane::Enumerator clip = Destroying(piece);
    co_yield clip;
}

} // namespace KMatchThree::Core
