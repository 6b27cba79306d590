/*
 * Copies a transform's local placement into plain values and writes it back later, to the same
 * transform or another.
 */
#include "game/board/animation/TransformData.h"

#include "engine/scene/Transform.h"

namespace KMatchThree::Core {

void TransformData::ApplyFrom(const Engine::Transform* transform) {
    // Null keeps the values already held, which in a new record are the identity.
    if (!transform) return;
    LocalRotation = transform->localRotation();
    LocalPosition = transform->localPosition();
    LocalScale = transform->localScale();
}

void TransformData::ApplyTo(Engine::Transform& transform) const {
    transform.SetLocalRotation(LocalRotation);
    transform.SetLocalPosition(LocalPosition);
    transform.SetLocalScale(LocalScale);
}

} // namespace KMatchThree::Core
