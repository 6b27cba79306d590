#include "game/gameplay/mixes/JumpingMix.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/field/Field.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/jumping/JumpTarget.h"
#include "game/gameplay/mixes/BombEffects.h"

#include <vector>

namespace KMatchThree::Core {
namespace {

bool IsColored(const std::shared_ptr<Chip>& chip) { return chip && dynamic_cast<const IColored*>(chip.get()); }

} // namespace

JumpingMix::JumpingMix()
    : startExplosion(std::make_shared<ExplosionParameters>()), endExplosion(std::make_shared<ExplosionParameters>()) {}

void JumpingMix::Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) {
    if (IsColored(second)) {
        jumpColorInfo = second->colorInfo();
    } else if (IsColored(centre)) {
        jumpColorInfo = centre->colorInfo();
    } else {
        // The level's own draw: the main generator also serves what only the general simulation
        // shows (particles, blinks, sounds), so a colour drawn there would differ between the two.
        const auto owner = context();
        const auto settings = owner ? owner->GetArgument<LevelColorSettings>(true) : nullptr;
        jumpColorInfo = ItemColorInfo::ByID(settings ? settings->GetRandomColorID(*random()) : 0);
    }
    for (const auto& chip : {centre, second})
        if (chip) chip->HideAndKill();
    rating = SlotRating::CreateOrFind(context());
    if (rating) rating->Refresh();
}

Korvane::Enumerator JumpingMix::Logic() {
    const auto liveContext = context();
    rating = SlotRating::CreateOrFind(liveContext);
    // Every flight chooses before any strikes, and they strike in the order they chose: a flight
    // that struck at once would free its target for the next choice, and flights arrive in an order
    // that only the eye sees.
    const auto volley = std::make_shared<Volley>();
    // The flights' records live in their effects, which live in the field: the volley holds the field
    // and context weakly.
    volley->board = field();
    volley->context = liveContext;
    volley->origin = position();
    volley->explosion = endExplosion;
    for (std::int32_t index = 0; index <= count; ++index) {
        auto aim = std::make_shared<JumpTarget>(rating, random());
        aim->Choose();
        volley->aims.push_back(std::move(aim));
    }
    volley->arrived.assign(volley->aims.size(), false);
    std::vector<Korvane::Enumerator> jumps;
    for (std::size_t index = 0; index < volley->aims.size(); ++index) jumps.push_back(Jump(volley, index));
    Korvane::Enumerator all = Korvane::Coroutines::CoroutineExtensions::Parallel(std::move(jumps));
    co_yield all;
    std::fill(volley->arrived.begin(), volley->arrived.end(), true);
    StrikeArrived(*volley);
}

void JumpingMix::StrikeArrived(Volley& volley) {
    const auto home = volley.board.lock();
    const auto liveContext = volley.context.lock();
    while (volley.next < volley.aims.size() && volley.arrived[volley.next]) {
        const auto& aim = volley.aims[volley.next++];
        aim->Release();
        if (home) home->Explode(volley.origin, volley.explosion);
        // A flight that found no free slot has nothing to strike.
        const auto target = aim->target;
        if (!target || !home) continue;
        home->Highlight({target}, target);
        target->HitAndScore(HitContext::Create(liveContext, target, HitReason::BombExplosion));
    }
}

Korvane::Enumerator JumpingMix::Jump(std::shared_ptr<Volley> volley, std::size_t index) {
    const auto board = field();
    const auto aim = volley->aims[index];
    const Engine::Vector2 origin = position();
    std::function<void()> complete = [volley, index] {
        if (volley->arrived[index]) return;
        volley->arrived[index] = true;
        StrikeArrived(*volley);
    };
    auto flight = std::make_shared<HomingFlightRecord>();
    flight->accuracy = flightAccuracy;
    flight->onComplete = complete;
    flight->pullTarget = [aim] { return aim->Aim(); };
    // Without effects no flight is shown, and the jump arrives at once.
    const auto effect = simulation && !simulation->AllowEffects()
                            ? nullptr
                            : BombEffects::Emit(board, nodeEffectName, origin,
                                                {flight, std::make_shared<RepaintRecord>(jumpColorInfo)});
    if (!effect) {
        complete();
        co_return;
    }
    if (board) board->Explode(origin, startExplosion);
    while (effect->IsAlive()) co_yield nullptr;
}

void JumpingMix::Serialize(Korvane::Serialization::Writer& writer) const {
    ChipMix::Serialize(writer);
    writer.Write("nodeEffectName", nodeEffectName);
    writer.Write("count", count);
    writer.Write("startExplosion", startExplosion);
    writer.Write("endExplosion", endExplosion);
}

void JumpingMix::Deserialize(const Korvane::Serialization::Reader& reader) {
    ChipMix::Deserialize(reader);
    reader.Read("nodeEffectName", nodeEffectName);
    reader.Read("count", count);
    if (std::shared_ptr<ExplosionParameters> read; reader.Read("startExplosion", read) && read) startExplosion = read;
    if (std::shared_ptr<ExplosionParameters> read; reader.Read("endExplosion", read) && read) endExplosion = read;
}

} // namespace KMatchThree::Core
