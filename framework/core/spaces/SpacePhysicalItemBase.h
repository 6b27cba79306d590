#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/core/entities/IBody.h"
#include "framework/core/events/SingleCallEvent.h"
#include "framework/core/jobs/JobInterfaces.h"
#include "framework/core/spaces/SpaceObject.h"

#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <utility>

namespace Korvane::Serialization {
class SpaceItemSerializer;
} // namespace Korvane::Serialization

namespace Korvane::Spaces {

/// A game entity with a place in its space and, usually, a body that shows it. The entity owns the
/// logical state; the space's linker job copies it onto the body every frame.
class SpacePhysicalItemBase : public GameEntity, public IBody, public virtual Jobs::ISubscriber {
public:
    /// A new SPI with the body name set.
    template <class SPI> static std::shared_ptr<SPI> New(std::string bodyName) {
        auto item = std::make_shared<SPI>();
        item->bodyName(std::move(bodyName));
        return item;
    }

    /// The current body, or none; it keeps referring to a killed body until the item is killed.
    std::shared_ptr<SpaceObject> body;
    /// Raised once per handler when a body is set.
    SingleCallEvent<std::shared_ptr<SpaceObject>> onSetBody;

    /// SpaceObject in the base; subclasses name their own body component class.
    std::type_index BodyType() const override { return std::type_index(typeid(SpaceObject)); }
    /// The body's template name; empty means no body.
    const std::string& bodyName() const override { return templateName; }
    /// Sets the body's template name.
    void bodyName(std::string value) override { templateName = std::move(value); }
    /// The body's scale factor.
    virtual float size() const;
    /// Sets the scale factor and the body's local scale.
    virtual void size(float value);
    /// Visibility as set by the visibility job.
    bool isVisible() const { return visibleState; }
    void isVisible(bool value) { visibleState = value; }
    /// The body's 2D collider, or none.
    std::shared_ptr<Engine::Collider2D> collider2D();
    /// The body's 2D rigid body, or none.
    std::shared_ptr<Engine::Rigidbody2D> rigidbody2D();

    /// Runs after a body was set; nothing in the base.
    virtual void OnSetBody() {}
    /// Emits the body named bodyName into the item's context, under the space's root.
    virtual std::shared_ptr<SpaceObject> EmitBody();
    /// Stores the body and tells the item and the body's handlers.
    void SetBody(std::shared_ptr<SpaceObject> value);
    /// Places a transform as the item's body: the base sets its scale.
    virtual void ApplyTransform(Engine::Transform& transform);
    /// Places the body; requires one.
    void ApplyTransform();
    /// The visible half-extent; size in the base.
    virtual float GetVisibleSize() const { return size(); }
    /// Counts the item as visible.
    virtual void OnVisible() { visibleState = true; }
    /// Counts the item as invisible.
    virtual void OnInvisible() { visibleState = false; }

    /// Activates the body and re-applies the visibility state.
    void OnEnable() override;
    /// Deactivates the body.
    void OnDisable() override;
    /// Ends the body's life and forgets it.
    void OnKill() override;
    /// The entity's joining, then the body, then every job of the space that accepts the item.
    void OnAddToSpace(const std::shared_ptr<Space>& target) override;
    /// Raises onRemoveFromSpace, the entity's leaving, then kills the body.
    void OnRemoveFromSpace(const std::shared_ptr<Space>& target) override;

protected:
    /// Only subclasses are items.
    SpacePhysicalItemBase() = default;
    /// Guards the logical state; re-entrant, held while change events run.
    mutable std::recursive_mutex locker;
    /// Reads one logical field under the lock.
    template <class T> T Locked(const T& field) const {
        std::lock_guard guard(locker);
        return field;
    }
    /// Stores one logical field under the lock, without a change event.
    template <class T> void Store(T& field, T value) {
        std::lock_guard guard(locker);
        field = std::move(value);
    }

private:
    // Reading fills the stored values directly: no change event, no body update.
    friend class Serialization::SpaceItemSerializer;
    bool BodyExists() const;

    float sizeValue = 1;
    std::string templateName;
    std::shared_ptr<Engine::Collider2D> colliderCache;
    std::shared_ptr<Engine::Rigidbody2D> rigidbodyCache;
    bool visibleState = true;
};

} // namespace Korvane::Spaces
