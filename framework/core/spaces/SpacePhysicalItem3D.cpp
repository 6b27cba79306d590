/*
 * Keeps a 3D item's position, velocity and rotation behind the base's lock, and places a body from
 * them on top of the base's scale.
 */
#include "framework/core/spaces/SpacePhysicalItem3D.h"

namespace Korvane::Spaces {

Engine::Vector3 SpacePhysicalItem3D::position() const { return Locked(positionValue); }

void SpacePhysicalItem3D::position(Engine::Vector3 value) {
    std::lock_guard guard(locker);
    positionValue = value;
    // There is no tolerance check as in the 2D item: with a step of 0 the linker job still assigns
    // position + velocity * 0 for a moving item, and listeners are called.
    onChangePosition.Invoke(std::static_pointer_cast<SpacePhysicalItem3D>(weak_from_this().lock()));
}

Engine::Vector3 SpacePhysicalItem3D::velocity() const { return Locked(velocityValue); }

void SpacePhysicalItem3D::velocity(Engine::Vector3 value) { Store(velocityValue, value); }

Engine::Quaternion SpacePhysicalItem3D::rotation() const { return Locked(rotationValue); }

void SpacePhysicalItem3D::rotation(Engine::Quaternion value) { Store(rotationValue, value); }

void SpacePhysicalItem3D::ApplyTransform(Engine::Transform& transform) {
    SpacePhysicalItemBase::ApplyTransform(transform);
    transform.SetPosition(position());
    transform.SetRotation(rotation());
}

} // namespace Korvane::Spaces
