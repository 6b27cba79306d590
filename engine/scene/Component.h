#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Transform;
class FieldValues;

/// A part of a game object: its behaviour, look or physics. Owned by its game object.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object this component is attached to; none once it was destroyed.
    std::shared_ptr<GameObject> gameObject() const { return owner.lock(); }
    /// The transform of the object; none once it was destroyed.
    std::shared_ptr<Transform> transform() const;
    /// True while the component and its object exist (not destroyed).
    bool IsAlive() const;
    /// The object's tag, empty once destroyed.
    std::string tag() const;
    /// True when the object's tag equals the text.
    bool CompareTag(const std::string& value) const { return tag() == value; }

    /// Reads the values a template gives this component; unknown keys are ignored.
    virtual void SetFields(const FieldValues& fields);

    /// The first component of type C on the same object, or none.
    template <class C> std::shared_ptr<C> GetComponent() const;

protected:
    /// Called once, when the object is first active in the hierarchy with this component on it.
    virtual void Awake() {}
    /// Called when the component is destroyed, if it was awoken.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Behaviour;
    std::weak_ptr<GameObject> owner;
    bool awoken = false;
    bool destroyed = false;
    bool pendingDestroy = false;
};

/// A component that can be enabled and disabled, with the engine's per-frame callbacks.
class Behaviour : public Component {
public:
    /// receivesUpdates false keeps the behaviour out of the per-frame update and late-update lists.
    explicit Behaviour(bool receivesUpdates = true) : receivesUpdates(receivesUpdates) {}

    /// Whether the behaviour itself is switched on.
    bool enabled() const { return enabledSelf; }
    /// Switches the behaviour on or off; OnEnable and OnDisable follow when its object is active.
    void SetEnabled(bool value);
    /// True when enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const { return enabledState; }

protected:
    /// Called each time the behaviour becomes enabled and active.
    virtual void OnEnable() {}
    /// Called each time the behaviour stops being enabled and active.
    virtual void OnDisable() {}
    /// Called once, before the first update of the behaviour.
    virtual void Start() {}
    /// Called once per frame in the update phase.
    virtual void Update() {}
    /// Called once per frame in the late-update phase.
    virtual void LateUpdate() {}

private:
    friend class GameObject;
    friend class Scene;
    bool enabledSelf = true;
    bool enabledState = false;
    bool started = false;
    bool receivesUpdates;
    std::size_t updateSlot = static_cast<std::size_t>(-1);
};

} // namespace Engine
