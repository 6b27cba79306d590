#pragma once

#include "game/board/hits/LinedBombHit.h"
#include "game/gameplay/mixes/ChipMix.h"

#include <memory>

namespace KMatchThree::Core {

/// A mix that fires a line hit: it sends lines out of the mix's slot, its own slot included.
class LineExplosionMix final : public ChipMix {
public:
    /// The line hit; a default one for a new mix.
    std::shared_ptr<LinedBombHit> hit = std::make_shared<LinedBombHit>();

    /// Adds both chips' rewards, takes their colour, hides and kills them and prepares the hit.
    void Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) override;
    /// Fires the hit from the mix's slot under the "Destroying" clip.
    Korvane::Enumerator Logic() override;
    /// The repaint in the mix colour, then the hit's line record.
    DestroyingEffectCallbacks GetEffectCallbacks() const override;
    /// The mix keys, then "hit".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
