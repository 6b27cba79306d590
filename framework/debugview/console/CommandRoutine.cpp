/*
 * Wraps a C++ coroutine as a copyable step-by-step routine: MoveNext runs it to its next yield and
 * Current reads what it yielded. Copies share one frame and thus one position, so advancing one
 * copy advances them all.
 */
#include "framework/debugview/console/CommandRoutine.h"

namespace Korvane::Console {

// Owns the coroutine frame; copies of a routine share it and the last one destroys it.
struct CommandRoutine::Frame {
    std::coroutine_handle<promise_type> handle;
    Frame() = default;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() {
        if (handle) handle.destroy();
    }
};

CommandRoutine CommandRoutine::promise_type::get_return_object() {
    return CommandRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
}

CommandRoutine::CommandRoutine(std::coroutine_handle<promise_type> handle) : frame(std::make_shared<Frame>()) {
    frame->handle = handle;
}

bool CommandRoutine::MoveNext() {
    if (!frame || frame->handle.done()) return false;
    frame->handle.resume();
    // An exception raised in the coroutine body surfaces here, in the caller of the step. It is
    // cleared first so that it is thrown once; the next call finds the coroutine done and returns
    // false.
    if (auto exception = frame->handle.promise().exception) {
        frame->handle.promise().exception = nullptr;
        std::rethrow_exception(exception);
    }
    return !frame->handle.done();
}

const CommandYield& CommandRoutine::Current() const {
    static const CommandYield none = nullptr;
    return frame ? frame->handle.promise().current : none;
}

CommandRoutine CommandRoutine::From(Enumerator routine) {
    while (routine.MoveNext()) {
        const YieldValue current = routine.Current();
        if (const auto* nested = std::get_if<Enumerator>(&current)) {
            Enumerator wait = *nested;
            co_yield wait;
        } else if (const auto* operation = std::get_if<std::shared_ptr<Engine::AsyncOperation>>(&current)) {
            std::shared_ptr<Engine::AsyncOperation> pending = *operation;
            co_yield pending;
        } else {
            // Any other yielded value becomes null, so the step itself is kept.
            co_yield nullptr;
        }
    }
}

} // namespace Korvane::Console
