#include "framework/core/spaces/SpacePhysicalItem.h"

#include "engine/math/Quaternion.h"

namespace Korvane::Spaces {
namespace {

// The engine's vector tolerance on the squared distance.
constexpr float positionTolerance = 1e-10f;

} // namespace

// Items live on the main thread with the routine cores that move them, so the hottest read of a level run takes no
// lock; nothing else reads or moves an item.
Engine::Vector2 SpacePhysicalItem::position() const { return positionValue; }

void SpacePhysicalItem::position(Engine::Vector2 value) {
    std::lock_guard guard(locker);
    if ((value - positionValue).sqrMagnitude() < positionTolerance) return;
    positionValue = value;
    // Most items are never listened to: they are not made to own themselves once more for nobody.
    if (onChangePosition.Empty()) return;
    onChangePosition.Invoke(std::static_pointer_cast<SpacePhysicalItem>(weak_from_this().lock()));
}

Engine::Vector2 SpacePhysicalItem::velocity() const { return Locked(velocityValue); }

void SpacePhysicalItem::velocity(Engine::Vector2 value) { Store(velocityValue, value); }

float SpacePhysicalItem::direction() const { return Locked(directionValue); }

void SpacePhysicalItem::direction(float value) { Store(directionValue, value); }

void SpacePhysicalItem::ApplyTransform(Engine::Transform& transform) {
    SpacePhysicalItemBase::ApplyTransform(transform);
    const Engine::Vector2 at = position();
    transform.SetPosition({at.x, at.y, 0});
    transform.SetRotation(Engine::Quaternion::Euler(0, 0, direction()));
}

} // namespace Korvane::Spaces
