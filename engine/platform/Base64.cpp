/*
 * Turns bytes into Base64 text and back, sharing nothing but constant tables between calls.
 * Encoding takes three bytes at a time as a 24-bit group and cuts it into four 6-bit indexes into
 * the alphabet. Decoding goes the other way in two passes: it maps the characters to numbers
 * through a table built at compile time, then joins each four numbers into one to three bytes.
 */
#include "engine/platform/Base64.h"

#include <array>

namespace Engine {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both markers are negative, so they can't collide with the sextets 0 to 63.
constexpr int invalid = -1;
constexpr int padding = -2;

constexpr std::array<int, 256> MakeValues() {
    std::array<int, 256> values{};
    for (int& value : values) value = invalid;
    for (std::size_t index = 0; index < alphabet.size(); ++index)
        values[static_cast<unsigned char>(alphabet[index])] = static_cast<int>(index);
    values[static_cast<unsigned char>('=')] = padding;
    return values;
}
constexpr std::array<int, 256> values = MakeValues();

bool IsSpace(char character) { return character == ' ' || character == '\t' || character == '\r' || character == '\n'; }

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t index = 0;
    for (; index + 3 <= bytes.size(); index += 3) {
        const std::uint32_t group = (bytes[index] << 16) | (bytes[index + 1] << 8) | bytes[index + 2];
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += alphabet[(group >> 6) & 63];
        text += alphabet[group & 63];
    }
    // One byte left gives two characters and "==", two bytes give three and "=". The missing low
    // bits count as zero, so the single byte 77 becomes "TQ==".
    const std::size_t rest = bytes.size() - index;
    if (rest == 1) {
        const std::uint32_t group = bytes[index] << 16;
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += "==";
    } else if (rest == 2) {
        const std::uint32_t group = (bytes[index] << 16) | (bytes[index + 1] << 8);
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += alphabet[(group >> 6) & 63];
        text += '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::vector<int> sextets;
    sextets.reserve(text.size());
    for (const char character : text) {
        if (IsSpace(character)) continue;
        const int value = values[static_cast<unsigned char>(character)];
        if (value == invalid) return std::nullopt;
        sextets.push_back(value);
    }
    // White space is already gone here but padding still counts, so "TQ=" fails, while an empty
    // text passes and decodes to no bytes.
    if (sextets.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sextets.size() / 4 * 3);
    for (std::size_t index = 0; index < sextets.size(); index += 4) {
        const bool last = index + 4 == sextets.size();
        const int a = sextets[index], b = sextets[index + 1], c = sextets[index + 2], d = sextets[index + 3];
        // Padding may only close the text: "xx==" or "xxx=".
        if (a == padding || b == padding) return std::nullopt;
        if ((c == padding || d == padding) && !last) return std::nullopt;
        if (c == padding && d != padding) return std::nullopt;
        const std::uint32_t group = (static_cast<std::uint32_t>(a) << 18) | (static_cast<std::uint32_t>(b) << 12) |
                                    (static_cast<std::uint32_t>(c == padding ? 0 : c) << 6) |
                                    static_cast<std::uint32_t>(d < 0 ? 0 : d);
        // Each '=' takes one byte off the last group: "TQ==" holds 19 and 16, and the top byte of
        // 19 << 18 | 16 << 12 is 77.
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (c != padding) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (d != padding) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

} // namespace Engine
