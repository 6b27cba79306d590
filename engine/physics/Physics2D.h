#pragma once

#include "engine/math/Vector.h"

#include <memory>

namespace Engine {

class Collider2D;

/// One hit of a 2D ray.
struct RaycastHit2D {
    std::shared_ptr<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
};

/// When the 2D world steps by itself.
enum class SimulationMode2D { FixedUpdate = 0, Update = 1, Script = 2 };

/// The 2D physics world (rigid bodies and colliders over Box2D).
class Physics2D {
public:
    /// Gravity in units per second squared.
    static Vector2 gravity();
    static void SetGravity(Vector2 value);
    /// FixedUpdate steps once per fixed step, Update once per frame; Script only when Simulate is called.
    static SimulationMode2D simulationMode();
    static void SetSimulationMode(SimulationMode2D value);
    /// Steps the world by seconds: moved transforms go to their bodies, bodies back to their
    /// transforms, and contact callbacks follow. A step of 0 or less does nothing and gives false.
    static bool Simulate(float seconds);
    /// Makes two colliders pass through each other (or collide again); their touching contact ends.
    static void IgnoreCollision(const std::shared_ptr<Collider2D>& a, const std::shared_ptr<Collider2D>& b,
                                bool ignore = true);
    /// Whether the two colliders pass through each other.
    static bool GetIgnoreCollision(const std::shared_ptr<Collider2D>& a, const std::shared_ptr<Collider2D>& b);
    /// The first collider whose shape holds the point, or none.
    static std::shared_ptr<Collider2D> OverlapPoint(Vector2 point);
    /// An empty world with default settings (for tests).
    static void Reset();
};

} // namespace Engine
