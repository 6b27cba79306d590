// libstdc++ 12's <regex> trips a false maybe-uninitialized warning inside its own std::function use
// when built with optimisation and sanitizers; the pragma must come before the header is read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "framework/core/extensions/ExtensionString.h"

#include "framework/core/diagnostics/Exceptions.h"

namespace Korvane::Extensions {
namespace {

// Plain ASCII ranges, independent of the locale; bytes of multi-byte UTF-8 characters never match
// either test.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The UTF-16 code units of a UTF-8 text. A broken sequence becomes one U+FFFD per maximal ill-formed
// part, as the platform's UTF-8 decoder does, so damaged keys still give a stable checksum.
// Decoded on the fly: keyed draws checksum a key on every call, so nothing is allocated.
template <class Visit> void ForEachUtf16Unit(std::string_view text, Visit&& visit) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            visit(lead);
            ++at;
            continue;
        }
        int length = 0;
        std::uint32_t point = 0;
        // Allowed range of the first trail byte, narrowed below for four lead bytes: E0 and F0
        // would otherwise admit overlong forms, ED would admit surrogates, and F4 would admit
        // points above U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, point = lead & 0x1Fu;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, point = lead & 0x0Fu;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, point = lead & 0x07u;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        std::size_t next = at + 1;
        // A length still at 0 marks a byte that cannot start a sequence, such as a stray trail
        // byte; it is consumed alone as one U+FFFD.
        bool complete = length > 0;
        for (int i = 1; complete && i < length; ++i, ++next) {
            if (next >= text.size()) {
                complete = false;
                break;
            }
            const auto trail = static_cast<unsigned char>(text[next]);
            if (trail < (i == 1 ? low : 0x80) || trail > (i == 1 ? high : 0xBF)) {
                complete = false;
                break;
            }
            // Each trail byte adds six bits: E2 82 AC builds up 2, then 0x82, then 0x20AC.
            point = (point << 6) | (trail & 0x3Fu);
        }
        if (!complete) {
            visit(0xFFFD);
            // The offending byte is not skipped but read again as a possible lead: E2 82 41 gives
            // U+FFFD and then the letter A. Progress is still certain, because next is at least at
            // + 1.
            at = next;
            continue;
        }
        if (point >= 0x10000) {
            // Points beyond 16 bits become a surrogate pair. For U+1F600 the remainder is 0xF600,
            // whose upper ten bits give D83D and lower ten bits DE00.
            point -= 0x10000;
            visit(static_cast<std::uint16_t>(0xD800 + (point >> 10)));
            visit(static_cast<std::uint16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            visit(static_cast<std::uint16_t>(point));
        }
        at = next;
    }
}

// Multiplies as unsigned, where overflow wraps by definition; the same overflow in signed
// arithmetic would be undefined behaviour.
std::int64_t WrapMultiply(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

} // namespace

std::string ExtensionString::FirstCharToUppercase(std::string_view text) {
    std::string result(text);
    if (!result.empty() && IsLower(result[0])) result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}

std::string ExtensionString::NameFormat(std::string_view name) {
    std::string spaced;
    spaced.reserve(name.size() + 8);
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Looks only at the step from lower to upper case, so a run of capitals stays together:
        // "maxHealthHP" becomes "Max Health HP".
        if (i > 0 && IsLower(name[i - 1]) && IsUpper(name[i])) spaced += ' ';
        spaced += name[i];
    }
    return FirstCharToUppercase(spaced);
}

std::string ExtensionString::NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix,
                                        bool addSpaces) {
    if (name.empty()) return "";
    // The order matters when prefix and suffix overlap: "Item" with both set to "Item" loses the
    // prefix, finds no suffix in the empty rest and gives the empty text.
    if (!prefix.empty() && name.starts_with(prefix)) name.remove_prefix(prefix.size());
    if (!suffix.empty() && name.ends_with(suffix)) name.remove_suffix(suffix.size());
    return addSpaces ? NameFormat(name) : FirstCharToUppercase(name);
}

std::optional<std::string> ExtensionString::Replace(std::string_view source, const std::regex* pattern,
                                                    const std::function<std::string(const std::cmatch&)>& replacer) {
    // Tested before the arguments, so an empty source gives none even with a null pattern or an
    // empty replacer.
    if (source.empty()) return std::nullopt;
    if (!pattern) throw NullReferenceException("regex");
    if (!replacer) throw NullReferenceException("replace");
    std::string result;
    const char* rest = source.data();
    const char* const end = source.data() + source.size();
    bool matched = false;
    for (std::cregex_iterator match(source.data(), end, *pattern), last; match != last; ++match) {
        matched = true;
        // Copies the stretch between the previous match and this one. Matches point into the
        // source, which must therefore stay alive and unchanged while the replacer runs.
        result.append(rest, (*match)[0].first);
        result += replacer(*match);
        rest = (*match)[0].second;
    }
    if (!matched) return std::string(source);
    result.append(rest, end);
    return result;
}

std::optional<std::string> ExtensionString::Replace(std::string_view source, const std::regex* pattern,
                                                    const std::function<std::string(std::string_view)>& replacer) {
    if (source.empty()) return std::nullopt;
    if (!pattern) throw NullReferenceException("regex");
    // Checked before wrapping: the lambda below is never empty, so the inner overload could not
    // notice a missing replacer.
    if (!replacer) throw NullReferenceException("replace");
    return Replace(source, pattern, [&replacer](const std::cmatch& match) {
        return replacer(std::string_view(match[0].first, static_cast<std::size_t>(match[0].length())));
    });
}

std::optional<std::string> ExtensionString::Replace(std::string_view source, const std::optional<std::string>& pattern,
                                                    const std::function<std::string(std::string_view)>& replacer) {
    if (source.empty()) return std::nullopt;
    if (!pattern) throw NullReferenceException("regex");
    if (!replacer) throw NullReferenceException("replace");
    // Compiled anew on each call, and a malformed pattern throws std::regex_error. Callers that
    // repeat a pattern can compile it once and use the pointer overload.
    const std::regex compiled(*pattern);
    return Replace(source, &compiled, replacer);
}

std::int64_t ExtensionString::CheckSum(std::string_view text) {
    std::int64_t checksum = 12345;
    ForEachUtf16Unit(text, [&checksum](std::uint32_t unit) {
        // A zero unit weighs -1, because a weight of 0 would wipe out everything read before it
        // and restart from 12345.
        const std::int64_t weight = unit == 0 ? -1 : static_cast<std::int64_t>(unit);
        const std::int64_t product = WrapMultiply(WrapMultiply(checksum, weight), 1103515245);
        // Keeps the state within 15 bits of magnitude for the next round; the remainder takes the
        // sign of the dividend, so a zero unit can make it negative. The text "a" (unit 97) turns
        // 12345 into 30347.
        checksum = (product / 65536 + 12345) % 32768;
    });
    return checksum;
}

} // namespace Korvane::Extensions
