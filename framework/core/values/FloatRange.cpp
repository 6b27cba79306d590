/*
 * Implements a float interval that accepts its bounds in either order. Set sorts what it receives,
 * but the fields are public and can be reversed later, so Min, Max and the tests built on them
 * sort again. Lerp, GetTime and Clamp follow the stored order instead.
 */
#include "framework/core/values/FloatRange.h"

#include "framework/core/diagnostics/Exceptions.h"
#include "framework/core/extensions/TextFormat.h"
#include "framework/core/extensions/TextParsing.h"
#include "framework/core/values/KMath.h"

namespace Korvane::Utilities {

void FloatRange::Set(float first, float second) {
    min = KMath::Min(first, second);
    max = KMath::Max(first, second);
}

float FloatRange::Min() const { return KMath::Min(min, max); }
float FloatRange::Max() const { return KMath::Max(min, max); }
float FloatRange::Interval() const { return KMath::Abs(max - min); }

// Both directions are needed: (3;5) holds neither bound of (0;10), yet its own 3 lies inside that
// range.
bool FloatRange::Overlaps(const FloatRange& other) const {
    return IsInRange(other.min) || IsInRange(other.max) || other.IsInRange(min) || other.IsInRange(max);
}

// Reversed fields run backwards: (10;4) at t = 0.25 gives -6 x 0.25 + 10 = 8.5.
float FloatRange::Lerp(float t) const { return (max - min) * KMath::Clamp01(t) + min; }

float FloatRange::GetTime(float value) const {
    // Keeps a range of a single value from dividing by zero.
    if (min == max) return 0;
    return (value - min) / (max - min);
}

float FloatRange::Clamp(float value) const {
    if (value < min) return min;
    return value > max ? max : value;
}

std::string FloatRange::ToString() const {
    using Extensions::TextFormat;
    return "(" + TextFormat::ToText(min) + ";" + TextFormat::ToText(max) + ")";
}

FloatRange FloatRange::Parse(std::string_view text) {
    std::string_view first;
    std::string_view second;
    if (TextParsing::FindPair(text, &TextParsing::Cursor::TakeDecimal, first, second))
        return FloatRange(TextParsing::ToFloat(first), TextParsing::ToFloat(second));
    throw FormatException("Can't to parse \"" + std::string(text) +
                          "\" to FloatRange format. It must have next format: (float;float)");
}

} // namespace Korvane::Utilities
