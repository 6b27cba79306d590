/*
 * Fires a wave hit while the "Destroying" clip plays. Prepare deals with the chips; Logic starts
 * the clip, sets up and runs the hit, then winds the clip down.
 */
#include "game/gameplay/mixes/RainbowMix.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

void RainbowMix::Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) {
    SharedPreparation(centre, second);
}

Korvane::Enumerator RainbowMix::Logic() {
    if (!slot) co_return;
    // Without an animator the clip is null and the rings still run.
    const auto clip = lcAnimator ? lcAnimator->PlayClip("Destroying") : nullptr;
    hit->Initialize(slot->GetTempModule(), context());
    hit->Prepare();
    Korvane::Enumerator rings = hit->Logic();
    co_yield rings;
    // The animator is checked again because the routine was suspended while the rings ran.
    if (clip && lcAnimator) {
        Korvane::Enumerator stopping = lcAnimator->StopAndWait(clip);
        co_yield stopping;
    }
}

void RainbowMix::Serialize(Korvane::Serialization::Writer& writer) const {
    ChipMix::Serialize(writer);
    writer.Write("hit", hit);
}

void RainbowMix::Deserialize(const Korvane::Serialization::Reader& reader) {
    ChipMix::Deserialize(reader);
    // Only a non-null hit replaces the present one.
    if (std::shared_ptr<WaveBombHit> read; reader.Read("hit", read) && read) hit = read;
}

} // namespace KMatchThree::Core
