#include "game/board/kinds/WhiteChip.h"

#include "game/board/animation/LevelContentAnimator.h"

#include <string>

namespace KMatchThree::Core {
namespace {

const std::string& DestroyingClip(const WhiteChip& chip) {
    static const std::string hide = "Hide";
    static const std::string destroying = "Destroying";
    return chip.noDestroyingEffect ? hide : destroying;
}

Korvane::Enumerator PlayDestroying(std::shared_ptr<WhiteChip> self) {
    if (!self->lcAnimator) co_return;
    Korvane::Enumerator clip = self->lcAnimator->PlayClipAndWait(DestroyingClip(*self));
    if (clip) co_yield clip;
}

} // namespace

Korvane::Enumerator WhiteChip::Destroying() {
    // Where nothing waits and no clip plays, the routine would end in the first step the destroying
    // sequence takes at once: the clip is asked for now instead (for its sound), and no routine is made.
    if (simulation && !simulation->AllowToWait() && !simulation->AllowAnimations()) {
        if (lcAnimator) return lcAnimator->PlayClipAndWait(DestroyingClip(*this));
        return {};
    }
    return PlayDestroying(std::static_pointer_cast<WhiteChip>(shared_from_this()));
}

} // namespace KMatchThree::Core
