/*
 * Converts text between UTF-8 and UTF-16 and checks or repairs UTF-8. The functions that read
 * UTF-8 step through it with DecodeAt, which either yields one whole code point with its length or
 * rejects the sequence. After a rejection the two converting loops move on by a single byte, so a
 * valid character right behind a bad byte is still found. Append is the encoding half, used for
 * replacement characters and for code points rebuilt from UTF-16.
 */
#include "framework/serialization/text/Utf8.h"

#include <optional>

namespace Korvane::Utilities {
namespace {

constexpr std::uint32_t replacement = 0xFFFD;

struct Decoded {
    std::uint32_t point;
    std::size_t length;
};

// The code point that starts at the index, or none when the sequence there is malformed.
std::optional<Decoded> DecodeAt(std::string_view text, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot start
    // one, such as a stray trail byte.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A sequence cut off by the end of the text is rejected here, before the loop below could read
    // past the view.
    if (length == 0 || index + length > text.size()) return std::nullopt;
    std::uint32_t point = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
    for (std::size_t next = 1; next < length; ++next) {
        const auto trail = static_cast<unsigned char>(text[index + next]);
        if ((trail >> 6) != 0x2) return std::nullopt;
        point = (point << 6) | (trail & 0x3Fu);
    }
    // Indexed by length: a smaller value is an overlong form. The bytes C0 80 decode to 0, below
    // the 0x80 required of two bytes, and are rejected.
    constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    return Decoded{point, length};
}

// Does no checking itself: callers pass only U+FFFD, a non-surrogate unit or a combined pair.
void Append(std::string& text, std::uint32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t index = 0; index < text.size();) {
        const auto decoded = DecodeAt(text, index);
        if (!decoded) return false;
        index += decoded->length;
    }
    return true;
}

std::vector<std::uint16_t> Utf8::ToUtf16(std::string_view text) {
    std::vector<std::uint16_t> units;
    for (std::size_t index = 0; index < text.size();) {
        const auto decoded = DecodeAt(text, index);
        if (!decoded) {
            units.push_back(static_cast<std::uint16_t>(replacement));
            // One byte, not a whole sequence: E2 82 41 gives U+FFFD twice and then the letter A.
            ++index;
            continue;
        }
        std::uint32_t point = decoded->point;
        if (point >= 0x10000) {
            // The 20 bits left after the subtraction are split in two halves: U+1F600 becomes
            // 0xF600, giving D83D and DE00.
            point -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(point));
        }
        index += decoded->length;
    }
    return units;
}

std::string Utf8::Sanitized(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string sanitized;
    // A replacement takes three bytes for one, so the spare 8 hold four of them before the string
    // must grow.
    sanitized.reserve(text.size() + 8);
    for (std::size_t index = 0; index < text.size();) {
        const auto decoded = DecodeAt(text, index);
        if (!decoded) {
            Append(sanitized, replacement);
            ++index;
            continue;
        }
        sanitized.append(text.substr(index, decoded->length));
        index += decoded->length;
    }
    return sanitized;
}

std::string Utf8::FromUtf16(const std::vector<std::uint16_t>& units) {
    std::string text;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const std::uint32_t unit = units[index];
        if (unit >= 0xD800 && unit <= 0xDBFF && index + 1 < units.size() && units[index + 1] >= 0xDC00 &&
            units[index + 1] <= 0xDFFF) {
            Append(text, 0x10000 + ((unit - 0xD800) << 10) + (units[index + 1] - 0xDC00u));
            // The low surrogate was consumed with the high one; without this step it would be read
            // again as unpaired.
            ++index;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            Append(text, replacement);
        } else {
            Append(text, unit);
        }
    }
    return text;
}

} // namespace Korvane::Utilities
