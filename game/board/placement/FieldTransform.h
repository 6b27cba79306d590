#pragma once

#include "engine/math/Vector.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace KMatchThree::Core {

/// Where the board's root stands and how large it is drawn: a world position and a uniform scale.
struct FieldTransform {
    /// The root's world position (x, y).
    Engine::Vector2 position{};
    /// The root's uniform local scale.
    float scale = 0;

    /// Sets the transform's position to (x, y, 0) and its local scale to (scale, scale, 1).
    void Apply(Engine::Transform& transform) const;
};

} // namespace KMatchThree::Core
