#pragma once

#include "engine/platform/AsyncOperation.h"
#include "framework/core/routines/RoutineMemory.h"

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace Korvane {

class IEnumerator;
class Enumerator;
class CoroutineEnumerator;

/// What a step can yield: nothing (wait one pass), a nested enumerator, or an engine operation.
using YieldValue = std::variant<std::nullptr_t, Enumerator, std::shared_ptr<Engine::AsyncOperation>>;

/// Yielded by a body in place of `nullptr` when it can tell, without being resumed, what its next steps would do:
/// a core asks `turn(subject)` at each of the routine's turns instead, and resumes the body at the first turn it
/// answers Resume. Whoever steps the body by hand sees a plain pass. The subject must live as long as the body (a
/// member routine's own object does).
struct Park {
    /// A subject's note that its turns answer Idle, with nothing else done, until something the answer reads
    /// changes: while it holds, the turn is not asked. The subject clears it on every such change, and a move of
    /// the shared count clears it for every subject at once.
    struct Sleep {
        bool asleep = false;
        std::uint64_t at = 0;
        const std::uint64_t* count = nullptr;
        bool Holds() const { return asleep && *count == at; }
    };
    /// What the body's next step would do.
    enum class Turn : std::uint8_t {
        Idle,   ///< nothing: the routine passes its turn
        Resume, ///< something: the body is resumed, and the park ends
        End     ///< end the body and nothing else, which `turn` has done in its place: the routine completes
    };
    /// Answers for the routine's turn; none parks nothing.
    Turn (*turn)(void* subject) = nullptr;
    /// What the answer reads.
    void* subject = nullptr;
    /// The subject's note, read before each turn; none asks every turn.
    const Sleep* sleep = nullptr;
};

/// A resumable sequence of steps: the return type of every routine body, and the handle through which
/// wait objects, nested routines and a core's routines are stepped alike. Copies share one sequence;
/// an empty enumerator is "none".
class Enumerator {
public:
    struct promise_type;

    /// None.
    Enumerator() = default;
    /// None.
    Enumerator(std::nullptr_t) {}
    /// Shares an enumerator object (a routine, a wait, a coroutine).
    template <class T>
    requires std::derived_from<T, IEnumerator> Enumerator(std::shared_ptr<T> enumerator)
        : object(std::move(enumerator)) {}
    /// Takes a wait object or another enumerator value, so `co_yield Wait(1.5f)` works.
    template <class T>
    requires std::derived_from<std::remove_cvref_t<T>, IEnumerator> && std::copy_constructible<std::remove_cvref_t<T>>
    Enumerator(T&& enumerator)
        : object(std::allocate_shared<std::remove_cvref_t<T>>(Coroutines::RoutineAllocator<std::remove_cvref_t<T>>(),
                                                              std::forward<T>(enumerator))) {}

    /// Advances one step; false once the sequence has ended (or for none).
    bool MoveNext();
    /// What the last step yielded.
    const YieldValue& Current() const;
    /// The park the last step asked for, once; none when it yielded anything else.
    Park TakePark() const;
    /// The shared object behind this enumerator (its identity), or none.
    const std::shared_ptr<IEnumerator>& Object() const { return object; }
    /// True unless none.
    explicit operator bool() const { return static_cast<bool>(object); }
    /// Same sequence.
    friend bool operator==(const Enumerator& left, const Enumerator& right) { return left.object == right.object; }

private:
    std::shared_ptr<IEnumerator> object;
};

/// The enumerator contract: one step at a time, with the value the step yielded.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    /// Advances one step; false once ended.
    virtual bool MoveNext() = 0;
    /// What the last step yielded; none for wait objects.
    virtual const YieldValue& Current() const;
    /// The park the last step asked for, once; wait objects never park.
    virtual Park TakePark() { return {}; }
    /// Does nothing: sequences here are not restartable.
    virtual void Reset() {}
    /// The coroutine body behind this enumerator, or none for every other kind.
    virtual CoroutineEnumerator* AsCoroutineBody() { return nullptr; }

    /// The "none" yield shared by every enumerator that yields nothing.
    static const YieldValue& None();
};

/// The coroutine promise. A member coroutine of an object owned by a shared_ptr keeps that object
/// alive for as long as the coroutine exists, so a routine never resumes into a destroyed object.
struct Enumerator::promise_type {
    YieldValue current;
    Park parked;
    std::exception_ptr exception;
    std::shared_ptr<const void> owner;

    promise_type() = default;
    // One unconstrained template: g++ 12 does not pick a constrained constructor for the
    // coroutine's object argument. The reference is taken at creation, before the body first runs.
    template <class Self, class... Arguments> explicit promise_type(Self& self, Arguments&...) {
        if constexpr (requires { self.weak_from_this(); }) owner = self.weak_from_this().lock();
    }

    /// Frames come from the routine memory: bodies start and end by the thousand each frame.
    static void* operator new(std::size_t size) { return Coroutines::RoutineMemory::Allocate(size); }
    /// Gives the frame back to the routine memory.
    static void operator delete(void* memory, std::size_t size) noexcept {
        Coroutines::RoutineMemory::Release(memory, size);
    }

    Enumerator get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
    std::suspend_always yield_value(std::nullptr_t) {
        current = nullptr;
        parked = {};
        return {};
    }
    std::suspend_always yield_value(Park park) {
        current = nullptr;
        parked = park;
        return {};
    }
    std::suspend_always yield_value(Enumerator nested) {
        current = std::move(nested);
        parked = {};
        return {};
    }
    std::suspend_always yield_value(std::shared_ptr<Engine::AsyncOperation> operation) {
        current = std::move(operation);
        parked = {};
        return {};
    }
};

/// The enumerator of a coroutine body: owns the coroutine frame and resumes it one step at a time.
class CoroutineEnumerator final : public IEnumerator {
public:
    using Handle = std::coroutine_handle<Enumerator::promise_type>;
    explicit CoroutineEnumerator(Handle handle) : handle(handle) {}
    ~CoroutineEnumerator() override;
    CoroutineEnumerator(const CoroutineEnumerator&) = delete;
    CoroutineEnumerator& operator=(const CoroutineEnumerator&) = delete;

    /// Resumes the body up to its next yield; rethrows what the body threw.
    bool MoveNext() override;
    /// The body's last yield.
    const YieldValue& Current() const override;
    /// The park the body's last yield asked for, once.
    Park TakePark() override;
    /// Itself.
    CoroutineEnumerator* AsCoroutineBody() override { return this; }

private:
    Handle handle;
    bool running = false;
};

// Inline, so a routine that knows its logic is a coroutine body steps it without the virtual calls.
inline bool CoroutineEnumerator::MoveNext() {
    // Resuming a running coroutine is undefined; a body that steps itself just sees "not ended".
    if (running) return true;
    if (!handle || handle.done()) return false;
    running = true;
    handle.resume();
    running = false;
    if (handle.promise().exception) [[unlikely]]
        std::rethrow_exception(std::exchange(handle.promise().exception, nullptr));
    return !handle.done();
}

inline const YieldValue& CoroutineEnumerator::Current() const { return handle ? handle.promise().current : None(); }

inline Park CoroutineEnumerator::TakePark() { return handle ? std::exchange(handle.promise().parked, Park{}) : Park{}; }

inline bool Enumerator::MoveNext() { return object && object->MoveNext(); }

inline const YieldValue& Enumerator::Current() const { return object ? object->Current() : IEnumerator::None(); }

inline Park Enumerator::TakePark() const { return object ? object->TakePark() : Park{}; }

} // namespace Korvane
