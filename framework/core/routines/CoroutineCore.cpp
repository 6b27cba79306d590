#include "framework/core/routines/CoroutineCore.h"

#include "engine/platform/AsyncOperation.h"
#include "engine/platform/Debug.h"
#include "framework/core/guards/DelayedAccess.h"
#include "framework/core/routines/CoroutineExtensions.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace Korvane::Coroutines {
namespace {

// Whether a yielded logic is a routine itself, handed on by the one that started it.
bool IsRoutine(const IEnumerator& logic) { return typeid(logic) == typeid(CoroutineCore::Routine); }

/// Runs a logic, nested enumerators included, to its end in one step; other yields do not wait.
class FlattenedEnumerator final : public IEnumerator {
public:
    explicit FlattenedEnumerator(Enumerator logic) : logic(std::move(logic)) {}
    bool MoveNext() override {
        std::vector<Enumerator> stack{logic};
        while (!stack.empty()) {
            Enumerator top = stack.back();
            if (!top.MoveNext()) {
                stack.pop_back();
                continue;
            }
            if (const auto* nested = std::get_if<Enumerator>(&top.Current()); nested && *nested)
                stack.push_back(*nested);
        }
        return false;
    }

private:
    Enumerator logic;
};

/// Waits, one check per step, until an engine operation is done.
class AsyncOperationWait final : public IEnumerator {
public:
    explicit AsyncOperationWait(std::shared_ptr<Engine::AsyncOperation> operation) : operation(std::move(operation)) {}
    bool MoveNext() override { return !operation->isDone(); }

private:
    std::shared_ptr<Engine::AsyncOperation> operation;
};

Utilities::DelayedAccess& SkipFramesAccess() {
    static Utilities::DelayedAccess access(0.05f, Utilities::DelayedAccess::AccessMoment::Delayed);
    return access;
}

} // namespace

CoroutineCore::Routine::Routine(Enumerator logic, CoroutineOptions options, Loop loop, std::int32_t order)
    : source(logic.Object().get()), order(order), options(options), loop(loop) {
    this->logic = HasFlag(options, CoroutineOptions::Complete)
                      ? Enumerator(std::allocate_shared<FlattenedEnumerator>(RoutineAllocator<FlattenedEnumerator>(),
                                                                             std::move(logic)))
                      : std::move(logic);
    if (this->logic) body = this->logic.Object()->AsCoroutineBody();
}

std::shared_ptr<CoroutineCore::Routine> CoroutineCore::Routine::Create(Enumerator logic, CoroutineOptions options,
                                                                       Loop loop, std::int32_t order) {
    auto routine = std::allocate_shared<Routine>(RoutineAllocator<Routine>(), std::move(logic), options, loop, order);
    if (HasFlag(options, CoroutineOptions::Immediate)) routine->Update();
    return routine;
}

std::shared_ptr<CoroutineCore::Routine> CoroutineCore::Routine::CreateStarted(Enumerator logic, bool more,
                                                                              Park parked) {
    auto routine = std::allocate_shared<Routine>(RoutineAllocator<Routine>(), std::move(logic),
                                                 CoroutineOptions::Default, Loop::Update, 0);
    if (!more) {
        routine->isComplete = true;
        return routine;
    }
    // What the first step yielded starts as it would have at the end of that step inside the routine.
    if (const YieldValue& yielded = routine->logic.Current(); yielded.index() != 0) {
        try {
            routine->Examine(yielded);
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
            routine->isComplete = true;
            return routine;
        }
    }
    if (!routine->isComplete) routine->parked = parked;
    return routine;
}

bool CoroutineCore::Routine::TakeFirstStep(Enumerator& logic, Park& parked) {
    try {
        const bool more = logic.MoveNext();
        if (more) parked = logic.TakePark();
        return more;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return false;
    }
}

Park::Turn CoroutineCore::Routine::FailedTurn() {
    Engine::Debug::LogException(std::current_exception());
    return Park::Turn::End;
}

void CoroutineCore::Routine::Update() {
    // A routine that waits, directly or through others, for itself would recurse for ever.
    if (isComplete || stepping) return;
    if (parked.turn && PassParkedTurn()) return;
    Advance();
}

bool CoroutineCore::Routine::PassParkedTurn() {
    // A parked logic keeps its place among the routines; its turn costs only the answer. An ended one
    // keeps its logic until the core lets go of the routine, as a logic that returned does.
    if (parked.sleep && parked.sleep->Holds()) return true;
    stepping = true;
    const Park::Turn turn = TakeParkedTurn(parked);
    if (turn == Park::Turn::Resume) {
        // The step goes on in Advance, still marked as stepping.
        parked = {};
        return false;
    }
    if (turn == Park::Turn::End) {
        parked = {};
        isComplete = true;
    }
    stepping = false;
    return true;
}

// Kept out of Update, so a parked routine's turn (most turns) does not pay for the full step's frame.
[[gnu::noinline]] void CoroutineCore::Routine::Advance() {
    stepping = true;
    try {
        if (instruction) {
            // A Destroy inside the nested step leaves the nested routine in retiredInstruction until here.
            instructionStepping = true;
            const bool waiting = instruction->MoveNext();
            instructionStepping = false;
            retiredInstruction.reset();
            if (waiting) {
                stepping = false;
                return;
            }
            instruction.reset();
        }
        // A step that clears its own core must not destroy the coroutine it is running in: Destroy then
        // leaves the logic in retiredLogic until the step has returned.
        logicStepping = true;
        const bool more = body ? body->MoveNext() : logic.MoveNext();
        logicStepping = false;
        if (!more) {
            isComplete = true;
        } else if (body) {
            // Still set, so no Destroy ran in the step: the body is the logic, read without the virtual calls.
            if (const YieldValue& yielded = body->Current(); yielded.index() != 0) Examine(yielded);
            // A Destroy in the nested first step marks the routine complete.
            if (!isComplete) parked = body->TakePark();
        } else {
            const Enumerator& stepped = retiredLogic ? retiredLogic : logic;
            // Most steps yield a plain pass, which starts nothing.
            if (const YieldValue& yielded = stepped.Current(); yielded.index() != 0) Examine(yielded);
            if (!isComplete) parked = stepped.TakePark();
        }
        if (retiredLogic) retiredLogic = Enumerator();
    } catch (...) {
        instructionStepping = false;
        logicStepping = false;
        retiredInstruction.reset();
        retiredLogic = Enumerator();
        Engine::Debug::LogException(std::current_exception());
        parked = {};
        isComplete = true;
    }
    stepping = false;
}

void CoroutineCore::Routine::Examine(const YieldValue& yielded) {
    // Create takes its own copy before the nested first step, which may drop what was yielded.
    if (const auto* nested = std::get_if<Enumerator>(&yielded); nested && *nested) {
        // A started routine handed on is already what a routine around it would be after its immediate first
        // step, which only passes; a core that does not step at once or repeats steps keeps the wrapper.
        if (HasFlag(options, CoroutineOptions::Immediate) && !HasFlag(options, CoroutineOptions::SkipFrames) &&
            IsRoutine(*nested->Object())) {
            auto started = std::static_pointer_cast<Routine>(nested->Object());
            if (started->handedOn) {
                started->handedOn = false;
                instruction = std::move(started);
                return;
            }
        }
        instruction = Create(*nested, options, loop, 0);
    } else if (const auto* operation = std::get_if<std::shared_ptr<Engine::AsyncOperation>>(&yielded);
               operation && *operation) {
        instruction = Create(
            Enumerator(std::allocate_shared<AsyncOperationWait>(RoutineAllocator<AsyncOperationWait>(), *operation)),
            options, loop, 0);
    }
}

bool CoroutineCore::Routine::MoveNext() {
    if (handedOn) {
        // Its first step was the one taken at its creation.
        handedOn = false;
        return true;
    }
    Update();
    if (HasFlag(options, CoroutineOptions::SkipFrames))
        while (!isComplete && !SkipFramesAccess().GetAccess()) Update();
    return !isComplete;
}

void CoroutineCore::Routine::Complete() {
    while (MoveNext()) {
    }
}

void CoroutineCore::Routine::Destroy() {
    if (!logicStepping)
        logic = Enumerator();
    else if (logic)
        retiredLogic = std::move(logic);
    body = nullptr;
    source = nullptr;
    parked = {};
    if (!instructionStepping)
        instruction.reset();
    else if (instruction)
        retiredInstruction = std::move(instruction);
    isComplete = true;
}

std::shared_ptr<CoroutineCore::Routine> CoroutineCore::Run(Enumerator logic, CoroutineOptions options, Loop loop,
                                                           std::int32_t order) {
    std::shared_ptr<Routine> routine = Routine::Create(std::move(logic), options, loop, order);
    Join(routine);
    return routine;
}

std::shared_ptr<CoroutineCore::Routine> CoroutineCore::RunStarted(Enumerator logic, bool more, Park parked) {
    std::shared_ptr<Routine> routine = Routine::CreateStarted(std::move(logic), more, parked);
    Join(routine);
    return routine;
}

std::shared_ptr<CoroutineCore::Routine> CoroutineCore::RunGroup(const std::shared_ptr<ParkedGroup>& group) {
    std::shared_ptr<Routine> routine = Run(Enumerator(group));
    group->routine = routine.get();
    return routine;
}

void CoroutineCore::Join(const std::shared_ptr<Routine>& routine) {
    if (inUpdate)
        onUpdate.push_back(Deferred{routine, Enumerator()});
    else
        Insert(routine);
}

bool CoroutineCore::ParkedGroup::MoveNext() {
    // The step the core takes as it runs the group comes before any member joins.
    if (!started) {
        started = true;
        return true;
    }
    stepping = true;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const bool over = Step(members[index]);
        if (routine && routine->IsComplete()) break;
        if (over) continue;
        if (kept != index) members[kept] = std::move(members[index]);
        ++kept;
    }
    stepping = false;
    if (routine && routine->IsComplete()) return false;
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
    return !members.empty();
}

bool CoroutineCore::ParkedGroup::Step(Member& member) {
    if (member.own) {
        member.own->Update();
        return member.own->IsComplete();
    }
    if (member.parked.sleep && member.parked.sleep->Holds()) return false;
    const Park::Turn turn = Routine::TakeParkedTurn(member.parked);
    if (turn == Park::Turn::Idle) return false;
    if (turn == Park::Turn::End) return true;
    member.parked = {};
    member.own = Routine::Create(std::move(member.logic), CoroutineOptions::Default, Loop::Update, 0);
    return member.own->IsComplete();
}

std::size_t CoroutineCore::Count() const {
    std::size_t count = 0;
    for (const LoopRoutines& own : loops) count += own.sorted.size() + own.plain.size();
    return count;
}

void CoroutineCore::Insert(std::shared_ptr<Routine> routine) {
    LoopRoutines& own = loops[static_cast<std::size_t>(routine->GetLoop())];
    if (routine->Order() == 0) {
        own.plain.push_back(std::move(routine));
        return;
    }
    const auto position = std::upper_bound(
        own.sorted.begin(), own.sorted.end(), routine->Order(),
        [](std::int32_t order, const std::shared_ptr<Routine>& other) { return order < other->Order(); });
    own.sorted.insert(position, std::move(routine));
}

void CoroutineCore::Drop(std::shared_ptr<Routine>& routine) {
    // The pass is still inside this routine's step, which must not free it under its own feet.
    if (routine && routine.get() == steppingRoutine) heldWhileStepping.push_back(std::move(routine));
}

void CoroutineCore::Remove(const Enumerator& logic) {
    const IEnumerator* object = logic.Object().get();
    // During a pass, every removal before the walk's next index moves that index back with the list,
    // so the routine after a removed one keeps its step.
    const auto removeFrom = [this, object](std::vector<std::shared_ptr<Routine>>& list, std::size_t& next) {
        std::size_t kept = 0;
        const std::size_t walked = next;
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (list[index]->Runs(object)) {
                if (index < walked) --next;
                Drop(list[index]);
                continue;
            }
            if (kept != index) list[kept] = std::move(list[index]);
            ++kept;
        }
        list.resize(kept);
    };
    for (LoopRoutines& own : loops) {
        removeFrom(own.sorted, own.sortedNext);
        removeFrom(own.plain, own.plainNext);
    }
}

void CoroutineCore::Stop(const Enumerator& logic) {
    if (!logic) return;
    if (inUpdate)
        onUpdate.push_back(Deferred{nullptr, logic});
    else
        Remove(logic);
}

void CoroutineCore::StopAll(const Enumerator& logic) {
    if (logic) Remove(logic);
}

void CoroutineCore::SingleCall(std::function<void()> action) {
    if (!action) return;
    std::lock_guard guard(singleCallLock);
    singleCallEvents.push_back(std::move(action));
    singleCallsWaiting.store(true, std::memory_order_release);
}

void CoroutineCore::RunSingleCalls() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard guard(singleCallLock);
            if (singleCallEvents.empty()) {
                singleCallsWaiting.store(false, std::memory_order_relaxed);
                return;
            }
            action = std::move(singleCallEvents.front());
            singleCallEvents.pop_front();
        }
        try {
            action();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

namespace {

// The walk of one range of a pass, inline at the call that steps the plain routines, which is most of a pass's
// work: the call into it cost as much as a routine's step. `stepping` and `held` are the core's.
[[gnu::always_inline]] inline bool StepRoutines(std::size_t& next,
                                                std::vector<std::shared_ptr<CoroutineCore::Routine>>& list,
                                                bool negative, const CoroutineCore::Routine*& stepping,
                                                std::vector<std::shared_ptr<CoroutineCore::Routine>>& held) {
    bool anyComplete = false;
    // A member index, not an iterator: an immediate StopAll inside a step shrinks the list and moves it.
    while (next < list.size()) {
        CoroutineCore::Routine* const routine = list[next].get();
        if (negative != (routine->Order() < 0)) break;
        ++next;
        // No share is taken per step: a list that lets go of the routine inside its step hands its
        // share to the held list instead, released here.
        const CoroutineCore::Routine* const outer = stepping;
        stepping = routine;
        routine->Update();
        stepping = outer;
        anyComplete = anyComplete || routine->IsComplete();
        if (!held.empty()) {
            std::shared_ptr<CoroutineCore::Routine> released;
            for (auto& each : held)
                if (each.get() == routine) released = std::move(each);
            std::erase_if(held, [](const std::shared_ptr<CoroutineCore::Routine>& each) { return !each; });
        }
    }
    return anyComplete;
}

} // namespace

bool CoroutineCore::StepRange(std::size_t& next, std::vector<std::shared_ptr<Routine>>& list, bool negative) {
    return StepRoutines(next, list, negative, steppingRoutine, heldWhileStepping);
}

void CoroutineCore::Update(Loop loop) {
    if (!enabled) return;
    // Nearly every pass has none queued, and pays only this load.
    if (singleCallsWaiting.load(std::memory_order_acquire)) RunSingleCalls();
    LoopRoutines& own = loops[static_cast<std::size_t>(loop)];
    // Most cores have nothing in most of their loops (a space steps all three every frame): such a pass
    // would only flip its flags.
    if (own.sorted.empty() && own.plain.empty() && onUpdate.empty()) return;
    inUpdate = true;
    own.sortedNext = 0;
    own.plainNext = 0;
    // Most passes have no ordered routines: an empty range is not worth the call.
    bool anyComplete = !own.sorted.empty() && StepRange(own.sortedNext, own.sorted, true);
    anyComplete =
        (!own.plain.empty() && StepRoutines(own.plainNext, own.plain, false, steppingRoutine, heldWhileStepping)) ||
        anyComplete;
    anyComplete = (own.sortedNext < own.sorted.size() && StepRange(own.sortedNext, own.sorted, false)) || anyComplete;
    if (anyComplete) {
        const auto complete = [](const std::shared_ptr<Routine>& routine) { return routine->IsComplete(); };
        for (LoopRoutines& each : loops) std::erase_if(each.sorted, complete);
        for (LoopRoutines& each : loops) std::erase_if(each.plain, complete);
    }
    // Most passes start and stop nothing.
    if (!onUpdate.empty()) {
        // Swapped out first, so actions deferred by these actions wait for the next pass instead of being lost.
        std::swap(onUpdate, runningOnUpdate);
        for (Deferred& action : runningOnUpdate) {
            try {
                if (action.join)
                    Insert(std::move(action.join));
                else
                    Remove(action.stop);
            } catch (...) {
                Engine::Debug::LogException(std::current_exception());
            }
        }
        runningOnUpdate.clear();
    }
    inUpdate = false;
}

void CoroutineCore::Clear() {
    for (const LoopRoutines& own : loops) {
        for (const auto& routine : own.sorted) routine->Destroy();
        for (const auto& routine : own.plain) routine->Destroy();
    }
    for (LoopRoutines& own : loops) {
        for (auto& routine : own.sorted) Drop(routine);
        for (auto& routine : own.plain) Drop(routine);
        own.sorted.clear();
        own.plain.clear();
    }
    {
        std::lock_guard guard(singleCallLock);
        singleCallEvents.clear();
        singleCallsWaiting.store(false, std::memory_order_relaxed);
    }
    onUpdate.clear();
}

std::shared_ptr<CoroutineCore::Routine> CoroutineCore::RunConsistently(std::vector<Enumerator> logics) {
    return Run(CoroutineExtensions::CoroutineConsistently(std::move(logics)));
}

std::shared_ptr<CoroutineCore::Routine> CoroutineCore::RunParallel(std::vector<Enumerator> logics) {
    return Run(CoroutineExtensions::Parallel(std::move(logics)));
}

} // namespace Korvane::Coroutines
