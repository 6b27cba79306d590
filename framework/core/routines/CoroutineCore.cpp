#include "framework/core/routines/CoroutineCore.h"

#include "engine/platform/AsyncOperation.h"
#include "engine/platform/Debug.h"
#include "framework/core/guards/DelayedAccess.h"
#include "framework/core/routines/CoroutineExtensions.h"

#include <algorithm>
#include <exception>

namespace Korvane::Coroutines {
namespace {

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
    : logic(HasFlag(options, CoroutineOptions::Complete) ? Enumerator(std::make_shared<FlattenedEnumerator>(logic))
                                                         : logic),
      source(logic.Object().get()), order(order), options(options), loop(loop) {}

std::shared_ptr<CoroutineCore::Routine> CoroutineCore::Routine::Create(Enumerator logic, CoroutineOptions options,
                                                                       Loop loop, std::int32_t order) {
    auto routine = std::make_shared<Routine>(std::move(logic), options, loop, order);
    if (HasFlag(options, CoroutineOptions::Immediate)) routine->Update();
    return routine;
}

void CoroutineCore::Routine::Update() {
    // A routine that waits, directly or through others, for itself would recurse for ever.
    if (isComplete || stepping) return;
    stepping = true;
    try {
        if (instruction) {
            // Held locally: the nested step may destroy this routine's link to it.
            const std::shared_ptr<Routine> nested = instruction;
            if (nested->MoveNext()) {
                stepping = false;
                return;
            }
            instruction.reset();
        }
        // Held locally: a step that clears its own core must not destroy the coroutine it is running in.
        Enumerator running = logic;
        if (!running.MoveNext()) {
            isComplete = true;
        } else {
            Examine(running.Current());
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        isComplete = true;
    }
    stepping = false;
}

void CoroutineCore::Routine::Examine(const YieldValue& yielded) {
    if (const auto* nested = std::get_if<Enumerator>(&yielded); nested && *nested) {
        const Enumerator next = *nested;
        instruction = Create(next, options, loop, 0);
    } else if (const auto* operation = std::get_if<std::shared_ptr<Engine::AsyncOperation>>(&yielded);
               operation && *operation) {
        instruction = Create(Enumerator(std::make_shared<AsyncOperationWait>(*operation)), options, loop, 0);
    }
}

bool CoroutineCore::Routine::MoveNext() {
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
    logic = Enumerator();
    source = nullptr;
    instruction.reset();
    isComplete = true;
}

std::shared_ptr<CoroutineCore::Routine> CoroutineCore::Run(Enumerator logic, CoroutineOptions options, Loop loop,
                                                           std::int32_t order) {
    std::shared_ptr<Routine> routine = Routine::Create(std::move(logic), options, loop, order);
    if (inUpdate)
        onUpdate.push_back([this, routine] { Insert(routine); });
    else
        Insert(routine);
    return routine;
}

void CoroutineCore::Insert(const std::shared_ptr<Routine>& routine) {
    if (routine->Order() == 0) {
        routines.push_back(routine);
        return;
    }
    const auto position = std::upper_bound(
        sortedRoutines.begin(), sortedRoutines.end(), routine->Order(),
        [](std::int32_t order, const std::shared_ptr<Routine>& other) { return order < other->Order(); });
    sortedRoutines.insert(position, routine);
}

void CoroutineCore::Remove(const Enumerator& logic) {
    const IEnumerator* object = logic.Object().get();
    // During a pass, every removal before the walk's next index moves that index back with the list,
    // so the routine after a removed one keeps its step.
    const auto removeFrom = [object](std::vector<std::shared_ptr<Routine>>& list, std::size_t& next) {
        std::size_t kept = 0;
        const std::size_t walked = next;
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (list[index]->Runs(object)) {
                if (index < walked) --next;
                continue;
            }
            if (kept != index) list[kept] = std::move(list[index]);
            ++kept;
        }
        list.resize(kept);
    };
    removeFrom(sortedRoutines, sortedNext);
    removeFrom(routines, plainNext);
}

void CoroutineCore::Stop(const Enumerator& logic) {
    if (!logic) return;
    if (inUpdate)
        onUpdate.push_back([this, logic] { Remove(logic); });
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
}

void CoroutineCore::RunSingleCalls() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard guard(singleCallLock);
            if (singleCallEvents.empty()) return;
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

bool CoroutineCore::StepRange(std::size_t& next, std::vector<std::shared_ptr<Routine>>& list, Loop loop,
                              bool negative) {
    bool anyComplete = false;
    // A member index, not an iterator: an immediate StopAll inside a step shrinks the list and moves it.
    while (next < list.size()) {
        const Routine& waiting = *list[next];
        if (negative != (waiting.Order() < 0)) break;
        ++next;
        // Most routines of a core step in another loop: they are passed over without taking a share.
        if (waiting.GetLoop() != loop) continue;
        const std::shared_ptr<Routine> routine = list[next - 1];
        routine->Update();
        anyComplete = anyComplete || routine->IsComplete();
    }
    return anyComplete;
}

void CoroutineCore::Update(Loop loop) {
    if (!enabled) return;
    RunSingleCalls();
    inUpdate = true;
    sortedNext = 0;
    plainNext = 0;
    bool anyComplete = StepRange(sortedNext, sortedRoutines, loop, true);
    anyComplete = StepRange(plainNext, routines, loop, false) || anyComplete;
    anyComplete = StepRange(sortedNext, sortedRoutines, loop, false) || anyComplete;
    if (anyComplete) {
        const auto complete = [](const std::shared_ptr<Routine>& routine) { return routine->IsComplete(); };
        std::erase_if(sortedRoutines, complete);
        std::erase_if(routines, complete);
    }
    // Swapped out first, so actions deferred by these actions wait for the next pass instead of being lost.
    std::swap(onUpdate, runningOnUpdate);
    for (const auto& action : runningOnUpdate) {
        try {
            action();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
    runningOnUpdate.clear();
    inUpdate = false;
}

void CoroutineCore::Clear() {
    for (const auto& routine : sortedRoutines) routine->Destroy();
    for (const auto& routine : routines) routine->Destroy();
    sortedRoutines.clear();
    routines.clear();
    {
        std::lock_guard guard(singleCallLock);
        singleCallEvents.clear();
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
