#include "framework/core/routines/CoroutineExtensions.h"

#include "engine/platform/Debug.h"
#include "framework/core/launch/Utils.h"
#include "framework/core/routines/GlobalCoroutine.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

namespace Korvane::Coroutines {
namespace {

void SleepUntil(const std::shared_ptr<std::atomic<bool>>& done) {
    while (!done->load(std::memory_order_acquire)) std::this_thread::sleep_for(std::chrono::milliseconds(3));
}

Enumerator ParallelGroup(std::vector<Enumerator> logics) {
    std::vector<std::shared_ptr<CoroutineCore::Routine>> group;
    group.reserve(logics.size());
    for (Enumerator& logic : logics)
        group.push_back(CoroutineCore::Routine::Create(std::move(logic), CoroutineOptions::Default,
                                                       CoroutineCore::Loop::Update, 0));
    while (!group.empty()) {
        std::erase_if(group, [](const auto& routine) { return routine->IsComplete(); });
        for (const auto& routine : group) routine->Update();
        co_yield nullptr;
    }
}

/// Raises the flag when the routine ends in any way: completed, failed, or dropped with its core.
class CompletionSignal {
public:
    explicit CompletionSignal(std::shared_ptr<std::atomic<bool>> done) : done(std::move(done)) {}
    ~CompletionSignal() { done->store(true, std::memory_order_release); }
    CompletionSignal(const CompletionSignal&) = delete;
    CompletionSignal& operator=(const CompletionSignal&) = delete;

private:
    std::shared_ptr<std::atomic<bool>> done;
};

// The signal is a parameter, so the routine's frame owns it from its creation: a routine that is
// dropped before its first step (its core cleared) releases the waiting thread as well.
Enumerator SignalWhenDone(Enumerator logic, std::shared_ptr<CompletionSignal> signal) {
    co_yield logic;
    signal.reset();
}

} // namespace

CoroutineCore& CoroutineExtensions::CoreOrGlobal(CoroutineCore* core) {
    return core ? *core : GlobalCoroutine::GetCore();
}

std::shared_ptr<CoroutineCore::Routine> CoroutineExtensions::Run(Enumerator logic, CoroutineCore* core,
                                                                 CoroutineOptions options, CoroutineCore::Loop loop,
                                                                 std::int32_t order) {
    return CoreOrGlobal(core).Run(std::move(logic), options, loop, order);
}

void CoroutineExtensions::Stop(const Enumerator& logic, CoroutineCore* core) { CoreOrGlobal(core).Stop(logic); }

Enumerator CoroutineExtensions::ContinueWith(Enumerator current, Enumerator next) {
    co_yield current;
    co_yield next;
}

Enumerator CoroutineExtensions::ContinueWith(Enumerator current, std::function<void()> next) {
    co_yield current;
    if (next) next();
}

Enumerator CoroutineExtensions::CoroutineConsistently(std::vector<Enumerator> logics) {
    for (const Enumerator& logic : logics) co_yield logic;
}

Enumerator CoroutineExtensions::Parallel(std::vector<Enumerator> logics) { return ParallelGroup(std::move(logics)); }

void CoroutineExtensions::RunInMainThread(std::function<void()> action, CoroutineCore* core, bool wait) {
    if (Utilities::Utils::IsMainThread()) {
        action();
        return;
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Held by the queued wrapper: dropping the wrapper unrun (its core cleared) releases the waiter too.
    auto signal = std::make_shared<CompletionSignal>(done);
    CoreOrGlobal(core).SingleCall([action = std::move(action), done, signal] {
        try {
            if (action) action();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
        done->store(true, std::memory_order_release);
    });
    signal.reset();
    if (wait) SleepUntil(done);
}

void CoroutineExtensions::RunInMainThread(Enumerator logic, CoroutineCore* core, bool skipFrames) {
    const CoroutineOptions options =
        skipFrames ? CoroutineOptions::Complete | CoroutineOptions::SkipFrames : CoroutineOptions::Complete;
    CoroutineCore& target = CoreOrGlobal(core);
    if (Utilities::Utils::IsMainThread()) {
        Engine::Debug::LogError("It is already the main thread");
        target.Run(std::move(logic), options, CoroutineCore::Loop::Update, 0);
        return;
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    // A logic that throws must still release the waiting thread, so the flag is raised by the end of
    // the routine's life rather than by a step after the logic.
    Enumerator chained = SignalWhenDone(std::move(logic), std::make_shared<CompletionSignal>(done));
    // The start itself goes through the single-call queue: a core is touched only on the main thread.
    // Moved in: this thread must not keep the routine's frame (and so the flag's owner) alive itself.
    target.SingleCall([&target, chained = std::move(chained), options] {
        target.Run(chained, options, CoroutineCore::Loop::Update, 0);
    });
    SleepUntil(done);
}

} // namespace Korvane::Coroutines
