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
    class ParkedGroup;

    CoroutineCore() = default;
    CoroutineCore(const CoroutineCore&) = delete;
    CoroutineCore& operator=(const CoroutineCore&) = delete;

    /// Starts a routine: it takes its first step now with Immediate, and joins the core at once outside
    /// a pass or at the end of the current pass inside one.
    std::shared_ptr<Routine> Run(Enumerator logic, CoroutineOptions options = CoroutineOptions::Default,
                                 Loop loop = Loop::Update, std::int32_t order = 0);
    /// Starts a routine whose first step was taken by hand (Routine::TakeFirstStep), as Run would after that step.
    std::shared_ptr<Routine> RunStarted(Enumerator logic, bool more, Park parked);
    /// Starts an empty group of parked logics as one routine, as Run starts a routine: the members added to it take
    /// their turns from the core's next step of it on.
    std::shared_ptr<Routine> RunGroup(const std::shared_ptr<ParkedGroup>& group);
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

    void Join(const std::shared_ptr<Routine>& routine);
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
    /// Creates a routine with default options whose first step was taken by hand, as Create would go on after it:
    /// waiting on what the step yielded or parked on, or complete when the logic ended in it.
    static std::shared_ptr<Routine> CreateStarted(Enumerator logic, bool more, Park parked);
    /// A logic's first step taken by hand, as a routine's first step takes it: whether the logic goes on, with what
    /// it parked on. What the step throws is logged and ends the logic.
    static bool TakeFirstStep(Enumerator& logic, Park& parked);
    /// A parked logic's turn, as a routine takes it. What the turn throws is logged and ends the logic.
    static Park::Turn TakeParkedTurn(const Park& parked) {
        // Most turns of a pass are parked ones: the answer is asked in place, and only a failure leaves.
        try {
            return parked.turn(parked.subject);
        } catch (...) {
            return FailedTurn();
        }
    }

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
    // Logs the exception being handled, and answers End.
    static Park::Turn FailedTurn();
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

/// Parked logics stepped as one routine, each as its own routine would be at its place among them: its parked turn,
/// and from the first turn that resumes it, a routine of its own made there, whose first step is the resumed one.
/// Logics that mostly pass their turns cost the core one step a pass, and no routine until they first go on.
class CoroutineCore::ParkedGroup final : public IEnumerator {
public:
    /// Joins the logic, parked on `parked` after its first step, behind the members already there.
    void Add(Enumerator logic, Park parked) { members.push_back(Member{std::move(logic), parked, nullptr}); }
    /// Room for that many members.
    void Reserve(std::size_t count) { members.reserve(count); }
    /// True while the group steps its members: a logic joining then would not wait for the next pass.
    bool Stepping() const { return stepping; }
    /// Steps every member once; false once none goes on.
    bool MoveNext() override;

private:
    friend class CoroutineCore;
    struct Member {
        Enumerator logic;
        Park parked;
        std::shared_ptr<Routine> own;
    };
    // True once the member is over.
    static bool Step(Member& member);

    std::vector<Member> members;
    // The group's routine on its core, which a cleared core completes in the middle of a pass.
    const Routine* routine = nullptr;
    bool stepping = false;
    bool started = false;
};

} // namespace Korvane::Coroutines
