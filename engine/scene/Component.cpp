/*
 * Answers questions about a component through its weak link to its object, so each getter copes
 * with an object that is gone, and switches behaviours on and off.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Guarded.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

std::shared_ptr<Transform> Component::transform() const {
    const auto object = gameObject();
    return object ? object->transform() : nullptr;
}

bool Component::IsAlive() const {
    if (destroyed) return false;
    const auto object = gameObject();
    return object && object->IsAlive();
}

std::string Component::tag() const {
    const auto object = gameObject();
    return object ? object->tag() : std::string();
}

void Component::SetFields(const FieldValues&) {}

void Behaviour::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
    const auto object = gameObject();
    if (destroyed || !object || !object->IsAlive()) return;
    // Before Awake or on an inactive object only enabledSelf is stored. The enabledState test
    // below keeps a behaviour that is not active from being disabled again.
    if (value && awoken && object->activeInHierarchy()) GameObject::EnableBehaviour(*this);
    if (!value && enabledState) GameObject::DisableBehaviour(*this);
}

} // namespace Engine
