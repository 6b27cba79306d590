#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Korvane {

/// A component class with a static Instance: the latest component of the class that woke.
template <class T> class EngineBehaviourAssistant : public Engine::Behaviour {
public:
    EngineBehaviourAssistant() : Engine::Behaviour(false) {}

    /// The latest instance, or none once it is destroyed.
    static std::shared_ptr<T> Instance() {
        const auto instance = Slot().lock();
        return instance && instance->IsAlive() ? instance : nullptr;
    }

protected:
    // Taken at wake, the first moment the component is owned by its object.
    void Awake() override { Slot() = std::static_pointer_cast<T>(shared_from_this()); }

private:
    static std::weak_ptr<T>& Slot() {
        static std::weak_ptr<T> instance;
        return instance;
    }
};

} // namespace Korvane
