#pragma once

#include <cstdint>

namespace KMatchThree::Core {

/// The shape flags of a match found at one slot.
enum class SolutionType : std::int32_t {
    None = 0,
    Horizontal = 2,
    Vertical = 4,
    /// Horizontal and Vertical together.
    Cross = 6,
    Square = 8,
    Cross_L = 16,
    Cross_T = 32,
    Lined_5 = 64,
};

/// The union of two flag sets.
constexpr SolutionType operator|(SolutionType a, SolutionType b) {
    return static_cast<SolutionType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
/// The common flags of two sets.
constexpr SolutionType operator&(SolutionType a, SolutionType b) {
    return static_cast<SolutionType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
/// Adds flags.
constexpr SolutionType& operator|=(SolutionType& a, SolutionType b) { return a = a | b; }
/// Whether every flag of the second set is in the first.
constexpr bool HasFlags(SolutionType set, SolutionType flags) { return (set & flags) == flags; }

} // namespace KMatchThree::Core
