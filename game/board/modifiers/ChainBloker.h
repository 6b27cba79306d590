#pragma once

#include "game/board/modifiers/IChainLayered.h"
#include "game/board/pieces/SlotModifier.h"

namespace KMatchThree::Core {

/// A chain over a slot: it holds the chip in place and takes the slot's hits until its layers are gone.
class ChainBloker : public SlotModifier, public IChainLayered, public IHitAlone {
public:
    /// One layer worth one point.
    ChainBloker();
    /// Plays "LayerDown" while layers remain.
    void OnChangeLayer(std::int32_t layers) override;
    /// Frees the slot at once, then plays "Destroying".
    Korvane::Enumerator Destroying() override;
};

} // namespace KMatchThree::Core
