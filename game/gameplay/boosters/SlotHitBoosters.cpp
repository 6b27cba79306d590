/*
 * Defines three boosters that act on a tapped slot and differ mainly in the effect they start.
 * Each SlotLogic fills a SlotHitting::Kind and hands it to SlotHitting::Run, which owns the
 * waiting, the animation and the moment at which the effect is called. The lollipop hits its slot
 * directly inside that call, while the lined and wrapped boosters start an Explosion routine on
 * the board that sets up and runs their own hit object. All three use the same test for which
 * slots can be tapped.
 */
#include "game/gameplay/boosters/SlotHitBoosters.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/field/Field.h"
#include "game/board/hits/BombHit.h"
#include "game/board/hits/LinedBombHit.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/boosters/SlotHitting.h"

namespace KMatchThree::Core {

// A default push is made here because the effect passes it to Explode without a null check.
LollipopBooster::LollipopBooster() : hitBouncing(std::make_shared<ExplosionParameters>()) {}

bool LollipopBooster::FilterSlot(const std::shared_ptr<Slot>& slot) const { return SlotHitting::IsHittable(slot); }

Korvane::Enumerator LollipopBooster::SlotLogic(std::shared_ptr<Slot> slot) {
    // The effect is stored in a callback that can outlast this routine, so it holds the booster
    // weakly and does nothing once the booster is gone.
    const std::weak_ptr<LollipopBooster> self = std::static_pointer_cast<LollipopBooster>(shared_from_this());
    SlotHitting::Kind kind;
    kind.playLogNumber = playLogNumber;
    kind.effect = [self](const std::shared_ptr<Slot>& target) {
        const auto booster = self.lock();
        const auto board = booster ? booster->field() : nullptr;
        if (!board || !target) return;
        // The push around the target comes before the hit, so it goes out while the slot still
        // holds the content that is about to be struck.
        board->Explode(target->position(), booster->hitBouncing);
        target->HitAndScore(HitContext::Create(booster->context(), target, HitReason::Player));
    };
    Korvane::Enumerator use =
        SlotHitting::Run(std::static_pointer_cast<FieldBoosterSlotBased>(shared_from_this()), slot, kind);
    co_yield use;
}

void LollipopBooster::Serialize(Korvane::Serialization::Writer& writer) const {
    FieldBoosterSlotBased::Serialize(writer);
    writer.Write("hitBouncing", hitBouncing);
}

void LollipopBooster::Deserialize(const Korvane::Serialization::Reader& reader) {
    FieldBoosterSlotBased::Deserialize(reader);
    std::shared_ptr<ExplosionParameters> read;
    // A missing or null entry leaves the default push in place.
    if (reader.Read("hitBouncing", read) && read) hitBouncing = std::move(read);
}

LinedBooster::LinedBooster() : hit(std::make_shared<LinedBombHit>()) {}

bool LinedBooster::FilterSlot(const std::shared_ptr<Slot>& slot) const { return SlotHitting::IsHittable(slot); }

Korvane::Enumerator LinedBooster::SlotLogic(std::shared_ptr<Slot> slot) {
    const std::weak_ptr<LinedBooster> self = std::static_pointer_cast<LinedBooster>(shared_from_this());
    SlotHitting::Kind kind;
    kind.playLogNumber = playLogNumber;
    // The effect is a plain function and cannot wait, so the strike becomes a routine of its own
    // on the board. SlotHitting::Run does not wait for that strike to end.
    kind.effect = [self](const std::shared_ptr<Slot>& target) {
        const auto booster = self.lock();
        const auto board = booster ? booster->field() : nullptr;
        if (board) board->coroutine->Run(booster->Explosion(target));
    };
    Korvane::Enumerator use =
        SlotHitting::Run(std::static_pointer_cast<FieldBoosterSlotBased>(shared_from_this()), slot, kind);
    co_yield use;
}

// Runs on the board, apart from the routine that started it. A null target is caught here, since
// the effect passes its argument on unchecked.
Korvane::Enumerator LinedBooster::Explosion(std::shared_ptr<Slot> slot) {
    if (!hit || !slot) co_return;
    // SlotHitting::Run has already moved the booster onto the target, so position() is the place
    // of the strike. The effect takes its callbacks from the hit object and is emitted before that
    // object is initialized.
    if (!destroyingEffect.empty())
        ContentEffects::EmitWithRecords(field(), destroyingEffect, position(), ItemColorInfo::None,
                                        hit->GetDestroyingEffectCallbacks());
    // The order matters: Initialize binds the hit to the target slot and the booster's context,
    // Prepare follows on that state, and Logic then gives the routine of the strike.
    hit->Initialize(slot->GetTempModule(), context());
    hit->Prepare(true);
    Korvane::Enumerator strike = hit->Logic();
    if (strike) co_yield strike;
}

void LinedBooster::Serialize(Korvane::Serialization::Writer& writer) const {
    FieldBoosterSlotBased::Serialize(writer);
    writer.Write("hit", hit);
    writer.Write("destroyingEffect", destroyingEffect);
}

void LinedBooster::Deserialize(const Korvane::Serialization::Reader& reader) {
    FieldBoosterSlotBased::Deserialize(reader);
    std::shared_ptr<LinedBombHit> read;
    // The hit is replaced only by a non-null one, because Explosion does nothing at all without
    // it.
    if (reader.Read("hit", read) && read) hit = std::move(read);
    reader.Read("destroyingEffect", destroyingEffect);
}

WrappedBooster::WrappedBooster() : hit(std::make_shared<BombHit>()) {}

bool WrappedBooster::FilterSlot(const std::shared_ptr<Slot>& slot) const { return SlotHitting::IsHittable(slot); }

Korvane::Enumerator WrappedBooster::SlotLogic(std::shared_ptr<Slot> slot) {
    const std::weak_ptr<WrappedBooster> self = std::static_pointer_cast<WrappedBooster>(shared_from_this());
    // The play log number stays unset, so this use is not logged. The two flags below also turn
    // off what Run does by default: the spread mask is left as it is, and Run raises no
    // onBoosterHit event.
    SlotHitting::Kind kind;
    kind.skipSpread = false;
    kind.raiseHit = false;
    kind.effect = [self](const std::shared_ptr<Slot>& target) {
        const auto booster = self.lock();
        const auto board = booster ? booster->field() : nullptr;
        if (board) board->coroutine->Run(booster->Explosion(target));
    };
    Korvane::Enumerator use =
        SlotHitting::Run(std::static_pointer_cast<FieldBoosterSlotBased>(shared_from_this()), slot, kind);
    co_yield use;
}

// Follows the same Initialize, Prepare, Logic sequence as the lined booster, but with a radius hit
// and no separate effect asset.
Korvane::Enumerator WrappedBooster::Explosion(std::shared_ptr<Slot> slot) {
    if (!hit || !slot) co_return;
    hit->Initialize(slot->GetTempModule(), context());
    hit->Prepare();
    Korvane::Enumerator strike = hit->Logic();
    if (strike) co_yield strike;
}

void WrappedBooster::Serialize(Korvane::Serialization::Writer& writer) const {
    FieldBoosterSlotBased::Serialize(writer);
    writer.Write("hit", hit);
}

void WrappedBooster::Deserialize(const Korvane::Serialization::Reader& reader) {
    FieldBoosterSlotBased::Deserialize(reader);
    std::shared_ptr<BombHit> read;
    // As with the other boosters, an absent or null entry keeps the hit made in the constructor.
    if (reader.Read("hit", read) && read) hit = std::move(read);
}

} // namespace KMatchThree::Core
