/*
 * Gives the chain its starting counts and hands both clips to ModifierClips; the destroying
 * routine takes a shared reference, so the chain outlives its removal from the slot.
 */
#include "game/board/modifiers/ChainBloker.h"

#include "game/board/modifiers/ModifierClips.h"

namespace KMatchThree::Core {

ChainBloker::ChainBloker() {
    scoreReward = 1;
    layersCount = 1;
    layer = 1;
    layerScoreReward = 1;
}

void ChainBloker::OnChangeLayer(std::int32_t layers) { ModifierClips::LayerDown(*this, layers); }

Korvane::Enumerator ChainBloker::Destroying() {
    return ModifierClips::DetachAndDestroy(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

} // namespace KMatchThree::Core
