#pragma once

#include "framework/core/extensions/Sequence.h"

#include <cstdint>

namespace Korvane::Extensions {

/// The integer range iterator.
class Enumerator {
public:
    /// Lazily start, start + step, ... while not greater than end; nothing when start > end.
    /// A step of 0 or less would never end and is refused with std::invalid_argument.
    static Sequence<std::int32_t> For(std::int32_t start, std::int32_t end, std::int32_t step);
};

} // namespace Korvane::Extensions
