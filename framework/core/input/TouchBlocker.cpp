/*
 * Remembers the last blocker to wake through a weak reference, so the static does not keep it
 * alive.
 */
#include "framework/core/input/TouchBlocker.h"

namespace {

std::weak_ptr<TouchBlocker>& StoredInstance() {
    static std::weak_ptr<TouchBlocker> instance;
    return instance;
}

} // namespace

std::shared_ptr<TouchBlocker> TouchBlocker::Instance() {
    auto instance = StoredInstance().lock();
    // A blocker still held elsewhere can lock after its engine life ended, hence the second test.
    if (instance && !instance->IsAlive()) return nullptr;
    return instance;
}

bool TouchBlocker::IsBlock() const {
    if (blockerList.empty()) return false;
    for (const auto& entry : blockerList)
        if (const auto object = entry.lock(); object && object->IsAlive() && object->activeSelf()) return true;
    return false;
}

void TouchBlocker::Awake() { StoredInstance() = std::static_pointer_cast<TouchBlocker>(shared_from_this()); }
