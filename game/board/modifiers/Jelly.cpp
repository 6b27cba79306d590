/*
 * Sets the starting counts of three layered modifiers and routes their clips through
 * ModifierClips. Jelly and Layer run the same code here and leave their slot before the destroying
 * clip starts. SimpleModifier starts from zero counts instead and does not detach itself.
 */
#include "game/board/modifiers/Jelly.h"

#include "game/board/modifiers/ModifierClips.h"

namespace KMatchThree::Core {
namespace {

void OneLayer(ILayered& piece) {
    piece.scoreReward = 1;
    piece.layersCount = 1;
    piece.layer = 1;
    piece.layerScoreReward = 1;
}

} // namespace

Jelly::Jelly() { OneLayer(*this); }

void Jelly::OnChangeLayer(std::int32_t layers) { ModifierClips::LayerDown(*this, layers); }

Korvane::Enumerator Jelly::Destroying() {
    return ModifierClips::DetachAndDestroy(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

Layer::Layer() { OneLayer(*this); }

void Layer::OnChangeLayer(std::int32_t layers) { ModifierClips::LayerDown(*this, layers); }

Korvane::Enumerator Layer::Destroying() {
    return ModifierClips::DetachAndDestroy(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

SimpleModifier::SimpleModifier() {
    scoreReward = 0;
    layersCount = 0;
    layer = 0;
    layerScoreReward = 0;
}

void SimpleModifier::OnChangeLayer(std::int32_t layers) { ModifierClips::LayerDown(*this, layers); }

Korvane::Enumerator SimpleModifier::Destroying() {
    // Calls Destroying and not DetachAndDestroy, so no BreakParent happens here and the modifier
    // still lies on its slot during the clip.
    return ModifierClips::Destroying(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

} // namespace KMatchThree::Core
