/*
 * Clamps, wraps, rounds and steps scalar values. Both Repeat overloads take off whole lengths and
 * then pass the remainder through Clamp, and rounding to a step reuses the plain RoundToInt.
 */
#include "framework/core/values/KMath.h"

namespace Korvane {

float KMath::Clamp(float value, float min, float max) {
    if (min > max) std::swap(min, max);
    // A value that is not a number fails both comparisons and comes back unchanged.
    if (value < min) return min;
    return value > max ? max : value;
}

std::int32_t KMath::Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
    if (min > max) std::swap(min, max);
    if (value < min) return min;
    return value > max ? max : value;
}

float KMath::Repeat(float value, float length) {
    const float whole = Floor(value / length);
    return Clamp(value - whole * length, 0.0f, length);
}

std::int32_t KMath::Repeat(std::int32_t value, std::int32_t length) {
    // Flooring instead of truncating wraps negative values upwards: -1 with length 8 gives whole
    // -1 and remainder 7.
    const auto whole = static_cast<std::int32_t>(std::floor(static_cast<float>(value) / static_cast<float>(length)));
    // Wrapping arithmetic: the remainder of values near the integer limits must not be undefined.
    const auto remainder = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(length) * static_cast<std::uint32_t>(whole));
    return Clamp(remainder, 0, length);
}

std::int32_t KMath::RoundToInt(float value) {
    const float down = std::floor(value);
    const float fraction = value - down;
    float rounded = down;
    if (fraction > 0.5f)
        rounded = down + 1;
    else if (fraction == 0.5f)
        rounded = std::fmod(down, 2.0f) == 0 ? down : down + 1;
    return static_cast<std::int32_t>(rounded);
}

std::int32_t KMath::RoundToInt(float value, std::int32_t step) {
    return step * RoundToInt(value / static_cast<float>(step));
}

float KMath::MoveTowards(float current, float target, float maxStep) {
    // Returning target itself prevents overshoot: from 0 to 10 by 3 the results are 3, 6, 9, 10.
    if (Abs(target - current) <= maxStep) return target;
    return current + Sign(target - current) * maxStep;
}

} // namespace Korvane
