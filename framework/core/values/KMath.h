#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Korvane {

/// Scalar math on 32-bit floats and integers with fixed rounding and tie rules, so that game rules
/// give the same results everywhere.
class KMath {
public:
    /// The square root.
    static float Sqrt(float value) { return std::sqrt(value); }
    /// The absolute value.
    static float Abs(float value) { return value < 0 ? -value : value; }
    /// The absolute value; the smallest integer stays itself instead of overflowing.
    static std::int32_t Abs(std::int32_t value) {
        return value < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
    }
    /// -1, 1, or 0 for zero and for a value that is not a number.
    static float Sign(float value) { return value < 0 ? -1.0f : (value > 0 ? 1.0f : 0.0f); }

    /// The value held between min and max; reversed bounds are exchanged first.
    static float Clamp(float value, float min, float max);
    /// The value held between min and max; reversed bounds are exchanged first.
    static std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max);
    /// The value, but never below min.
    static float ClampMin(float value, float min) { return value < min ? min : value; }
    /// The value, but never above max.
    static float ClampMax(float value, float max) { return value > max ? max : value; }
    /// The value, but never below min.
    static std::int32_t ClampMin(std::int32_t value, std::int32_t min) { return value < min ? min : value; }
    /// The value, but never above max.
    static std::int32_t ClampMax(std::int32_t value, std::int32_t max) { return value > max ? max : value; }
    /// The value held in [0, 1].
    static float Clamp01(float value) {
        if (value < 0) return 0;
        return value < 1 ? value : 1.0f;
    }
    /// (b - a) x time + a, time not clamped.
    static float Lerp(float a, float b, float time) { return (b - a) * time + a; }

    /// The value wrapped into the interval between 0 and length.
    static float Repeat(float value, float length);
    /// The non-negative remainder for a positive length.
    static std::int32_t Repeat(std::int32_t value, std::int32_t length);

    /// Rounded down to a whole number.
    static float Floor(float value) { return std::floor(value); }
    /// Rounded up to a whole number.
    static float Ceil(float value) { return std::ceil(value); }
    /// Rounded down, as an integer.
    static std::int32_t FloorToInt(float value) { return static_cast<std::int32_t>(std::floor(value)); }
    /// Rounded up, as an integer.
    static std::int32_t CeilToInt(float value) { return static_cast<std::int32_t>(std::ceil(value)); }
    /// The nearest integer; an exact half goes to the even neighbour.
    static std::int32_t RoundToInt(float value);
    /// The nearest multiple of step; an exact half goes to the even multiple.
    static std::int32_t RoundToInt(float value, std::int32_t step);
    /// One step of at most maxStep from current towards target.
    static float MoveTowards(float current, float target, float maxStep);

    /// Degrees to radians.
    static float DegToRad(float angle) { return angle * 0.01745329f; }
    /// The sine of an angle in degrees.
    static float SinDeg(float angle) { return SinRad(DegToRad(angle)); }
    /// The cosine of an angle in degrees.
    static float CosDeg(float angle) { return CosRad(DegToRad(angle)); }
    /// The sine, computed in double precision.
    static float SinRad(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
    /// The cosine, computed in double precision.
    static float CosRad(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }

    /// Three-way comparison giving -1, 0 or 1; for floats a value that is not a number is smaller than
    /// every number and equal to itself.
    template <class T> static int Compare(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            const bool aNan = std::isnan(a);
            const bool bNan = std::isnan(b);
            if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
            return a < b ? -1 : (b < a ? 1 : 0);
        } else {
            const auto order = a <=> b;
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        }
    }
    /// The greater value; on a tie the second argument.
    template <class T> static T Max(const T& a, const T& b) { return Compare(a, b) <= 0 ? b : a; }
    /// The smaller value; on a tie the second argument.
    template <class T> static T Min(const T& a, const T& b) { return Compare(a, b) < 0 ? a : b; }
    /// The greatest value; on a tie the earliest argument.
    template <class T> static T Max(const T& a, const T& b, const T& c) { return Best(1, a, b, c); }
    /// The greatest value; on a tie the earliest argument.
    template <class T> static T Max(const T& a, const T& b, const T& c, const T& d) { return Best(1, a, b, c, d); }
    /// The smallest value; on a tie the earliest argument.
    template <class T> static T Min(const T& a, const T& b, const T& c) { return Best(-1, a, b, c); }

private:
    template <class T, class... Rest> static T Best(int direction, const T& first, const Rest&... rest) {
        const T* best = &first;
        ((Compare(rest, *best) == direction ? (best = &rest, 0) : 0), ...);
        return *best;
    }
};

} // namespace Korvane
