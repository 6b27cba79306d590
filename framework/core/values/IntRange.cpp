/*
 * Implements an integer interval whose public fields can end up in either order. Min and Max sort
 * them at each call, and the range tests rest on that, while Lerp and ToString use the fields as
 * stored. Parse builds through the sorting constructor, so the text of a reversed range reads back
 * ordered.
 */
#include "framework/core/values/IntRange.h"

#include "framework/core/diagnostics/Exceptions.h"
#include "framework/core/extensions/TextParsing.h"
#include "framework/core/values/KMath.h"

namespace Korvane::Utilities {
namespace {

std::int32_t WrapDistance(std::int32_t from, std::int32_t to) {
    return KMath::Abs(static_cast<std::int32_t>(static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from)));
}

} // namespace

void IntRange::Set(std::int32_t first, std::int32_t second) {
    min = KMath::Min(first, second);
    max = KMath::Max(first, second);
}

std::int32_t IntRange::Min() const { return KMath::Min(min, max); }
std::int32_t IntRange::Max() const { return KMath::Max(min, max); }
std::int32_t IntRange::Interval() const { return WrapDistance(min, max); }
// Both ends count, so (3;7) has an interval of 4 and a count of 5.
std::int32_t IntRange::Count() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Interval()) + 1u); }

// The reverse tests catch a range that lies wholly inside the other.
bool IntRange::Overlaps(const IntRange& other) const {
    return IsInRange(other.min) || IsInRange(other.max) || other.IsInRange(min) || other.IsInRange(max);
}

// Bounds beyond 2^24 in size may be rounded when they become floats, so even t = 0 can miss min
// slightly there.
std::int32_t IntRange::Lerp(float t) const {
    const float from = static_cast<float>(min);
    const float to = static_cast<float>(max);
    return KMath::RoundToInt(from + (to - from) * KMath::Clamp01(t));
}

std::string IntRange::ToString() const { return "(" + std::to_string(min) + ";" + std::to_string(max) + ")"; }

IntRange IntRange::Parse(std::string_view text) {
    std::string_view first;
    std::string_view second;
    if (TextParsing::FindPair(text, &TextParsing::Cursor::TakeInteger, first, second))
        return IntRange(TextParsing::ToInt32(first), TextParsing::ToInt32(second));
    throw FormatException("Can't to parse \"" + std::string(text) +
                          "\" to IntRange format. It must have next format: (int;int)");
}

} // namespace Korvane::Utilities
