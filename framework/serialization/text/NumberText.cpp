#include "framework/serialization/text/NumberText.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Korvane::Serialization {

std::string NumberText::FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    std::string text(buffer.data(), result.ptr);
    for (char& character : text)
        if (character == 'e') character = 'E';
    return text;
}

std::optional<float> NumberText::Reread(float value) {
    // Copies of pieces ask this of the same few dozen fields again and again, in turn: the answers are kept in
    // places chosen by the value's bits, so that NaN finds itself and 0 is not -0; a value that meets another's
    // place takes it over.
    struct Kept {
        std::uint32_t bits = 0;
        std::optional<float> read = 0.0f;
    };
    thread_local std::array<Kept, 64> kept{};
    const auto bits = std::bit_cast<std::uint32_t>(value);
    Kept& entry = kept[(bits * 0x9E3779B1u) >> 26];
    if (entry.bits != bits) entry = {bits, ParseFloat(FormatFloat(value))};
    return entry.read;
}

std::string_view NumberText::TrimNumber(std::string_view text) {
    auto isSpace = [](char character) { return character == ' ' || (character >= '\t' && character <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    text = TrimNumber(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text == "Infinity") return negative ? -INFINITY : INFINITY;
    if (text == "NaN") return std::nanf("");
    // Group separators may stand between the digits of the integer part.
    std::string digits;
    digits.reserve(text.size());
    bool integerPart = true;
    for (const char character : text) {
        if (character == ',' && integerPart && !digits.empty()) continue;
        if (character == '.' || character == 'e' || character == 'E') integerPart = false;
        digits.push_back(character);
    }
    if (digits.empty() || !(digits.front() == '.' || (digits.front() >= '0' && digits.front() <= '9')))
        return std::nullopt;
    float value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    if (stop != end) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too small for a float rounds to zero; too large is not a number this format holds.
        const std::size_t exponent = digits.find_first_of("eE");
        double wide = 0;
        const auto wideResult = std::from_chars(digits.data(), end, wide, std::chars_format::general);
        const bool tiny = wideResult.ec == std::errc() ? std::fabs(wide) < 1
                                                       : exponent != std::string::npos && digits[exponent + 1] == '-';
        if (!tiny) return std::nullopt;
        value = 0;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::uint8_t> NumberText::ParseHexByte(std::string_view text) {
    text = TrimNumber(text);
    if (text.empty()) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size() || value > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

} // namespace Korvane::Serialization
