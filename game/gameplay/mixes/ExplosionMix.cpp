/*
 * Fires one bomb hit from the mix's slot: Prepare deals with the two chips, and Logic then sets up
 * the hit and waits for it to finish.
 */
#include "game/gameplay/mixes/ExplosionMix.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

void ExplosionMix::Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) {
    SharedPreparation(centre, second);
}

Korvane::Enumerator ExplosionMix::Logic() {
    if (!slot) co_return;
    hit->Initialize(slot->GetTempModule(), context());
    hit->Prepare();
    Korvane::Enumerator strike = UnderDestroyingClip(hit->Logic());
    co_yield strike;
}

void ExplosionMix::Serialize(Korvane::Serialization::Writer& writer) const {
    ChipMix::Serialize(writer);
    writer.Write("hit", hit);
}

void ExplosionMix::Deserialize(const Korvane::Serialization::Reader& reader) {
    ChipMix::Deserialize(reader);
    // A missing or null "hit" keeps the present one, so Logic can use the pointer without a check.
    if (std::shared_ptr<BombHit> read; reader.Read("hit", read) && read) hit = read;
}

} // namespace KMatchThree::Core
