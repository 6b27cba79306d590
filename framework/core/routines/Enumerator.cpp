/*
 * Supplies the shared empty yield and ties each coroutine frame's lifetime to the enumerator
 * object that owns it.
 */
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
    // A finished body stays suspended at its end, so its frame is freed here, as is an unfinished
    // one.
    if (handle) handle.destroy();
}

} // namespace Korvane
