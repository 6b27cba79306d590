/*
 * Builds scene objects, switches them on and off, attaches components and tears objects down. An
 * activation change goes from SetActive through RaiseActivation, which awakens components, enables
 * or disables behaviours and then descends to the children. Component callbacks run inside Guarded
 * and can change the very object being worked on, so flags are set before a callback and destroyed
 * is tested again after it. Destroy only marks and queues with Scene, while DestroyImmediate does
 * the teardown on the spot.
 */
#include "engine/scene/GameObject.h"

#include "engine/platform/Debug.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

// Counts up from 1, so the first object gets 1 and the second 2. The atomic increment keeps
// numbers distinct even across threads.
std::uint64_t NextInstanceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

GameObject::GameObject(Key, std::string name) : objectName(std::move(name)), instanceId(NextInstanceId()) {}

GameObject::~GameObject() = default;

// Attaches the transform by hand, because AddComponent refuses transforms, and puts it first in
// the component list.
std::shared_ptr<GameObject> GameObject::Make(std::string name, std::shared_ptr<Transform> transform) {
    Scene::EnsureHooked();
    auto object = std::make_shared<GameObject>(Key{}, std::move(name));
    transform->owner = object;
    // Marked as awoken so that Awaken passes over it.
    transform->awoken = true;
    // Copied here because the next line moves the pointer away.
    object->objectTransform = transform;
    object->components.push_back(std::move(transform));
    Scene::Roots().push_back(object);
    return object;
}

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
    return Make(std::move(name), std::make_shared<Transform>());
}

std::shared_ptr<GameObject> GameObject::CreateWithRectTransform(std::string name) {
    return Make(std::move(name), std::make_shared<RectTransform>());
}

// None for a root, and for a destroyed object whose transform has been released.
std::shared_ptr<const GameObject> GameObject::Parent() const {
    if (!objectTransform) return nullptr;
    const auto parent = objectTransform->parent();
    return parent ? parent->gameObject() : nullptr;
}

bool GameObject::activeInHierarchy() const {
    if (destroyed || !active) return false;
    for (auto parent = Parent(); parent; parent = parent->Parent())
        if (!parent->active) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (destroyed || active == value) return;
    // Compares the state in the hierarchy, not the switch: under an inactive parent the switch
    // flips but both results are false, so no callbacks are raised.
    const bool wasActive = activeInHierarchy();
    active = value;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) RaiseActivation(nowActive);
}

void GameObject::Awaken(Component& component) {
    if (component.awoken) return;
    // Set before the call, so an Awake that leads back here does not run twice.
    component.awoken = true;
    Guarded([&] { component.Awake(); });
}

// enabledState records that the behaviour was enabled here, apart from the enabledSelf switch, so
// repeated calls raise OnEnable once.
void GameObject::EnableBehaviour(Behaviour& behaviour) {
    if (behaviour.enabledState) return;
    behaviour.enabledState = true;
    // Registered before OnEnable: if that callback disables the behaviour, DisableBehaviour can
    // take it off the list again. The other order would leave a disabled behaviour registered.
    if (behaviour.receivesUpdates)
        Scene::AddUpdating(std::static_pointer_cast<Behaviour>(behaviour.shared_from_this()));
    Guarded([&] { behaviour.OnEnable(); });
}

void GameObject::DisableBehaviour(Behaviour& behaviour) {
    if (!behaviour.enabledState) return;
    behaviour.enabledState = false;
    Scene::RemoveUpdating(behaviour);
    Guarded([&] { behaviour.OnDisable(); });
}

void GameObject::RaiseActivation(bool nowActive) {
    // The object itself has just changed; below it only objects that are active themselves follow.
    const auto self = shared_from_this();
    // A copy, since callbacks may add or remove components and so invalidate iteration over the
    // live list. It also keeps removed components alive until the loop ends.
    const std::vector<std::shared_ptr<Component>> snapshot = components;
    for (const auto& component : snapshot) {
        if (component->destroyed || destroyed) continue;
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (nowActive) {
            Awaken(*component);
            // Tested again because Awake may have switched off the behaviour or its object, or
            // destroyed the component.
            if (behaviour && behaviour->enabledSelf && !component->destroyed && activeInHierarchy())
                EnableBehaviour(*behaviour);
        } else if (behaviour) {
            DisableBehaviour(*behaviour);
        }
    }
    // A callback above may have destroyed the object, which releases its transform.
    if (!objectTransform) return;
    const std::vector<std::shared_ptr<GameObject>> childSnapshot = objectTransform->children;
    for (const auto& child : childSnapshot)
        if (child->active && !child->destroyed) child->RaiseActivation(nowActive);
}

void GameObject::AddComponent(const std::shared_ptr<Component>& component) {
    if (!component) return;
    if (destroyed) {
        Debug::LogError("Cannot add a component to a destroyed object");
        return;
    }
    if (!component->owner.expired() || component->destroyed) {
        Debug::LogError("The component is attached to an object already");
        return;
    }
    if (std::dynamic_pointer_cast<Transform>(component)) {
        Debug::LogError("An object has exactly one transform");
        return;
    }
    component->owner = shared_from_this();
    components.push_back(component);
    // On an inactive object Awake and OnEnable wait until RaiseActivation(true) reaches it.
    if (!activeInHierarchy()) return;
    Awaken(*component);
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour && behaviour->enabledSelf && !component->destroyed && activeInHierarchy())
        EnableBehaviour(*behaviour);
}

// Lists each parent before its children, depth first.
void GameObject::CollectSubtree(const std::shared_ptr<GameObject>& object,
                                std::vector<std::shared_ptr<GameObject>>& into) {
    into.push_back(object);
    if (!object->objectTransform) return;
    for (const auto& child : object->objectTransform->children) CollectSubtree(child, into);
}

void GameObject::Destroy(const std::shared_ptr<GameObject>& object) {
    if (!Engine::IsAlive(object) || object->pendingDestroy) return;
    // Makes a second request do nothing. destroyed stays false, so the object still counts as
    // alive while it is queued.
    object->pendingDestroy = true;
    Scene::QueueDestroy(object);
}

void GameObject::Destroy(const std::shared_ptr<Component>& component) {
    if (!component || component->destroyed || component->pendingDestroy) return;
    if (std::dynamic_pointer_cast<Transform>(component)) {
        Debug::LogError("A transform cannot be removed from its object; destroy the object instead");
        return;
    }
    component->pendingDestroy = true;
    Scene::QueueDestroy(component);
}

void GameObject::DestroyImmediate(const std::shared_ptr<GameObject>& object) {
    if (!Engine::IsAlive(object)) return;
    // Behaviours are disabled while the object is still alive, so OnDisable comes before
    // OnDestroy.
    if (object->activeInHierarchy()) object->RaiseActivation(false);
    // An OnDisable callback may have destroyed the object already.
    if (object->destroyed) return;
    std::vector<std::shared_ptr<GameObject>> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked before the first OnDestroy, so callbacks see every member as
    // gone and a nested DestroyImmediate on a member returns at once.
    for (const auto& member : subtree) member->destroyed = true;
    for (const auto& member : subtree)
        for (const auto& component : member->components) {
            component->destroyed = true;
            // Components that were never awoken get no OnDestroy. The transform is left out
            // because Make set its flag without calling Awake.
            if (component->awoken && component.get() != member->objectTransform.get())
                Guarded([&] { component->OnDestroy(); });
        }
    // Has to come before the loop below, which releases objectTransform.
    auto& siblings = object->objectTransform->Siblings();
    std::erase(siblings, object);
    // Emptying the lists breaks every ownership cycle through components that refer to each other.
    for (const auto& member : subtree) {
        member->objectTransform->children.clear();
        member->components.clear();
        member->objectTransform.reset();
    }
}

void GameObject::DestroyImmediate(const std::shared_ptr<Component>& component) {
    if (!component || component->destroyed) return;
    if (std::dynamic_pointer_cast<Transform>(component)) {
        Debug::LogError("A transform cannot be removed from its object; destroy the object instead");
        return;
    }
    const auto object = component->gameObject();
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) DisableBehaviour(*behaviour);
    // OnDisable may have removed this same component, and OnDestroy must not run twice.
    if (component->destroyed) return;
    component->destroyed = true;
    if (component->awoken) Guarded([&] { component->OnDestroy(); });
    if (object) std::erase(object->components, component);
}

} // namespace Engine
