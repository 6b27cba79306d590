#pragma once

#include "game/board/bigblocks/BigBlock.h"

#include <memory>

namespace KMatchThree::Core {

class WaveBombHit;

/// A 2x2 keg that, when its layers are gone, sends a wave over the slots around it; a blast takes it
/// once however many of its slots it covers.
class HitAllBlocker : public BigBlock,
                      public ILayered,
                      public virtual IDestroyable,
                      public INearHitDestroyable,
                      public IHitOnceByBomb {
public:
    /// The effect of the breaking keg.
    static constexpr const char* destroyingEffectName = "HitallBlockerDestroying";
    /// Seconds from the start of its destroying routine to the "Destroying" clip.
    static constexpr float fuseDelay = 0.3f;
    /// Seconds the clip plays before the wave starts.
    static constexpr float blastDelay = 0.8f;

    /// One layer, one point for it and one for the break, a default wave.
    HitAllBlocker();
    /// The 2x2 square from the anchor.
    std::shared_ptr<BigShape> GetBigShape() const override { return shape; }
    /// Shows the layers left and plays "LayerDown" while some are left.
    void OnChangeLayer(std::int32_t layers) override { PlayLayerDown(layers); }
    /// Lights the fuse, plays "Destroying", fires the wave around it and waits for it, then leaves its slots.
    Korvane::Enumerator Destroying() override;
    /// The block entry, then moves to the square's centre.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The block keys, then "hit".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing or unreadable "hit" keeps a default wave.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

    /// The 2x2 square.
    std::shared_ptr<RectBigShape> shape = std::make_shared<RectBigShape>(Korvane::Utilities::int2(2, 2));
    /// The wave it fires when it breaks (key "hit").
    std::shared_ptr<WaveBombHit> hit;
};

} // namespace KMatchThree::Core
