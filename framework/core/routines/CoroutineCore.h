#pragma once

#include "framework/core/routines/CoroutineOptions.h"
#include "framework/core/routines/Enumerator.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Korvane::Coroutines {

/// Owns a set of routines and steps each once per pass. The global instance is the main loop;
/// spaces and the board own further cores. Main thread only, except SingleCall.
class CoroutineCore {
public:
    /// Which pass of the frame steps a routine.
    enum class Loop : std::int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

    class Routine;

    CoroutineCore() = default;
    CoroutineCore(const CoroutineCore&) = delete;
    CoroutineCore& operator=(const CoroutineCore&) = delete;

    /// Starts a routine: it takes its first step now with Immediate, and joins the core at once outside
    /// a pass or at the end of the current pass inside one.
    std::shared_ptr<Routine> Run(Enumerator logic, CoroutineOptions options = CoroutineOptions::Default,
                                 Loop loop = Loop::Update, std::int32_t order = 0);
    /// Removes every routine that is this object or runs this logic: at once outside a pass, at the end
    /// of the current pass inside one. A stopped routine is not marked complete.
    void Stop(const Enumerator& logic);
    /// Removes them at once, even inside a pass.
    void StopAll(const Enumerator& logic);
    /// Queues an action for the start of the next pass (of any loop). Safe from any thread.
    void SingleCall(std::function<void()> action);
    /// One pass over the routines of a loop.
    void Update(Loop loop);
    /// Ends every routine, empties the lists, the single-call queue and the deferred actions.
    /// Not from within this core's own pass.
    void Clear();
    /// Whether passes run.
    bool Enable() const { return enabled; }
    /// Switches passes on or off; while off nothing runs, single-call actions included.
    void Enable(bool value) { enabled = value; }
    /// True while a pass steps routines.
    bool InUpdate() const { return inUpdate; }
    /// Number of routines on the core.
    std::size_t Count() const;

    /// Runs the enumerators one after another (default options, update loop, order 0).
    std::shared_ptr<Routine> RunConsistently(std::vector<Enumerator> logics);
    /// Runs the enumerators side by side (default options, update loop, order 0).
    std::shared_ptr<Routine> RunParallel(std::vector<Enumerator> logics);

private:
    // The routines of one loop, so a pass walks only its own. Each walk keeps its next index in a
    // member: an immediate StopAll inside a step shrinks the list and moves it.
    struct LoopRoutines {
        std::vector<std::shared_ptr<Routine>> sorted;
        std::vector<std::shared_ptr<Routine>> plain;
        std::size_t sortedNext = 0;
        std::size_t plainNext = 0;
    };
    // A join or a stop that waits for the end of the current pass.
    struct Deferred {
        std::shared_ptr<Routine> join;
        Enumerator stop;
    };

    void Insert(std::shared_ptr<Routine> routine);
    void Remove(const Enumerator& logic);
    void Drop(std::shared_ptr<Routine>& routine);
    bool StepRange(std::size_t& next, std::vector<std::shared_ptr<Routine>>& list, bool negative);
    void RunSingleCalls();

    std::array<LoopRoutines, 3> loops;
    std::mutex singleCallLock;
    std::deque<std::function<void()>> singleCallEvents;
    // Raised with each queued call, so a pass with none queued (nearly every pass) takes no lock.
    std::atomic<bool> singleCallsWaiting{false};
    std::vector<Deferred> onUpdate;
    std::vector<Deferred> runningOnUpdate;
    // The routine a pass is stepping, and its list's share when the list let go of it inside its own step.
    const Routine* steppingRoutine = nullptr;
    std::vector<std::shared_ptr<Routine>> heldWhileStepping;
    bool inUpdate = false;
    bool enabled = true;
};

/// One routine of a core; also an enumerator, so a routine can be yielded and stepped by another.
class CoroutineCore::Routine final : public IEnumerator {
public:
    /// Creates the routine; with Immediate it takes its first step before this returns.
    static std::shared_ptr<Routine> Create(Enumerator logic, CoroutineOptions options, Loop loop, std::int32_t order);

    /// One step: the nested routine first, and the own logic in the same step once it is complete.
    void Update();
    /// The enumerator step: Update, repeated under SkipFrames until the shared gate opens.
    bool MoveNext() override;
    /// Steps until complete, synchronously.
    void Complete();
    /// True once the logic ended, threw, was destroyed or its core was cleared.
    bool IsComplete() const { return isComplete; }
    /// Drops the logic and the nested routine and marks the routine complete.
    void Destroy();
    /// Position among the routines of a core.
    std::int32_t Order() const { return order; }
    /// The loop that steps the routine.
    Loop GetLoop() const { return loop; }
    /// The options fixed at creation.
    CoroutineOptions Options() const { return options; }
    /// For a routine whose first step was taken at its creation, handed on to be yielded: the yield steps it from
    /// the next pass on, without a routine of its own around it, and a first MoveNext by hand passes.
    void HandOnStarted() { handedOn = true; }
    /// True when this routine is the object or runs it as its logic.
    bool Runs(const IEnumerator* object) const { return object == this || (object && object == source); }

    /// Private to Create; public only so allocate_shared can reach it.
    Routine(Enumerator logic, CoroutineOptions options, Loop loop, std::int32_t order);

private:
    // A parked routine's turn; false when the answer was Resume and the step goes on.
    bool PassParkedTurn();
    // The rest of the step: the nested routine, then the own logic.
    void Advance();
    void Examine(const YieldValue& yielded);

    Enumerator logic;
    // The logic when it is a coroutine body, stepped without the virtual calls; none once Destroy let go of it.
    CoroutineEnumerator* body = nullptr;
    const IEnumerator* source;
    std::shared_ptr<Routine> instruction;
    // The logic's own test in place of its steps, until the test says a step would do something.
    Park parked;
    // What Destroy took from a step still running in it, released once that step has returned.
    Enumerator retiredLogic;
    std::shared_ptr<Routine> retiredInstruction;
    std::int32_t order;
    bool isComplete = false;
    bool stepping = false;
    bool logicStepping = false;
    bool instructionStepping = false;
    bool handedOn = false;
    CoroutineOptions options;
    Loop loop;
};

} // namespace Korvane::Coroutines
