/*
 * Runs the line power-up in two stages around a shared hit object. OnStartDestroying gives the hit
 * its slot and context and prepares the lines; Exploding later runs the hit's logic between the
 * start and the stop of the clip. The hit may be null, and each stage then skips its strike.
 */
#include "game/board/powerups/LinedBomb.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/hits/LinedBombHit.h"

namespace KMatchThree::Core {

LinedBomb::LinedBomb() : hit(std::make_shared<LinedBombHit>()) {}

bool LinedBomb::CanBeHit(const std::shared_ptr<HitContext>& context) const { return BombChipBase::CanBeHit(context); }

void LinedBomb::OnStartDestroying() {
    BombChipBase::OnStartDestroying();
    if (!hit) return;
    // Initialize comes before Prepare, so the slot and context are already set when the lines are
    // prepared.
    hit->Initialize(slotModule, context());
    hit->Prepare(hitByRainbow);
}

DestroyingEffectCallbacks LinedBomb::GetDestroyingEffectCallbacks() const {
    return hit ? hit->GetDestroyingEffectCallbacks() : DestroyingEffectCallbacks{};
}

Korvane::Enumerator LinedBomb::Exploding() {
    // The clip starts before the strike is yielded, so both run together; without an animator the
    // clip stays null and only the strike runs.
    const auto clip = lcAnimator ? lcAnimator->PlayClip("Destroying") : nullptr;
    if (hit)
        if (Korvane::Enumerator strike = hit->Logic()) co_yield strike;
    if (lcAnimator && clip)
        if (Korvane::Enumerator stop = lcAnimator->StopAndWait(clip)) co_yield stop;
}

void LinedBomb::Serialize(Korvane::Serialization::Writer& writer) const {
    BombChipBase::Serialize(writer);
    writer.Write("hit", hit);
}

void LinedBomb::Deserialize(const Korvane::Serialization::Reader& reader) {
    BombChipBase::Deserialize(reader);
    std::shared_ptr<LinedBombHit> read;
    // A missing or null "hit" keeps the present one, which in a new bomb is the constructor's
    // default.
    if (reader.Read("hit", read) && read) hit = std::move(read);
}

bool LinedBomb::CopyFieldsFrom(const LinedBomb& from) {
    // The hit is copied only once the base copy has succeeded.
    return BombChipBase::CopyFieldsFrom(from) &&
           Korvane::Serialization::ISerializableExtensions::CopyNested(from.hit, hit);
}

} // namespace KMatchThree::Core
