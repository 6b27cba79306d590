#include "framework/core/routines/Enumerator.h"

#include "engine/platform/AsyncOperation.h"

namespace Korvane {

const YieldValue& IEnumerator::None() {
    static const YieldValue none;
    return none;
}

const YieldValue& IEnumerator::Current() const { return None(); }

Enumerator Enumerator::promise_type::get_return_object() {
    return Enumerator(std::allocate_shared<CoroutineEnumerator>(Coroutines::RoutineAllocator<CoroutineEnumerator>(),
                                                                CoroutineEnumerator::Handle::from_promise(*this)));
}

CoroutineEnumerator::~CoroutineEnumerator() {
    if (handle) handle.destroy();
}

bool CoroutineEnumerator::MoveNext() {
    // Resuming a running coroutine is undefined; a body that steps itself just sees "not ended".
    if (running) return true;
    if (!handle || handle.done()) return false;
    running = true;
    handle.resume();
    running = false;
    if (handle.promise().exception) std::rethrow_exception(std::exchange(handle.promise().exception, nullptr));
    return !handle.done();
}

const YieldValue& CoroutineEnumerator::Current() const { return handle ? handle.promise().current : None(); }

Park CoroutineEnumerator::TakePark() { return handle ? std::exchange(handle.promise().parked, Park{}) : Park{}; }

} // namespace Korvane
