#pragma once

#include "game/board/bigblocks/BigBlock.h"

namespace KMatchThree::Core {

/// A straight row of slots that shortens by its far end slot with every hit, and breaks with the hit
/// that brings its count to 0; a blast takes it once however many of its slots it covers.
class Scroller : public BigBlock,
                 public IScrolled,
                 public INearHitDestroyable,
                 public virtual IDestroyable,
                 public IHitOnceByBomb {
public:
    /// One slot to the right, one point per hit and one for the break.
    Scroller();
    /// The row from the anchor.
    std::shared_ptr<BigShape> GetBigShape() const override { return shape; }
    /// Takes the new count, shortens the row and leaves the slots it no longer covers.
    void OnChangeCount(std::int32_t count) override;
    /// Plays "Destroying" and waits.
    Korvane::Enumerator Destroying() override;
    /// The slot-content variables, then the scroll record.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// The slot-content handling, then a scroll record sets direction and count.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// The block entry, then sets up the arrows of its body.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

    /// The row.
    std::shared_ptr<LinearBigShape> shape = std::make_shared<LinearBigShape>();
};

} // namespace KMatchThree::Core
