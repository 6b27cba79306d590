/*
 * Turns a progress t into an eased progress. Evaluate picks the curve by its enum value; the
 * curves hold no state and can also be called directly. The polynomial curves do not clamp t, so a
 * t beyond 1 gets whatever the formula gives there.
 */
#include "framework/core/values/EasingFunctions.h"

#include "framework/core/values/KMath.h"

#include <cmath>

namespace Korvane::Utilities {
namespace {

constexpr float twoPi = 6.2831855f;

float PowerOfTwo(float exponent) { return std::pow(2.0f, exponent); }

} // namespace

float EasingFunctions::Evaluate(Easing type, float t) {
    switch (type) {
    case Easing::InQuad:
        return InQuad(t);
    case Easing::OutQuad:
        return OutQuad(t);
    case Easing::InOutQuad:
        return InOutQuad(t);
    case Easing::InCubic:
        return InCubic(t);
    case Easing::OutCubic:
        return OutCubic(t);
    case Easing::InOutCubic:
        return InOutCubic(t);
    case Easing::InQuart:
        return InQuart(t);
    case Easing::OutQuart:
        return OutQuart(t);
    case Easing::InOutQuart:
        return InOutQuart(t);
    case Easing::InQuint:
        return InQuint(t);
    case Easing::OutQuint:
        return OutQuint(t);
    case Easing::InOutQuint:
        return InOutQuint(t);
    case Easing::InElastic:
        return InElastic(t);
    case Easing::OutElastic:
        return OutElastic(t);
    case Easing::InOutElastic:
        return InOutElastic(t);
    default:
        return t;
    }
}

float EasingFunctions::InQuad(float t) { return t * t; }
float EasingFunctions::OutQuad(float t) { return (2 - t) * t; }
// The halves are 2t² and 4t - 2t² - 1, which meet at 0.5 when t = 0.5.
float EasingFunctions::InOutQuad(float t) { return t < 0.5f ? (t + t) * t : (4 - (t + t)) * t - 1; }
float EasingFunctions::InCubic(float t) { return t * t * t; }
float EasingFunctions::OutCubic(float t) {
    // s runs from -1 to 0, so its cube plus 1 rises from 0 to 1; t = 0.5 gives -0.125 + 1 = 0.875.
    const float s = t - 1;
    return s * (s * s) + 1;
}
float EasingFunctions::InOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    const float s = t - 1;
    // q is twice s, which makes the product below 4s³; t = 0.75 gives -0.0625 + 1 = 0.9375.
    const float q = 2 * t - 2;
    return q * (s * q) + 1;
}
float EasingFunctions::InQuart(float t) { return t * t * t * t; }
float EasingFunctions::OutQuart(float t) {
    const float s = t - 1;
    // An even power loses the sign of s, so it is subtracted from 1 where the cubic and quintic
    // curves add.
    return 1 - s * (s * (s * s));
}
float EasingFunctions::InOutQuart(float t) {
    if (t < 0.5f) return 8 * t * t * t * t;
    const float s = t - 1;
    return s * (s * (s * (s * -8))) + 1;
}
float EasingFunctions::InQuint(float t) { return t * t * t * t * t; }
float EasingFunctions::OutQuint(float t) {
    const float s = t - 1;
    return s * (s * (s * (s * s))) + 1;
}
float EasingFunctions::InOutQuint(float t) {
    if (t < 0.5f) return 16 * t * t * t * t * t;
    const float s = t - 1;
    return s * (s * (s * (s * (s * 16)))) + 1;
}
float EasingFunctions::InElastic(float t) {
    if (t == 0 || t == 1) return t;
    return -(PowerOfTwo(-10 * t) * std::sin(2 * ((t + 0.125f) * -twoPi)));
}
float EasingFunctions::OutElastic(float t) {
    // The exit at 1 makes the end exact: the wave still has an amplitude of 1/1024 there and would
    // give about 0.999.
    if (t == 0 || t == 1) return t;
    return PowerOfTwo(-10 * t) * std::sin(2 * ((t - 0.125f) * twoPi)) + 1;
}
float EasingFunctions::InOutElastic(float t) {
    if (t <= 0 || t >= 1) return KMath::Clamp01(t);
    // u runs from -1 to 1, and the swing is widest at the middle. Both branches come to 0.5 at u =
    // 0, so the curve has no jump there.
    const float u = 2 * t - 1;
    if (u < 0) return (PowerOfTwo(10 * u) * std::sin(((u + 0.225f) * twoPi) / 0.9f)) * 0.5f;
    return (PowerOfTwo(-10 * u) * std::sin(((u - 0.225f) * twoPi) / 0.9f)) * 0.5f + 1;
}

} // namespace Korvane::Utilities
