#pragma once

#include "game/board/powerups/BombChipBase.h"

#include <cstdint>
#include <memory>

namespace KMatchThree::Core {

class BombHit;

/// The radius bomb: a coloured power-up whose explosion strikes every slot within its hit's reach at
/// once and scores the bomb's own reward together with the points of the strikes.
class Bomb : public BombChipBase, public IColored {
public:
    /// How the explosion strikes (prototype key "hit").
    std::shared_ptr<BombHit> hit;
    /// The reward moved aside on entering the board, so the destroying hit scores nothing for it.
    std::int32_t scorePoints = 0;

    /// A bomb with a default radius hit.
    Bomb();

    /// Enters as a chip, then moves the score reward aside.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Strikes, scores, leaves its slots and plays "Destroying", then pauses briefly where waits are allowed.
    Korvane::Enumerator Exploding() override;
    /// The power-up keys, then "hit".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// The power-up's copy, then a copy of the hit.
    bool CopyFieldsFrom(const Bomb& from);
};

} // namespace KMatchThree::Core
