/*
 * Plays out the chip's destruction; without an animator or a clip the routine ends without
 * yielding.
 */
#include "game/board/powerups/BlockChipPowerUpHit.h"

namespace KMatchThree::Core {

Korvane::Enumerator BlockChipPowerUpHit::Destroying() {
    BreakParent();
    if (lcAnimator)
        if (Korvane::Enumerator clip = lcAnimator->PlayClipAndWait("Destroying")) co_yield clip;
}

} // namespace KMatchThree::Core
