#include "game/gameplay/tasks/WaitTask.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/pages/Page.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/events/StartedStep.h"
#include "game/board/field/Field.h"
#include "game/board/reactions/Reactions.h"
#include "game/board/run/PuzzleRun.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/GravityTask.h"
#include "game/gameplay/tasks/LevelCompleteTask.h"
#include "game/gameplay/tasks/LevelFailedTask.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/gameplay/tasks/TurnHolds.h"

namespace KMatchThree::Core {
namespace {

using State = LevelGameplay::State;

// Removes a handler from an event when the routine that added it ends, however it ends.
class Subscription {
public:
    Subscription(Korvane::Event<>& source, std::function<void()> handler)
        : event(&source), token(source.Add(std::move(handler))) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Remove(); }
    void Remove() {
        if (event) event->Remove(token);
        event = nullptr;
    }

private:
    Korvane::Event<>* event;
    Korvane::Event<>::Token token;
};

// The pages settle and whatever holds the turn lets go, both in one step, before the turn decides
// anything: the goals count their pieces only once these have landed.
Korvane::Enumerator Settle(std::weak_ptr<Korvane::ContentManager::LiveContext> context) {
    while (Korvane::UI::Page::IsAnimating() || TurnHolds::IsHeld(context.lock())) co_yield nullptr;
}

float Now(const LevelGameplay& gameplay) {
    const auto clock = gameplay.time();
    return clock ? clock->AbsoluteTime : 0.0f;
}

} // namespace

WaitTask::~WaitTask() {
    if (events && startTaskToken) events->onStartTask.Remove(*startTaskToken);
}

void WaitTask::OnCreate() {
    LevelGameplayTask::OnCreate();
    if (!events) return;
    const std::weak_ptr<LevelGameplayTask> self = weak_from_this();
    startTaskToken = events->onStartTask.Add([self](const std::shared_ptr<LevelGameplayTask>& started) {
        const auto task = std::static_pointer_cast<WaitTask>(self.lock());
        if (!task || !task->hintTriggered || started == task) return;
        task->hintTriggered = false;
        if (const auto owner = task->gameplay()) owner->HideHint();
    });
}

Korvane::Enumerator WaitTask::RunExternalTasks() {
    const auto owner = gameplay();
    Korvane::Enumerator external = owner ? owner->DoExternalTasks() : Korvane::Enumerator();
    if (external)
        co_yield external;
    else
        co_yield nullptr;
}

Korvane::Enumerator WaitTask::Logic() {
    const auto owner = gameplay();
    if (!owner) co_return;
    Korvane::Enumerator settle = Settle(owner->context());
    if (owner->WaitsForNothing()) settle = StartedStep(std::move(settle));
    if (settle) co_yield settle;

    if (owner->IsLevelComplete()) {
        // After the level is won the board belongs to the end-of-level sequence and what it queues.
        while (!owner->GetNextTask()) {
            Korvane::Enumerator external = RunExternalTasks();
            co_yield external;
        }
        co_return;
    }
    owner->stopHint = false;
    if (LevelBooster::enableUseBooster) {
        if (LevelBooster::useBoosterIDs.empty())
            LevelBooster::enableUseBooster = false;
        else if (const auto board = field())
            LevelBooster::MakeLevelBooster(board->levelSpace());
    }

    if (owner->AreGoalsComplete()) {
        PuzzleRun::IsReachTherGoal = true;
        if (events) events->onAllGoalsAreReached.Invoke();
        Korvane::UI::UIRefresh::Invoke();
        owner->NextTask<LevelCompleteTask>();
        co_return;
    }
    if (owner->IsGoalFailed() || !owner->AllowToMove()) {
        if (PuzzleRun::continueCount >= 0) {
            // The continue offer decides; its answer queues the next wait task.
            if (const auto page = Korvane::UI::Page::Get("LevelContinue")) page->Show(false);
            co_return;
        }
        owner->SetFailReason(FailReason::Context);
        owner->NextTask<LevelFailedTask>();
        co_return;
    }
    // With no external task the yield below is a pass spent on nothing, which the fast simulation skips
    // once play has begun. Before the first move the level's script may still take the board on its own
    // clock, and a player who is offered the board earlier only reaches for a board that goes away.
    if (!owner->WaitsForNothing() || owner->turns == 0 || !owner->externalTasks.empty()) {
        Korvane::Enumerator external = RunExternalTasks();
        co_yield external;
    }
    if (owner->GetNextTask()) co_return;

    if (!owner->IsThereAnyPotentialTurns()) {
        if (owner->Shuffle(false)) {
            if (const auto board = field()) {
                Korvane::Enumerator feedback =
                    board->Feedback(std::make_shared<Korvane::Localizations::LocalizedText>(owner->shuffleText));
                co_yield feedback;
            }
            owner->NextTask<GravityTask>();
            co_return;
        }
        owner->SetFailReason(FailReason::Shuffle);
        if (events) events->onShuffleIsNotPossible.Invoke();
        owner->NextTask<LevelFailedTask>();
        co_return;
    }

    waitMove = true;
    if (events) events->onStartWaitingNextMove.Invoke();
    if (const auto queue = Reactions::Get(field())) queue->Fill(Reaction::Type::Move);
    if (owner->hintDelay > 0)
        if (const auto board = field()) board->coroutine->Run(ShowHintBase());
    std::optional<Subscription> moved;
    const std::weak_ptr<LevelGameplayTask> self = weak_from_this();
    if (events)
        moved.emplace(events->onMoveSuccess, [self] {
            if (const auto task = std::static_pointer_cast<WaitTask>(self.lock())) task->waitMove = false;
        });
    owner->SetState(State::WaitTurn, true);
    while (waitMove && !owner->GetNextTask()) {
        if (owner->externalTasks.empty()) {
            co_yield nullptr;
            continue;
        }
        owner->SetState(State::WaitTurn, false);
        Korvane::Enumerator borrowed = owner->DoExternalTasks();
        co_yield borrowed;
        owner->SetState(State::WaitTurn, true);
    }
    owner->SetState(State::WaitTurn, false);
    moved.reset();
    waitMove = false;
    if (!owner->GetNextTask()) owner->NewTask<MatchingTask>();
}

Korvane::Enumerator WaitTask::ShowHintBase() {
    const auto owner = gameplay();
    if (!owner) co_return;
    const float delay = owner->hintDelay;
    if (delay <= 0 || owner->stopHint) co_return;
    float showTime = Now(*owner) + delay;
    while (true) {
        if (Now(*owner) >= showTime && !owner->pauseHint) {
            // A locked hint is skipped for this wait, not postponed.
            if (owner->hintLockers.empty()) {
                hintTriggered = true;
                owner->ShowHint();
            }
            co_return;
        }
        if (!waitMove || owner->stopHint || PuzzleRun::skipClear) co_return;
        if (owner->pauseHint) showTime = Now(*owner) + delay;
        co_yield nullptr;
    }
}

} // namespace KMatchThree::Core
