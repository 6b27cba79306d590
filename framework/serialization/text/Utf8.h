#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Utilities {

/// Conversions between UTF-8 text and UTF-16 code units.
class Utf8 {
public:
    /// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool IsValid(std::string_view text);
    /// The text with each malformed byte replaced by U+FFFD; well-formed text comes back unchanged.
    static std::string Sanitized(std::string_view text);
    /// The UTF-16 code units of the text; each malformed byte counts as U+FFFD.
    static std::vector<std::uint16_t> ToUtf16(std::string_view text);
    /// The UTF-8 text of UTF-16 code units; an unpaired surrogate becomes U+FFFD.
    static std::string FromUtf16(const std::vector<std::uint16_t>& units);
};

} // namespace Korvane::Utilities
