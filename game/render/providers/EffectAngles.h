#pragma once

#include "engine/math/Vector.h"

namespace Korvane::Effects {

/// Angle arithmetic of the flights, in degrees.
class EffectAngles {
public:
    /// The shortest signed turn from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// current turned towards target the shortest way by at most maxDelta; target once it is that close.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// The unit vector of the angle.
    static Engine::Vector2 Direction(float degrees);
    /// The angle of the vector from the right axis, in [0, 360).
    static float Angle(Engine::Vector2 vector);
};

} // namespace Korvane::Effects
