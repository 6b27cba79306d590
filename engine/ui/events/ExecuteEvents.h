#pragma once

#include "engine/platform/Guarded.h"
#include "engine/scene/GameObject.h"

#include <memory>

namespace Engine::UI {

/// Finds handlers of one event kind on objects and calls them.
class ExecuteEvents {
public:
    /// True when the object has an enabled component handling the event kind.
    template <class Handler> static bool CanHandle(const GameObject& object) {
        for (const auto& component : object.GetAllComponents())
            if (dynamic_cast<Handler*>(component.get()) && IsEnabled(*component)) return true;
        return false;
    }
    /// The object itself or its nearest ancestor that handles the event kind, or none.
    template <class Handler> static std::shared_ptr<GameObject> GetEventHandler(std::shared_ptr<GameObject> object) {
        while (IsAlive(object)) {
            if (object->activeInHierarchy() && CanHandle<Handler>(*object)) return object;
            const auto parent = object->transform()->parent();
            object = parent ? parent->gameObject() : nullptr;
        }
        return nullptr;
    }
    /// Calls every enabled handler of the kind on the object; an exception is logged. False when
    /// the object handles nothing of the kind.
    template <class Handler, class Call> static bool Execute(const std::shared_ptr<GameObject>& object, Call&& call) {
        if (!IsAlive(object)) return false;
        bool handled = false;
        const auto components = object->GetAllComponents();
        for (const auto& component : components)
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && IsEnabled(*component)) {
                Guarded([&] { call(*handler); });
                handled = true;
            }
        return handled;
    }
    /// Executes on the nearest handling object at or above the given one; returns that object.
    template <class Handler, class Call>
    static std::shared_ptr<GameObject> ExecuteHierarchy(const std::shared_ptr<GameObject>& object, Call&& call) {
        const auto target = GetEventHandler<Handler>(object);
        if (target) Execute<Handler>(target, call);
        return target;
    }

private:
    static bool IsEnabled(const Component& component) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
        return !behaviour || behaviour->isActiveAndEnabled();
    }
};

} // namespace Engine::UI
