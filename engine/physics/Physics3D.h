#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// One hit of a 3D ray.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// The 3D physics world. The game has no 3D bodies, so the world is empty: it keeps its
/// automatic-simulation switch and counts manual steps, and stepping moves nothing.
class Physics3D {
public:
    /// Whether the world steps by itself (true by default).
    static bool autoSimulation();
    static void SetAutoSimulation(bool value);
    /// A manual step; with no bodies nothing moves. Steps of 0 or less are not counted.
    static void Simulate(float seconds);
    /// Number of manual steps taken.
    static long long simulatedSteps();
    /// Back to the defaults (for tests).
    static void Reset();
};

} // namespace Engine
