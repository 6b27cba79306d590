/*
 * Scans numbers and number pairs out of text and converts them. A Cursor walks the text: its Take
 * methods move the position only on a match, so a caller can try something else after a refusal.
 * TakeInteger and TakeDecimal return a view of the characters they passed, and ToInt32 and ToFloat
 * turn such a view into a value or throw. FindPair chains the cursor steps and hands back
 * unconverted texts. The views point into the caller's text, which must outlive them.
 */
#include "framework/core/extensions/TextParsing.h"

#include "framework/core/diagnostics/Exceptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Korvane::Utilities {
namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - from;
}

// at may equal text.size(), where substr gives an empty view and the match fails; a larger value
// makes substr throw.
bool StartsWithAt(std::string_view text, std::size_t at, std::string_view word) {
    return text.substr(at, word.size()) == word;
}

} // namespace

bool TextParsing::Cursor::Take(char expected) {
    if (AtEnd() || text[position] != expected) return false;
    ++position;
    return true;
}

bool TextParsing::Cursor::TakeAnyOf(std::string_view characters) {
    if (AtEnd() || characters.find(text[position]) == std::string_view::npos) return false;
    ++position;
    return true;
}

void TextParsing::Cursor::SkipWhiteSpace() {
    while (!AtEnd() && std::string_view(" \t\n\r\f\v").find(text[position]) != std::string_view::npos) ++position;
}

std::string_view TextParsing::Cursor::TakeInteger() {
    const std::size_t start = position;
    std::size_t at = start;
    if (at < text.size() && text[at] == '-') ++at;
    const std::size_t digits = CountDigits(text, at);
    // A lone minus ends here with position untouched, because only the local at has moved.
    if (digits == 0) return {};
    position = at + digits;
    return text.substr(start, position - start);
}

std::string_view TextParsing::Cursor::TakeDecimal() {
    const std::size_t start = position;
    std::size_t at = start;
    if (at < text.size() && text[at] == '-') ++at;
    for (const std::string_view word : {std::string_view("Infinity"), std::string_view("NaN")}) {
        // NaN is accepted only without a sign, so "-NaN" falls through to the digit scan and is
        // refused, while "-Infinity" is taken whole.
        if (StartsWithAt(text, at, word) && (word != "NaN" || at == start)) {
            position = at + word.size();
            return text.substr(start, position - start);
        }
    }
    const std::size_t whole = CountDigits(text, at);
    at += whole;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = CountDigits(text, at + 1);
        if (fraction == 0) {
            // "1." is no number of this form; a whole part alone still is, unless a dot follows it.
            return {};
        }
        at += 1 + fraction;
    } else if (whole == 0) {
        return {};
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t digits = CountDigits(text, exponent);
        // An exponent mark without digits refuses the whole number: "2E+" gives empty, not "2". In
        // "-1.5E+3" at goes 1, 2, 4 and ends at 7.
        if (digits == 0) return {};
        at = exponent + digits;
    }
    position = at;
    return text.substr(start, position - start);
}

std::int32_t TextParsing::ToInt32(std::string_view digits) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Range is tested before the end check, so "99999999999x" is reported as overflow; "12x"
    // leaves end at the x and fails below.
    if (error == std::errc::result_out_of_range)
        throw OverflowException("The number " + std::string(digits) + " is outside the 32-bit integer range");
    if (error != std::errc() || end != digits.data() + digits.size())
        throw FormatException("\"" + std::string(digits) + "\" is not an integer");
    return value;
}

float TextParsing::ToFloat(std::string_view number) {
    const bool negative = !number.empty() && number.front() == '-';
    const std::string_view unsigned_ = negative ? number.substr(1) : number;
    if (unsigned_ == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (unsigned_ == "Infinity")
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Underflow (a negative exponent) reads as zero, as the invariant number reader does.
        const std::size_t exponent = number.find_first_of("eE");
        // from_chars reports overflow and underflow with the same error, so the exponent's sign
        // separates them: "1E-50" gives 0, "-1E-50" gives -0, "1E50" throws.
        if (exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-')
            return negative ? -0.0f : 0.0f;
        throw OverflowException("The number " + std::string(number) + " is outside the 32-bit float range");
    }
    if (error != std::errc() || end != number.data() + number.size())
        throw FormatException("\"" + std::string(number) + "\" is not a number");
    return value;
}

bool TextParsing::FindPair(std::string_view text, TakeNumber take, std::string_view& first, std::string_view& second) {
    // A failed try resumes one character after its parenthesis, so in "((3;4)" the second one
    // still matches. White space is not skipped, hence "( 3;4)" fails. first and second may hold
    // leftovers when the result is false.
    for (std::size_t start = text.find('('); start != std::string_view::npos; start = text.find('(', start + 1)) {
        Cursor cursor{text, start};
        cursor.Take('(');
        first = (cursor.*take)();
        if (first.empty() || !cursor.TakeAnyOf(",;x")) continue;
        second = (cursor.*take)();
        if (!second.empty() && cursor.Take(')')) return true;
    }
    return false;
}

} // namespace Korvane::Utilities
