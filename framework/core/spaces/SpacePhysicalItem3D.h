#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/core/events/Event.h"
#include "framework/core/spaces/SpacePhysicalItemBase.h"

#include <memory>

namespace Korvane::Serialization {
class SpaceItemSerializer;
} // namespace Korvane::Serialization

namespace Korvane::Spaces {

/// A space item in three dimensions: position, velocity and rotation.
class SpacePhysicalItem3D : public SpacePhysicalItemBase {
public:
    /// Raised with the item on every position assignment, while its lock is held.
    Event<std::shared_ptr<SpacePhysicalItem3D>> onChangePosition;

    /// The logical position.
    virtual Engine::Vector3 position() const;
    /// Stores the position and raises onChangePosition, also for the same value.
    virtual void position(Engine::Vector3 value);
    /// Units per second of space time.
    virtual Engine::Vector3 velocity() const;
    /// Sets the velocity.
    virtual void velocity(Engine::Vector3 value);
    /// The logical rotation; the identity at first.
    virtual Engine::Quaternion rotation() const;
    /// Sets the rotation.
    virtual void rotation(Engine::Quaternion value);

    /// The base placement, then the world position and rotation.
    void ApplyTransform(Engine::Transform& transform) override;
    using SpacePhysicalItemBase::ApplyTransform;

private:
    // Reading fills the stored values directly: no change event, no body update.
    friend class Serialization::SpaceItemSerializer;
    Engine::Vector3 positionValue;
    Engine::Vector3 velocityValue;
    Engine::Quaternion rotationValue = Engine::Quaternion::identity();
};

} // namespace Korvane::Spaces
