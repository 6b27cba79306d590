#include "game/gameplay/jumping/JumpingBomb.h"

#include "framework/core/routines/Waits.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/field/Field.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/mixes/BombEffects.h"
#include "game/gameplay/nodebombs/NodeBombBase.h"

#include <functional>
#include <utility>

namespace KMatchThree::Core {
namespace {

// Runs the owner's ending step when the routine that holds it ends, however it ends.
struct AtEnd {
    explicit AtEnd(std::function<void()> step) : run(std::move(step)) {}
    AtEnd(const AtEnd&) = delete;
    AtEnd& operator=(const AtEnd&) = delete;
    ~AtEnd() {
        if (run) run();
    }
    std::function<void()> run;
};

} // namespace

JumpingBomb::JumpingBomb()
    : startExplosion(std::make_shared<ExplosionParameters>()), endExplosion(std::make_shared<ExplosionParameters>()) {}

void JumpingBomb::Remember() {
    if (const auto board = field()) home = board;
    if (const auto owner = context()) homeContext = owner;
}

Korvane::Enumerator JumpingBomb::Exploding() {
    Remember();
    const auto board = home.lock();
    const auto liveContext = homeContext.lock();
    const AtEnd ending{[this] { EndJump(); }};
    if (!simulation || simulation->AllowToWait()) {
        Korvane::Enumerator pause(std::make_shared<Korvane::Coroutines::Wait>(0.1f));
        co_yield pause;
    } else {
        // The pause only shows the bomb's start, but the hits of the same turn land during it: they
        // must have landed in both simulations before the bomb picks its target.
        co_yield nullptr;
    }
    // The target is chosen on the board the turn's other hits leave, not on the one the pause
    // happens to show: the pause is a tenth of a second in one simulation and a frame in the other.
    while (board && NodeBombBase::AnotherHitLands(*board, this)) co_yield nullptr;
    Korvane::Enumerator jump = Jump();
    co_yield jump;
    Korvane::Enumerator landing = Land();
    co_yield landing;
    if (board) board->Explode(position(), endExplosion);
    if (const auto struck = target(); struck && board) {
        board->Highlight({struck}, struck);
        struck->HitAndScore(HitContext::Create(liveContext, struck, HitReason::BombExplosion));
    }
}

Korvane::Enumerator JumpingBomb::Jump() {
    Remember();
    const auto board = home.lock();
    rating = SlotRating::CreateOrFind(homeContext.lock());
    choice = std::make_shared<JumpTarget>(rating, random());
    choice->Choose();
    if (rating) rating->Enlist(choice);
    BreakParent();
    const auto aim = choice;
    // The flight only shows the jump: without animations the bomb is at its target at once, and
    // strikes the same slot as a bomb that flew there. The target stays busy until the strike (the
    // caller's HeldTarget frees it), or bombs that choose in the frame the flight ends, or in the one
    // frame the fast simulation gives all of them, would all choose the same slot.
    if (simulation && !simulation->AllowAnimations()) {
        if (body) body->Kill();
        co_return;
    }
    auto flight = std::make_shared<HomingFlightRecord>();
    flight->accuracy = flightAccuracy;
    flight->onComplete = [] {};
    flight->pullTarget = [aim] { return aim->Aim(); };
    const auto effect =
        BombEffects::Emit(board, jumpingEffectName, position(), {flight, std::make_shared<RepaintRecord>(colorInfo())});
    if (!effect) {
        flight->onComplete();
        co_return;
    }
    if (board) board->Explode(position(), startExplosion);
    if (body) body->Kill();
    while (effect->IsAlive()) co_yield nullptr;
}

Korvane::Enumerator JumpingBomb::Land() {
    if (!choice) co_return;
    choice->landed = true;
    // Without flights every bomb of a volley is at its target in the frame it chose: the pass lets the
    // others of that frame choose before the first strikes, as they do while flights are in the air.
    co_yield nullptr;
    while (rating && !rating->MayStrike(*choice)) co_yield nullptr;
    if (rating) rating->Discharge(choice);
}

void JumpingBomb::EndJump() {
    if (!choice) return;
    if (rating) rating->Discharge(choice);
    choice->Release();
}

void JumpingBomb::PrepareMixWith(const std::shared_ptr<Chip>&, const std::shared_ptr<Chip>& second) {
    if (!dynamic_cast<const IColored*>(this)) {
        if (second && dynamic_cast<const IColored*>(second.get())) {
            SetColorInfo(second->colorInfo());
        } else {
            // The level's own draw: the main generator also serves what only the general simulation
            // shows (particles, blinks, sounds), so a colour drawn there would differ between the two.
            const auto owner = context();
            const auto settings = owner ? owner->GetArgument<LevelColorSettings>(true) : nullptr;
            SetColorInfo(ItemColorInfo::ByID(settings ? settings->GetRandomColorID(*random()) : 0));
        }
    }
    mixedChip = nullptr;
    if (std::dynamic_pointer_cast<BombChipBase>(second))
        mixedChip = std::dynamic_pointer_cast<BombChipBase>(Korvane::Serialization::ISerializableExtensions::Clone(
            std::static_pointer_cast<Korvane::Serialization::ISerializable>(second)));
    if (second) second->HideAndKill();
    if (mixedChip) {
        ColoredVariable variable;
        variable.info = colorInfo();
        mixedChip->SetupVariable(variable);
    }
}

Korvane::Enumerator JumpingBomb::MixLogic() {
    Remember();
    const auto board = home.lock();
    const auto liveContext = homeContext.lock();
    const AtEnd ending{[this] { EndJump(); }};
    HideAndKill();
    Korvane::Enumerator jump = Jump();
    co_yield jump;
    Korvane::Enumerator landing = Land();
    co_yield landing;
    const auto struck = target();
    if (!struck) co_return;
    if (const auto chip = struck->GetContent<Chip>())
        chip->Hit(HitContext::Create(liveContext, struck, HitReason::BombExplosion));
    const auto copy = mixedChip;
    if (!copy || !board) co_return;
    copy->emitType = EmitType::Matching;
    copy->bodyName("");
    board->AddContent(copy);
    if (copy->slotModule) copy->slotModule->SetCenterSlot(struck);
    copy->localPosition(Engine::Vector2{});
    copy->destroyingDelay = 0;
    copy->HitAndScore(HitContext::Create(liveContext, struck, HitReason::BombExplosion));
    while (copy->IsAlive()) co_yield nullptr;
}

void JumpingBomb::Serialize(Korvane::Serialization::Writer& writer) const {
    BombChipBase::Serialize(writer);
    writer.Write("jumpingEffectName", jumpingEffectName);
    writer.Write("startExplosion", startExplosion);
    writer.Write("endExplosion", endExplosion);
    writer.Write("MixPriority", mixPriority);
}

bool JumpingBomb::CopyFieldsFrom(const JumpingBomb& from) {
    if (!BombChipBase::CopyFieldsFrom(from)) return false;
    jumpingEffectName = from.jumpingEffectName;
    mixPriority = from.mixPriority;
    using Korvane::Serialization::ISerializableExtensions::CopyNested;
    return CopyNested(from.startExplosion, startExplosion) && CopyNested(from.endExplosion, endExplosion);
}

void JumpingBomb::Deserialize(const Korvane::Serialization::Reader& reader) {
    BombChipBase::Deserialize(reader);
    reader.Read("jumpingEffectName", jumpingEffectName);
    if (std::shared_ptr<ExplosionParameters> read; reader.Read("startExplosion", read) && read) startExplosion = read;
    if (std::shared_ptr<ExplosionParameters> read; reader.Read("endExplosion", read) && read) endExplosion = read;
    reader.Read("MixPriority", mixPriority);
}

} // namespace KMatchThree::Core
