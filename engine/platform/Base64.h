#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    /// The Base64 text of the bytes.
    static std::string Encode(std::span<const std::uint8_t> bytes);
    /// The bytes of a Base64 text; white space is skipped. None when the text is not Base64: a
    /// character outside the alphabet, a length that is not a multiple of four, or misplaced padding.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace Engine
