#pragma once

#include "engine/math/Vector.h"

namespace Korvane {

/// Motion helpers on 2D vectors.
class EngineMath {
public:
    /// Both components made non-negative.
    static Engine::Vector2 Abs(Engine::Vector2 vector);
    /// One step of at most maxStep from current towards target; the target itself when it is that close.
    static Engine::Vector2 MoveTowards(Engine::Vector2 current, Engine::Vector2 target, float maxStep);
    /// Walks towards a waypoint with a length budget: the budget shrinks by the way walked, and the
    /// waypoint is reached only when the budget covers it.
    static Engine::Vector2 MoveByPath(Engine::Vector2 current, Engine::Vector2 waypoint, float& lengthReserve);
};

} // namespace Korvane
