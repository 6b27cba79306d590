#include "framework/core/extensions/ExtensionsEnumerator.h"

#include <stdexcept>

namespace Korvane::Extensions {

Sequence<std::int32_t> Enumerator::For(std::int32_t start, std::int32_t end, std::int32_t step) {
    if (step <= 0) throw std::invalid_argument("step must be positive");
    return Sequence<std::int32_t>([start, end, step] {
        // Counted in 64 bits: a value past the 32-bit limit ends the walk instead of wrapping round.
        auto next = static_cast<std::int64_t>(start);
        return Sequence<std::int32_t>::Producer([next, end, step]() mutable -> std::optional<std::int32_t> {
            if (next > end) return std::nullopt;
            const auto value = static_cast<std::int32_t>(next);
            next += step;
            return value;
        });
    });
}

} // namespace Korvane::Extensions
