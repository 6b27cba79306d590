#pragma once

#include "engine/math/Vector.h"
#include "framework/core/values/FloatRange.h"

namespace Korvane::Utilities {

/// Accumulates the smallest and greatest of a run of floats.
class BoundDetector {
public:
    /// The smallest value so far.
    float min = 0;
    /// The greatest value so far.
    float max = 0;
    /// False until the first Clear or Set.
    bool initialized = false;

    /// Starts over: min the largest float, max its negative.
    void Clear();
    /// Widens the bounds to hold the value (the first Set clears first).
    void Set(float point);
    /// The bounds as a range.
    FloatRange GetBound() const { return FloatRange(min, max); }
};

/// Accumulates the bounds of a run of 2D points and rectangles.
class BoundDetector2D {
public:
    /// The smallest corner so far.
    Engine::Vector2 min;
    /// The greatest corner so far.
    Engine::Vector2 max;
    /// False until the first Clear or Set.
    bool initialized = false;

    /// Starts over: min the largest float in each component, max its negative.
    void Clear();
    /// Widens the bounds to hold the point (the first Set clears first).
    void Set(Engine::Vector2 point);
    /// Widens the bounds to hold the rectangle (the first Set clears first).
    void Set(const Engine::Rect& rect);
    /// The bounds as a rectangle.
    Engine::Rect GetBound() const { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

} // namespace Korvane::Utilities
