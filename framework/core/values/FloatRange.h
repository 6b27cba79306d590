#pragma once

#include <string>
#include <string_view>

namespace Korvane::Utilities {

/// An inclusive interval of 32-bit floats used in content data. The fields may hold the bounds in
/// either order; Min and Max always give the smaller and the greater.
class FloatRange {
public:
    /// One bound.
    float min = 0;
    /// The other bound.
    float max = 0;

    /// (0, 0).
    FloatRange() = default;
    /// (value, value).
    FloatRange(float value) : min(value), max(value) {}
    /// The two bounds, ordered.
    FloatRange(float min, float max) { Set(min, max); }

    /// Stores the two bounds, ordered.
    void Set(float first, float second);
    /// The smaller bound.
    float Min() const;
    /// The greater bound.
    float Max() const;
    /// abs(max - min).
    float Interval() const;
    /// True when Min <= value <= Max.
    bool IsInRange(float value) const { return Min() <= value && value <= Max(); }
    /// True when either range holds a bound of the other.
    bool Overlaps(const FloatRange& other) const;
    /// (max - min) x t + min, t clamped into [0, 1].
    float Lerp(float t) const;
    /// Where value lies between min and max (0 at min, 1 at max), not clamped; 0 when min equals max.
    float GetTime(float value) const;
    /// The value held between the stored min and max.
    float Clamp(float value) const;
    /// A copy.
    FloatRange GetClone() const { return *this; }
    /// "(min;max)" of the fields as stored, invariant, at most seven significant digits.
    std::string ToString() const;
    /// Reads the first "(a;b)" (separator ',', ';' or 'x'; signs, fractions and exponents allowed)
    /// found in the text; FormatException without one, OverflowException outside the float range.
    static FloatRange Parse(std::string_view text);
};

} // namespace Korvane::Utilities
