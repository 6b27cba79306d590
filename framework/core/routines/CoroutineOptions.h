#pragma once

#include <cstdint>

namespace Korvane::Coroutines {

/// How a routine is scheduled. Every start in the system uses Default.
enum class CoroutineOptions : std::int32_t {
    Run = 1,        ///< plain scheduling marker
    Complete = 2,   ///< the whole logic, nested routines included, runs within the first step
    SkipFrames = 4, ///< stepped as a nested routine, it repeats until the shared 50 ms gate opens
    Immediate = 8,  ///< the first step is taken while the routine is created
    Default = 9     ///< Run | Immediate
};

/// Both sets of flags.
constexpr CoroutineOptions operator|(CoroutineOptions left, CoroutineOptions right) {
    return static_cast<CoroutineOptions>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

/// The flags common to both.
constexpr CoroutineOptions operator&(CoroutineOptions left, CoroutineOptions right) {
    return static_cast<CoroutineOptions>(static_cast<std::int32_t>(left) & static_cast<std::int32_t>(right));
}

/// True when every flag of `flag` is set in `options`.
constexpr bool HasFlag(CoroutineOptions options, CoroutineOptions flag) { return (options & flag) == flag; }

} // namespace Korvane::Coroutines
