#pragma once

#include "framework/core/routines/CoroutineOptions.h"
#include "framework/core/routines/Enumerator.h"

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
    std::size_t Count() const { return sortedRoutines.size() + routines.size(); }

    /// Runs the enumerators one after another (default options, update loop, order 0).
    std::shared_ptr<Routine> RunConsistently(std::vector<Enumerator> logics);
    /// Runs the enumerators side by side (default options, update loop, order 0).
    std::shared_ptr<Routine> RunParallel(std::vector<Enumerator> logics);

private:
    void Insert(const std::shared_ptr<Routine>& routine);
    void Remove(const Enumerator& logic);
    bool StepRange(std::size_t& next, std::vector<std::shared_ptr<Routine>>& list, Loop loop, bool negative);
    void RunSingleCalls();

    std::vector<std::shared_ptr<Routine>> sortedRoutines;
    std::vector<std::shared_ptr<Routine>> routines;
    std::mutex singleCallLock;
    std::deque<std::function<void()>> singleCallEvents;
    std::vector<std::function<void()>> onUpdate;
    std::vector<std::function<void()>> runningOnUpdate;
    // The next index of each list's walk during a pass.
    std::size_t sortedNext = 0;
    std::size_t plainNext = 0;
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
    /// True when this routine is the object or runs it as its logic.
    bool Runs(const IEnumerator* object) const { return object == this || (object && object == source); }

    /// Private to Create; public only so make_shared can reach it.
    Routine(Enumerator logic, CoroutineOptions options, Loop loop, std::int32_t order);

private:
    void Examine(const YieldValue& yielded);

    Enumerator logic;
    const IEnumerator* source;
    std::shared_ptr<Routine> instruction;
    std::int32_t order;
    bool isComplete = false;
    bool stepping = false;
    CoroutineOptions options;
    Loop loop;
};

} // namespace Korvane::Coroutines
