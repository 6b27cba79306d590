#pragma once

#include <cstdint>

namespace Korvane {

/// The advert kinds, as flags: a network's mask may hold several.
enum class AdType : std::int32_t { Interstitial = 2, Rewarded = 4 };

/// Every kind at once: what a new network serves.
constexpr AdType allAdTypes = static_cast<AdType>(-1);

/// Whether the two sets of kinds share a kind.
constexpr bool Overlaps(AdType left, AdType right) {
    return (static_cast<std::int32_t>(left) & static_cast<std::int32_t>(right)) != 0;
}

/// Whether every kind of part is in whole.
constexpr bool Contains(AdType whole, AdType part) {
    return (static_cast<std::int32_t>(whole) & static_cast<std::int32_t>(part)) == static_cast<std::int32_t>(part);
}

/// The platforms an advert unit belongs to; this build always runs as Android.
enum class AdPlatform : std::int32_t { Android = 1, iOS = 2 };

/// "Interstitial", "Rewarded", or the number for any other value.
const char* AdTypeName(AdType type);

} // namespace Korvane
