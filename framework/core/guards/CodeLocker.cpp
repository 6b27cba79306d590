#include "framework/core/guards/CodeLocker.h"

#include <chrono>
#include <thread>

namespace Korvane::Utilities {

CodeLocker& CodeLocker::Lock() {
    while (!TryLock()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return *this;
}

bool CodeLocker::TryLock() {
    std::lock_guard guard(locker);
    if (locked) return false;
    locked = true;
    return true;
}

void CodeLocker::Unlock() { Locked(false); }

bool CodeLocker::Locked() const {
    std::lock_guard guard(locker);
    return locked;
}

void CodeLocker::Locked(bool value) {
    std::lock_guard guard(locker);
    locked = value;
}

} // namespace Korvane::Utilities
