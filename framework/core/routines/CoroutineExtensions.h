#pragma once

#include "framework/core/routines/CoroutineCore.h"

#include <functional>
#include <vector>

namespace Korvane::Coroutines {

/// Entry points for starting, chaining and combining routines, and for handing work to the main thread.
/// A core of none means the global core.
class CoroutineExtensions {
public:
    /// Starts the logic on the core.
    static std::shared_ptr<CoroutineCore::Routine> Run(Enumerator logic, CoroutineCore* core = nullptr,
                                                       CoroutineOptions options = CoroutineOptions::Default,
                                                       CoroutineCore::Loop loop = CoroutineCore::Loop::Update,
                                                       std::int32_t order = 0);
    /// Stops the logic on the core.
    static void Stop(const Enumerator& logic, CoroutineCore* core = nullptr);
    /// Awaits current, then next.
    static Enumerator ContinueWith(Enumerator current, Enumerator next);
    /// Awaits current, then calls next (when given) and ends.
    static Enumerator ContinueWith(Enumerator current, std::function<void()> next);
    /// The sequence current, then the others in order.
    template <class... Others> static std::vector<Enumerator> With(Enumerator current, Others... others) {
        return std::vector<Enumerator>{std::move(current), Enumerator(std::move(others))...};
    }
    /// Awaits each in turn.
    static Enumerator CoroutineConsistently(std::vector<Enumerator> logics);
    /// Steps all side by side until every one is complete.
    static Enumerator Parallel(std::vector<Enumerator> logics);
    /// Runs the action on the main thread: at once when called there, otherwise at the start of the
    /// core's next pass; with wait the calling thread sleeps until the action has run.
    static void RunInMainThread(std::function<void()> action, CoroutineCore* core = nullptr, bool wait = true);
    /// Runs the whole logic within the core's next pass and waits for it; from the main thread this is a
    /// caller error: logged, and the logic is started without waiting.
    static void RunInMainThread(Enumerator logic, CoroutineCore* core, bool skipFrames = false);

private:
    static CoroutineCore& CoreOrGlobal(CoroutineCore* core);
};

} // namespace Korvane::Coroutines
