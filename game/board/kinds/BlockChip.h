#pragma once

#include "game/board/chips/Chip.h"
#include "game/board/powerups/ExplosionParameters.h"

namespace KMatchThree::Core {

class Reaction;

/// A chip-shaped block: it falls like a chip but never matches; a match beside it breaks it.
class BlockChip : public Chip, public INearHitDestroyable, public ILineBreaker {
public:
    /// Frees its slot at once, then plays "Destroying" and waits.
    Korvane::Enumerator Destroying() override;
};

/// The virus: a block chip that infects a neighbouring chip after every move.
class Virus : public BlockChip {
public:
    /// The field's virus reaction, taken on entry.
    std::shared_ptr<Reaction> reaction;
    /// The push the reaction gives when the virus spreads.
    std::shared_ptr<ExplosionParameters> eating = std::make_shared<ExplosionParameters>();

    /// Tells its reaction that a virus is breaking, then breaks as a block chip.
    Korvane::Enumerator Destroying() override;
    /// Enters as a chip and asks for the field's virus reaction.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The block chip's keys, then "eating".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// A chip-shaped block with layers: each near hit removes one.
class LayerBlockChip : public Chip, public ILayered, public INearHitDestroyable, public ILineBreaker {
public:
    /// One layer worth one point when lost.
    LayerBlockChip();
    /// Plays "LayerDown" while layers remain.
    void OnChangeLayer(std::int32_t layers) override;
    /// Frees its slot at once, then plays "Destroying" and waits.
    Korvane::Enumerator Destroying() override;
};

} // namespace KMatchThree::Core
