#pragma once

#include "engine/math/Vector.h"
#include "framework/core/events/Event.h"
#include "framework/core/spaces/SpacePhysicalItemBase.h"

#include <memory>

namespace Korvane::Serialization {
class SpaceItemSerializer;
} // namespace Korvane::Serialization

namespace Korvane::Spaces {

/// A space item in the plane: position, velocity in units per second of space time, and direction
/// in degrees about the view axis.
class SpacePhysicalItem : public SpacePhysicalItemBase {
public:
    /// Raised with the item when its position changes, while its lock is held.
    Event<std::shared_ptr<SpacePhysicalItem>> onChangePosition;

    /// The logical position in world units; read on the main thread, where items live, without the lock.
    virtual Engine::Vector2 position() const;
    /// Stores a position that differs by more than the engine's tolerance and raises onChangePosition.
    virtual void position(Engine::Vector2 value);
    /// Units per second of space time.
    virtual Engine::Vector2 velocity() const;
    /// Sets the velocity.
    virtual void velocity(Engine::Vector2 value);
    /// Degrees about the view axis.
    virtual float direction() const;
    /// Sets the direction.
    virtual void direction(float value);

    /// The base placement, then the world position (x, y, 0) and the rotation about the view axis.
    void ApplyTransform(Engine::Transform& transform) override;
    using SpacePhysicalItemBase::ApplyTransform;

private:
    // Reading fills the stored values directly: no change event, no body update.
    friend class Serialization::SpaceItemSerializer;
    Engine::Vector2 positionValue;
    Engine::Vector2 velocityValue;
    float directionValue = 0;
};

} // namespace Korvane::Spaces
