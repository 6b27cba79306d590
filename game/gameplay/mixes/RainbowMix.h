#pragma once

#include "game/board/hits/WaveBombHit.h"
#include "game/gameplay/mixes/ChipMix.h"

#include <memory>

namespace KMatchThree::Core {

/// A mix that fires a wave hit: it strikes ring by ring around the mix.
class RainbowMix final : public ChipMix {
public:
    /// The wave hit; a default one for a new mix.
    std::shared_ptr<WaveBombHit> hit = std::make_shared<WaveBombHit>();

    /// Adds both chips' rewards, takes their colour and hides and kills them.
    void Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) override;
    /// Fires the hit from the mix's slot under the "Destroying" clip.
    Korvane::Enumerator Logic() override;
    /// The mix keys, then "hit".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
