#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Transform;

/// An object of the scene: a name, a tag, an active switch, a transform and components.
/// The scene owns root objects and every transform owns its children, so an object lives until it
/// is destroyed; holders that outlive it see IsAlive false.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    /// Creates an active root object with a plain transform.
    static std::shared_ptr<GameObject> Create(std::string name = "GameObject");
    /// Creates an active root object with a rectangle transform (a UI element).
    static std::shared_ptr<GameObject> CreateWithRectTransform(std::string name = "GameObject");

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    /// The object's name.
    const std::string& name() const { return objectName; }
    /// Renames the object.
    void SetName(std::string value) { objectName = std::move(value); }
    /// The object's tag ("Untagged" by default).
    const std::string& tag() const { return objectTag; }
    /// Sets the tag.
    void SetTag(std::string value) { objectTag = std::move(value); }
    /// True when the tag equals the text.
    bool CompareTag(const std::string& value) const { return objectTag == value; }
    /// A number unique to this object within the run.
    std::uint64_t GetInstanceID() const { return instanceId; }

    /// The object's own active switch.
    bool activeSelf() const { return active; }
    /// True when the object and all its ancestors are active (and it is not destroyed).
    bool activeInHierarchy() const;
    /// Switches the object on or off; components of the affected subtree get their callbacks.
    void SetActive(bool value);

    /// True until the object is destroyed.
    bool IsAlive() const { return !destroyed; }
    explicit operator bool() const { return !destroyed; }

    /// The transform (a RectTransform for UI elements); none once destroyed.
    std::shared_ptr<Transform> transform() const { return objectTransform; }

    /// Adds a new component of type C.
    template <class C> std::shared_ptr<C> AddComponent() {
        auto component = std::make_shared<C>();
        AddComponent(std::static_pointer_cast<Component>(component));
        return component;
    }
    /// Attaches a component made elsewhere (by a template factory); it must not be attached yet.
    void AddComponent(const std::shared_ptr<Component>& component);
    /// Every component, the transform first.
    const std::vector<std::shared_ptr<Component>>& GetAllComponents() const { return components; }

    /// The first component of type C, or none.
    template <class C> std::shared_ptr<C> GetComponent() const {
        for (const auto& component : components)
            if (auto typed = std::dynamic_pointer_cast<C>(component)) return typed;
        return nullptr;
    }
    /// Every component of type C, in order.
    template <class C> std::vector<std::shared_ptr<C>> GetComponents() const {
        std::vector<std::shared_ptr<C>> found;
        for (const auto& component : components)
            if (auto typed = std::dynamic_pointer_cast<C>(component)) found.push_back(std::move(typed));
        return found;
    }
    /// The first C on this object or its descendants, depth first; inactive objects only when asked.
    template <class C> std::shared_ptr<C> GetComponentInChildren(bool includeInactive = false) const {
        std::shared_ptr<C> found;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<C>();
            return !found;
        });
        return found;
    }
    /// Every C on this object and its descendants, depth first; inactive objects only when asked.
    template <class C> std::vector<std::shared_ptr<C>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<std::shared_ptr<C>> found;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            for (auto& component : object.GetComponents<C>()) found.push_back(std::move(component));
            return true;
        });
        return found;
    }
    /// The first C on this object or its ancestors, nearest first; inactive objects only when asked.
    template <class C> std::shared_ptr<C> GetComponentInParent(bool includeInactive = false) const {
        for (auto object = shared_from_this(); object; object = object->Parent())
            if (includeInactive || object->activeInHierarchy())
                if (auto found = object->GetComponent<C>()) return found;
        return nullptr;
    }

    /// Destroys the object and its subtree at the end of the frame.
    static void Destroy(const std::shared_ptr<GameObject>& object);
    /// Removes a component at the end of the frame (a transform cannot be removed).
    static void Destroy(const std::shared_ptr<Component>& component);
    /// Destroys the object and its subtree at once.
    static void DestroyImmediate(const std::shared_ptr<GameObject>& object);
    /// Removes a component at once (a transform cannot be removed).
    static void DestroyImmediate(const std::shared_ptr<Component>& component);

private:
    friend class Transform;
    friend class Scene;
    friend class Behaviour;
    struct Key {};

public:
    /// Use Create: objects always start in the scene.
    GameObject(Key, std::string name);

private:
    static std::shared_ptr<GameObject> Make(std::string name, std::shared_ptr<Transform> transform);
    std::shared_ptr<const GameObject> Parent() const;
    /// Visits the object and its descendants while the visitor returns true.
    template <class Visitor> bool VisitSubtree(bool includeInactive, Visitor&& visitor) const;
    template <class Visitor> bool VisitTree(bool includeInactive, Visitor& visitor) const;
    void Awaken(Component& component);
    static void EnableBehaviour(Behaviour& behaviour);
    static void DisableBehaviour(Behaviour& behaviour);
    static void CollectSubtree(const std::shared_ptr<GameObject>& object,
                               std::vector<std::shared_ptr<GameObject>>& into);
    void RaiseActivation(bool nowActive);
    void RaiseDestroy();

    std::string objectName;
    std::string objectTag = "Untagged";
    std::uint64_t instanceId;
    bool active = true;
    bool destroyed = false;
    bool pendingDestroy = false;
    std::shared_ptr<Transform> objectTransform;
    std::vector<std::shared_ptr<Component>> components;
};

/// True when the pointer holds an object that was not destroyed.
template <class T> bool IsAlive(const std::shared_ptr<T>& object) { return object && object->IsAlive(); }

template <class C> std::shared_ptr<C> Component::GetComponent() const {
    const auto object = gameObject();
    return object ? object->GetComponent<C>() : nullptr;
}

} // namespace Engine

#include "engine/scene/Transform.h"

namespace Engine {

template <class Visitor> bool GameObject::VisitSubtree(bool includeInactive, Visitor&& visitor) const {
    if (destroyed || (!includeInactive && !activeInHierarchy())) return true;
    return VisitTree(includeInactive, visitor);
}

template <class Visitor> bool GameObject::VisitTree(bool includeInactive, Visitor& visitor) const {
    if (destroyed || (!includeInactive && !active)) return true;
    if (!visitor(*this)) return false;
    for (const auto& child : objectTransform->Children())
        if (!child->VisitTree(includeInactive, visitor)) return false;
    return true;
}

} // namespace Engine
