#include "framework/core/guards/CodeLocker.h"

#include <chrono>
#include <thread>

namespace Korvane::Utilities {

CodeLocker& CodeLocker::Lock() {
    while (!TryLock()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return *this;
}

bool CodeLocker::TryLock() {
    // A plain read first, so a waiter polling a held lock does not keep writing the flag.
    return !locked.load(std::memory_order_relaxed) && !locked.exchange(true, std::memory_order_acquire);
}

void CodeLocker::Unlock() { Locked(false); }

bool CodeLocker::Locked() const { return locked.load(std::memory_order_acquire); }

void CodeLocker::Locked(bool value) { locked.store(value, std::memory_order_release); }

} // namespace Korvane::Utilities
