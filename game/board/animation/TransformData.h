#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace KMatchThree::Core {

/// A saved local transform, so a body can be put back as it was.
class TransformData {
public:
    /// The identity placement.
    TransformData() = default;
    /// The transform's local placement (the identity for none).
    explicit TransformData(const Engine::Transform* transform) { ApplyFrom(transform); }

    Engine::Quaternion LocalRotation = Engine::Quaternion::identity();
    Engine::Vector3 LocalPosition{};
    Engine::Vector3 LocalScale{1, 1, 1};

    /// Copies the transform's local rotation, position and scale; nothing for none.
    void ApplyFrom(const Engine::Transform* transform);
    /// Sets the transform's local rotation, position and scale.
    void ApplyTo(Engine::Transform& transform) const;
};

} // namespace KMatchThree::Core
