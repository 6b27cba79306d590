#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Serialization {

/// Numbers as text, the same whatever the process locale: "." as decimal point, no group separators.
class NumberText {
public:
    /// The general form with at most 7 significant digits: trailing zeros dropped, exponent form
    /// ("1E-05", "1.234568E+07") when the decimal exponent is -5 or lower, or 7 or higher;
    /// "NaN", "Infinity" and "-Infinity" for the special values.
    static std::string FormatFloat(float value);
    /// A float: white space around, an optional sign, digits with ".", "," between integer digits,
    /// an optional exponent, or one of the special texts; none for anything else or an overflow.
    static std::optional<float> ParseFloat(std::string_view text);
    /// The float that the value's text reads back as: what a write and a read of it keep.
    static std::optional<float> Reread(float value);
    /// A decimal integer with an optional sign and white space around; none for anything else,
    /// an overflow included.
    template <std::signed_integral Integer> static std::optional<Integer> ParseInteger(std::string_view text) {
        text = TrimNumber(text);
        bool negative = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
        // Read the magnitude one wider, so the most negative value fits.
        std::uint64_t magnitude = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        using Limits = std::numeric_limits<Integer>;
        const auto maximum = static_cast<std::uint64_t>(Limits::max());
        if (negative) {
            if (magnitude > maximum + 1) return std::nullopt;
            return static_cast<Integer>(-static_cast<std::int64_t>(magnitude - 1) - 1);
        }
        if (magnitude > maximum) return std::nullopt;
        return static_cast<Integer>(magnitude);
    }
    /// Hexadecimal digits of either case with white space around, as a byte; none for anything else.
    static std::optional<std::uint8_t> ParseHexByte(std::string_view text);
    /// The text without the white space that number parsing allows around a number.
    static std::string_view TrimNumber(std::string_view text);
};

} // namespace Korvane::Serialization
