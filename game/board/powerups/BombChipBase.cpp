/*
 * Turns the destruction of a power-up chip into its explosion and handles the two settings every
 * power-up shares. Destroying hands control to the derived class's Exploding, while the store,
 * read and copy methods first let the chip classes below do their part.
 */
#include "game/board/powerups/BombChipBase.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

bool BombChipBase::ActivatesBy(BombActivationType requested) const {
    const auto own = static_cast<std::int32_t>(activation);
    const auto bits = static_cast<std::int32_t>(requested);
    // With both flags set (3), a request for Swap gives 3 & 2 = 2 and passes; with DoubleTap
    // alone, 1 & 2 = 0 fails. Default passes for every chip, since 0 == 0.
    return (own & bits) == bits;
}

bool BombChipBase::CopyFieldsFrom(const BombChipBase& from) {
    if (!SlotContent::CopyFieldsFrom(from)) return false;
    SetActivationType(from.activation);
    overlayID = from.overlayID;
    return true;
}

Korvane::Enumerator BombChipBase::Destroying() {
    // An empty explosion is not yielded, so the sequence then ends at once.
    if (Korvane::Enumerator explosion = Exploding()) co_yield explosion;
}

void BombChipBase::Serialize(Korvane::Serialization::Writer& writer) const {
    Chip::Serialize(writer);
    writer.Write("overlay", overlayID);
    writer.Write("activationType", activation);
}

void BombChipBase::Deserialize(const Korvane::Serialization::Reader& reader) {
    Chip::Deserialize(reader);
    reader.Read("overlay", overlayID);
    reader.Read("activationType", activation);
    NoteInPlaceEdit();
}

} // namespace KMatchThree::Core
