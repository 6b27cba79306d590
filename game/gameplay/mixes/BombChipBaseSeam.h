#pragma once

#include "game/board/chips/Chip.h"
#include "game/gameplay/swap/PlayerActivation.h"

#include <optional>
#include <string>

// TODO(issue-25): the power-up chip base belongs to the power-ups (game/gameplay/mixes/BombChipBaseSeam.h);
// until it lands, the node bombs and the jumping bomb derive from this stand-in of the same name and
// record. Joining them: delete this pair, include the real header instead, drop its registration.
namespace KMatchThree::Core {

/// The base of every power-up chip: a chip whose destruction runs its explosion.
class BombChipBase : public Chip, public virtual IDestroyable {
public:
    /// How the player may set it off directly (prototype key "activationType").
    BombActivationType activationType = BombActivationType::Default;
    /// The sprite laid over a chip that a pending combination would turn into this power-up.
    std::optional<std::string> overlayID;

    /// Runs the explosion to its end.
    Korvane::Enumerator Destroying() override;
    /// The power-up's explosion, inside its destroying sequence.
    virtual Korvane::Enumerator Exploding() = 0;
    /// The slot-content keys, then "overlay", then "activationType".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
