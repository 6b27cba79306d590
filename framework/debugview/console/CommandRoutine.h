#pragma once

#include "framework/core/routines/Enumerator.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <variant>

namespace Korvane::Console {

/// What one step of a console command yields: nothing (wait one frame), a text (printed, then one
/// frame), a routine or wait to wait for, or an engine operation.
using CommandYield = std::variant<std::nullptr_t, std::string, Enumerator, std::shared_ptr<Engine::AsyncOperation>>;

/// The resumable routine of a console command: like an Enumerator, but its steps may yield texts,
/// which the console prints.
class CommandRoutine {
public:
    struct promise_type {
        CommandYield current;
        std::exception_ptr exception;

        CommandRoutine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        std::suspend_always yield_value(std::nullptr_t) {
            current = nullptr;
            return {};
        }
        std::suspend_always yield_value(std::string text) {
            current = std::move(text);
            return {};
        }
        std::suspend_always yield_value(Enumerator nested) {
            current = std::move(nested);
            return {};
        }
        std::suspend_always yield_value(std::shared_ptr<Engine::AsyncOperation> operation) {
            current = std::move(operation);
            return {};
        }
    };

    /// None: a routine that has already ended.
    CommandRoutine() = default;
    /// Advances one step; false once ended. Rethrows what the body threw.
    bool MoveNext();
    /// What the last step yielded.
    const CommandYield& Current() const;
    /// True unless none.
    explicit operator bool() const { return static_cast<bool>(frame); }

    /// A routine that steps an ordinary routine and yields on what it yields.
    static CommandRoutine From(Enumerator routine);

private:
    struct Frame;
    explicit CommandRoutine(std::coroutine_handle<promise_type> handle);
    std::shared_ptr<Frame> frame;
};

} // namespace Korvane::Console
