#pragma once

#include <cstdint>

namespace Korvane::Utilities {

/// The easing curves of animations, each computed in 32-bit floats in a fixed operation order.
class EasingFunctions {
public:
    /// The curves.
    enum class Easing : std::int32_t {
        Linear = 0,
        InQuad = 1,
        OutQuad = 2,
        InOutQuad = 3,
        InCubic = 4,
        OutCubic = 5,
        InOutCubic = 6,
        InQuart = 7,
        OutQuart = 8,
        InOutQuart = 9,
        InQuint = 10,
        OutQuint = 11,
        InOutQuint = 12,
        InElastic = 13,
        OutElastic = 14,
        InOutElastic = 15,
    };

    /// The curve at t; Linear and unknown values give t.
    static float Evaluate(Easing type, float t);
    /// The curve at t.
    static float Ease(float t, Easing type) { return Evaluate(type, t); }

    /// t.
    static float Linear(float t) { return t; }
    /// Quadratic ease in.
    static float InQuad(float t);
    /// Quadratic ease out.
    static float OutQuad(float t);
    /// Quadratic ease in and out.
    static float InOutQuad(float t);
    /// Cubic ease in.
    static float InCubic(float t);
    /// Cubic ease out.
    static float OutCubic(float t);
    /// Cubic ease in and out.
    static float InOutCubic(float t);
    /// Quartic ease in.
    static float InQuart(float t);
    /// Quartic ease out.
    static float OutQuart(float t);
    /// Quartic ease in and out.
    static float InOutQuart(float t);
    /// Quintic ease in.
    static float InQuint(float t);
    /// Quintic ease out.
    static float OutQuint(float t);
    /// Quintic ease in and out.
    static float InOutQuint(float t);
    /// Elastic ease in.
    static float InElastic(float t);
    /// Elastic ease out.
    static float OutElastic(float t);
    /// Elastic ease in and out.
    static float InOutElastic(float t);
};

} // namespace Korvane::Utilities
