#pragma once

#include "game/board/chips/Chip.h"

#include <cstdint>
#include <optional>
#include <string>

namespace KMatchThree::Core {

/// How the player may set off a power-up chip directly, as flags.
enum class BombActivationType : std::int32_t { Default = 0, DoubleTap = 1, Swap = 2 };

/// The base of every power-up chip: a chip that acts when it is destroyed. Its destruction, by a
/// match, another power-up, a mix, a booster or the player, runs its explosion.
class BombChipBase : public Chip, public virtual IDestroyable {
public:
    /// How the player may set it off directly (prototype key "activationType").
    BombActivationType activationType() const { return activation; }
    /// Changes how the player may set it off.
    void SetActivationType(BombActivationType value) {
        activation = value;
        NoteInPlaceEdit();
    }
    /// The sprite the tap and chain modes lay over a chip that a pending combination would turn into
    /// this power-up (prototype key "overlay"); none without one.
    std::optional<std::string> overlayID;

    /// Whether the flags contain every bit of the requested way; Default asks for nothing.
    bool ActivatesBy(BombActivationType requested) const;
    /// Runs the explosion to its end.
    Korvane::Enumerator Destroying() override;
    /// The power-up's explosion, inside its destroying sequence.
    virtual Korvane::Enumerator Exploding() = 0;

    /// The slot-content keys, then "overlay", then "activationType".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives this new power-up of the source's class what Deserialize gives it from the source's text, without
    /// the text; false where a copy would not reproduce it.
    bool CopyFieldsFrom(const BombChipBase& from);

private:
    BombActivationType activation = BombActivationType::Default;
};

} // namespace KMatchThree::Core
