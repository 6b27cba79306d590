#include "game/board/kinds/WhiteChip.h"

#include "game/board/animation/LevelContentAnimator.h"

namespace KMatchThree::Core {

Korvane::Enumerator WhiteChip::Destroying() {
    const auto self = std::static_pointer_cast<WhiteChip>(shared_from_this());
    if (!self->lcAnimator) co_return;
    Korvane::Enumerator clip = self->lcAnimator->PlayClipAndWait(self->noDestroyingEffect ? "Hide" : "Destroying");
    if (clip) co_yield clip;
}

} // namespace KMatchThree::Core
