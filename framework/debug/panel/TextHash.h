#pragma once

#include <cstdint>
#include <string_view>

namespace Korvane::DebugTools {

/// A stable 32-bit hash of a text (the same on every run and machine); the empty text hashes to 0.
inline std::int32_t TextHash(std::string_view text) {
    std::uint32_t hash = 0;
    for (const char byte : text) hash = hash * 31u + static_cast<unsigned char>(byte);
    return static_cast<std::int32_t>(hash);
}

} // namespace Korvane::DebugTools
