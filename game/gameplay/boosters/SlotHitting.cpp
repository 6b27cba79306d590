/*
 * Runs the common course of a slot-hitting booster and decides which slots may be hit. Run queues
 * a matching task, waits for the matching pool to open, holds a ticket and plays the booster's
 * animation, whose callbacks start the effect. The routine ends after the first callback, and its
 * ticket is given back then.
 */
#include "game/gameplay/boosters/SlotHitting.h"

#include "game/board/field/Field.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/boosters/BoosterServicesLink.h"
#include "game/gameplay/boosters/FieldBoosterSlotBased.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/MatchingTask.h"

namespace KMatchThree::Core {
namespace {

// Gives the pool ticket back however the routine ends, so an abandoned use never holds the matching open.
class HeldTicket {
public:
    explicit HeldTicket(std::shared_ptr<MatchingPool::Ticket> held) : ticket(std::move(held)) {}
    // Copying is forbidden so that one ticket is disposed of once only.
    HeldTicket(const HeldTicket&) = delete;
    HeldTicket& operator=(const HeldTicket&) = delete;
    ~HeldTicket() {
        if (ticket) ticket->Dispose();
    }

private:
    std::shared_ptr<MatchingPool::Ticket> ticket;
};

} // namespace

bool SlotHitting::IsHittable(const std::shared_ptr<Slot>& slot) {
    const auto content = slot ? slot->GetCurrentContent() : nullptr;
    if (!content || !content->IsAlive()) return false;
    return dynamic_cast<const IDestroyable*>(content.get()) || dynamic_cast<const IHitUpdateGoal*>(content.get());
}

// The arguments are taken by value because they must live in the coroutine frame across its waits.
Korvane::Enumerator SlotHitting::Run(std::shared_ptr<FieldBoosterSlotBased> booster, std::shared_ptr<Slot> target,
                                     Kind kind) {
    const auto board = booster ? booster->field() : nullptr;
    const auto mode = booster ? std::dynamic_pointer_cast<LevelGameplay>(booster->gameplay()) : nullptr;
    if (!board || !mode || !target) co_return;
    mode->NextTask<MatchingTask>();
    const auto pool = MatchingPool::Get(booster->context());
    if (kind.playLogNumber) BoosterServicesLink::UseIngameBooster(*kind.playLogNumber);
    Korvane::Enumerator open = pool->WaitOpen();
    if (open) co_yield open;
    // Taken only after the pool has opened. The destructor also runs when the routine is destroyed
    // in the middle of a wait.
    HeldTicket ticket(pool->Use());

    booster->position(target->position());
    const auto hit = std::make_shared<bool>(false);
    const std::weak_ptr<FieldBoosterSlotBased> weakBooster = booster;
    // Copied out of kind, since the callback may be called after this routine and its frame are
    // gone.
    const auto effect = kind.effect;
    const bool raiseHit = kind.raiseHit;
    // The callback's name is ignored, so an animation that reports two moments starts the effect
    // twice.
    Booster::Callback onCallback = [hit, weakBooster, target, effect, raiseHit](const std::string&) {
        const auto user = weakBooster.lock();
        if (!user) return;
        if (raiseHit && user->events) user->events->onBoosterHit.Invoke();
        *hit = true;
        if (effect) effect(target);
    };
    board->coroutine->Run(booster->PlayAnimation(onCallback));
    while (!*hit) co_yield nullptr;
    if (kind.skipSpread) PuzzleRun::maskSpreadReaction = true;
}

} // namespace KMatchThree::Core
