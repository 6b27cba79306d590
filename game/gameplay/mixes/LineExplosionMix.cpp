/*
 * Sends a line hit out of the mix's slot. The hit is set up in Prepare, not in Logic, so Prepare
 * must have run with the slot set before Logic fires it.
 */
#include "game/gameplay/mixes/LineExplosionMix.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

void LineExplosionMix::Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) {
    SharedPreparation(centre, second);
    // Without a slot the chips are still dealt with but the hit stays unprepared; Logic makes the
    // same check and does not run it.
    if (!slot) return;
    hit->Initialize(slot->GetTempModule(), context());
    hit->Prepare(true);
}

DestroyingEffectCallbacks LineExplosionMix::GetEffectCallbacks() const {
    auto records = ChipMix::GetEffectCallbacks();
    for (auto& record : hit->GetDestroyingEffectCallbacks()) records.push_back(std::move(record));
    return records;
}

Korvane::Enumerator LineExplosionMix::Logic() {
    if (!slot) co_return;
    Korvane::Enumerator lines = UnderDestroyingClip(hit->Logic());
    co_yield lines;
}

void LineExplosionMix::Serialize(Korvane::Serialization::Writer& writer) const {
    ChipMix::Serialize(writer);
    writer.Write("hit", hit);
}

void LineExplosionMix::Deserialize(const Korvane::Serialization::Reader& reader) {
    ChipMix::Deserialize(reader);
    // A null read is dropped, because the other methods use the hit without a check.
    if (std::shared_ptr<LinedBombHit> read; reader.Read("hit", read) && read) hit = read;
}

} // namespace KMatchThree::Core
