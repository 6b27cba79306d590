/*
 * Forwards the engine's update call to onUpdate listeners and keeps a weak reference to the
 * component that woke last.
 */
#include "framework/core/behaviours/UpdateControl.h"

namespace {

std::weak_ptr<UpdateControl>& Slot() {
    static std::weak_ptr<UpdateControl> instance;
    return instance;
}

} // namespace

std::shared_ptr<UpdateControl> UpdateControl::Instance() {
    auto instance = Slot().lock();
    // A component still held somewhere but no longer alive counts as none.
    return instance && instance->IsAlive() ? instance : nullptr;
}

void UpdateControl::Awake() { Slot() = std::static_pointer_cast<UpdateControl>(shared_from_this()); }

void UpdateControl::Update() { onUpdate.Invoke(); }
