#pragma once

#include "game/board/blocks/Block.h"

namespace KMatchThree::Core {

/// A box that breaks after its layers are gone: any match beside it, or any hit on its slot, takes
/// one layer; it stops line explosions when it is set to.
class SimpleBlock : public Block,
                    public ILayered,
                    public virtual IDestroyable,
                    public INearHitDestroyable,
                    public ILineBreaker {
public:
    /// One layer, one point for it and one for the break.
    SimpleBlock();
    /// Leaves its slot, then plays "Destroying".
    Korvane::Enumerator Destroying() override { return DetachAndPlayDestroying(); }
    /// Shows the layers left and plays "LayerDown" while some are left.
    void OnChangeLayer(std::int32_t layers) override { PlayLayerDown(layers); }
};

/// A coloured box: only matches of its own colour beside it take its layers; hits on its slot still do.
class ColoredSimpleBlock : public SimpleBlock, public IColored, public INearColorHitDestroyable {};

/// A box that no match reaches: only hits aimed at its slot (explosions, boosters) break it.
class DistroyableBlock : public Block, public virtual IDestroyable {
public:
    /// One point for the break.
    DistroyableBlock() { scoreReward = 1; }
    /// Leaves its slot, then plays "Destroying".
    Korvane::Enumerator Destroying() override { return DetachAndPlayDestroying(); }
};

} // namespace KMatchThree::Core
