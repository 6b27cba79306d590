#pragma once

#include "game/board/blocks/Block.h"
#include "game/board/modules/BigShape.h"

namespace KMatchThree::Core {

/// A block that covers several slots: it is placed into its anchor slot, and its multi-slot module
/// links it into every further slot its shape gives as an offset from the anchor.
class BigBlock : public Block, public IBigSlotContent {
public:
    /// The shape the kind owns.
    std::shared_ptr<BigShape> GetBigShape() const override = 0;

protected:
    /// Moves the block from the anchor's centre to the centre of its 2x2 area.
    void CentreOnSquare();
};

/// A 2x2 box that breaks after its layers are gone; a match beside any of its slots takes one layer,
/// and a blast takes one for every covered slot it reaches.
class BigLayeredBlock : public BigBlock, public ILayered, public virtual IDestroyable, public INearHitDestroyable {
public:
    /// One layer, one point for it and one for the break.
    BigLayeredBlock();
    /// The 2x2 square from the anchor.
    std::shared_ptr<BigShape> GetBigShape() const override { return shape; }
    /// Nothing of its own: the block leaves its slots when the destruction ends.
    Korvane::Enumerator Destroying() override { co_return; }
    /// Shows the layers left and plays "LayerDown" while some are left.
    void OnChangeLayer(std::int32_t layers) override { PlayLayerDown(layers); }
    /// The block entry, then moves to the square's centre.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

    /// The 2x2 square.
    std::shared_ptr<RectBigShape> shape = std::make_shared<RectBigShape>(Korvane::Utilities::int2(2, 2));
};

/// A plain 2x2 box: one match beside it or one hit breaks it; its body is drawn from the anchor's centre.
class BigSimpleBlock : public BigBlock, public INearHitDestroyable, public virtual IDestroyable {
public:
    /// The 2x2 square from the anchor.
    std::shared_ptr<BigShape> GetBigShape() const override { return shape; }
    /// Nothing of its own.
    Korvane::Enumerator Destroying() override { co_return; }

    /// The 2x2 square.
    std::shared_ptr<RectBigShape> shape = std::make_shared<RectBigShape>(Korvane::Utilities::int2(2, 2));
};

/// A 2x2 goal box: every hit that does not break it counts for the goals, and it breaks after its layers.
class ExtendAroundBlocker : public BigBlock,
                            public ILayered,
                            public virtual IDestroyable,
                            public INearHitDestroyable,
                            public IHitUpdateGoal {
public:
    /// The effect every lost layer emits.
    static constexpr const char* goldEffect = "EffectGoldGet";

    /// One layer; one point for a layer, one for the break and one for each counted hit.
    ExtendAroundBlocker();
    /// The 2x2 square from the anchor.
    std::shared_ptr<BigShape> GetBigShape() const override { return shape; }
    /// Always counts.
    bool isActive() const override { return active; }
    /// Nothing: the lost layer shows the hit.
    void OnMakeGoal() override {}
    /// Shows the layers left, plays "LayerDown" and emits the gold effect, whatever is left.
    void OnChangeLayer(std::int32_t layers) override;
    /// Shows no layer left, then plays "Destroying" and waits.
    Korvane::Enumerator Destroying() override;
    /// The block entry, then moves to the square's centre and switches on.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

    /// The 2x2 square.
    std::shared_ptr<RectBigShape> shape = std::make_shared<RectBigShape>(Korvane::Utilities::int2(2, 2));

private:
    bool active = true;
};

} // namespace KMatchThree::Core
