#include "framework/core/extensions/TextFormat.h"

#include "framework/core/diagnostics/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace Korvane::Extensions {
namespace {

const char* const badFormat = "Input string was not in a correct format.";

std::string CharsOf(double number, std::chars_format form, int precision) {
    std::vector<char> buffer(static_cast<std::size_t>(precision) + 420);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, form, precision);
    return std::string(buffer.data(), result.ptr);
}

std::string Shortest(double number, bool isSingle) {
    char buffer[64];
    const auto result = isSingle ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(number))
                                 : std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::string NonFinite(double number) {
    if (std::isnan(number)) return "NaN";
    return number < 0 ? "-Infinity" : "Infinity";
}

// "1.5e-07" and "1e+15" in the invariant form: upper or lower case E, at least minimumDigits exponent digits.
std::string FixExponent(std::string text, char marker, std::size_t minimumDigits) {
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos) return text;
    const char sign = text[e + 1];
    std::string digits = text.substr(e + 2);
    while (digits.size() > minimumDigits && digits.front() == '0') digits.erase(0, 1);
    while (digits.size() < minimumDigits) digits.insert(0, "0");
    return text.substr(0, e) + marker + sign + digits;
}

// The magnitude rounded to a number of decimals, halves away from zero on the exact binary value:
// the whole digits (no leading zeros, "" for zero) and exactly `decimals` fraction digits.
struct Digits {
    std::string whole;
    std::string fraction;
    bool IsZero() const {
        return whole.empty() && std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    }
};

Digits RoundedDigits(double magnitude, int decimals) {
    std::string text = CharsOf(magnitude, std::chars_format::fixed, decimals);
    // to_chars breaks exact ties to even; the invariant formatter rounds them away from zero.
    const std::string longer = CharsOf(magnitude, std::chars_format::fixed, decimals + 1);
    double back = 0;
    std::from_chars(longer.data(), longer.data() + longer.size(), back);
    if (back == magnitude && longer.back() == '5') {
        std::string truncated = longer.substr(0, longer.size() - 1);
        if (decimals == 0) truncated.pop_back();
        int position = static_cast<int>(truncated.size()) - 1;
        for (; position >= 0; --position) {
            char& digit = truncated[static_cast<std::size_t>(position)];
            if (digit == '.') continue;
            if (digit == '9') {
                digit = '0';
                continue;
            }
            ++digit;
            break;
        }
        if (position < 0) truncated.insert(0, "1");
        text = truncated;
    }
    Digits digits;
    const std::size_t dot = text.find('.');
    digits.whole = text.substr(0, dot);
    if (dot != std::string::npos) digits.fraction = text.substr(dot + 1);
    while (!digits.whole.empty() && digits.whole.front() == '0') digits.whole.erase(0, 1);
    return digits;
}

std::string Grouped(const std::string& whole) {
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

std::string FixedText(double number, int decimals, bool grouping) {
    const Digits digits = RoundedDigits(std::fabs(number), decimals);
    std::string whole = digits.whole.empty() ? "0" : digits.whole;
    if (grouping) whole = Grouped(whole);
    std::string text = (number < 0 && !digits.IsZero() ? "-" : "") + whole;
    if (decimals > 0) text += "." + digits.fraction;
    return text;
}

std::string GeneralText(double number, bool isSingle, int precision) {
    if (precision <= 0) {
        if (!isSingle) return FixExponent(Shortest(number, false), 'E', 2);
        precision = 7;
    }
    return FixExponent(CharsOf(number, std::chars_format::general, precision), 'E', 2);
}

// A custom pattern of '0' and '#' placeholders, one '.', ',' grouping, '%', quoted and escaped literals.
std::string CustomText(double number, std::string_view pattern) {
    struct Token {
        char kind; // '0', '#', '.', ',', '%' or 'L' for literal text
        std::string literal;
    };
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos) throw FormatException(badFormat);
            tokens.push_back({'L', std::string(pattern.substr(i + 1, close - i - 1))});
            i = close;
        } else if (c == '\\') {
            if (i + 1 < pattern.size()) tokens.push_back({'L', std::string(1, pattern[++i])});
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
            tokens.push_back({c, {}});
        } else {
            tokens.push_back({'L', std::string(1, c)});
        }
    }
    int wholePlaces = 0, firstZero = -1, fractionPlaces = 0, lastFractionZero = -1;
    bool inFraction = false, grouping = false, percent = false;
    for (const Token& token : tokens) {
        if (token.kind == '.' && !inFraction)
            inFraction = true;
        else if (token.kind == '%')
            percent = true;
        else if (token.kind == ',' && !inFraction && wholePlaces > 0)
            grouping = true;
        else if (token.kind == '0' || token.kind == '#') {
            if (inFraction) {
                if (token.kind == '0') lastFractionZero = fractionPlaces;
                ++fractionPlaces;
            } else {
                if (token.kind == '0' && firstZero < 0) firstZero = wholePlaces;
                ++wholePlaces;
            }
        }
    }
    if (percent) number *= 100;
    const Digits digits = RoundedDigits(std::fabs(number), fractionPlaces);
    std::string whole = digits.whole;
    const int minimumWhole = firstZero < 0 ? 0 : wholePlaces - firstZero;
    while (static_cast<int>(whole.size()) < minimumWhole) whole.insert(0, "0");
    std::string fraction = digits.fraction;
    while (static_cast<int>(fraction.size()) > lastFractionZero + 1 && fraction.back() == '0') fraction.pop_back();

    std::string out = number < 0 && !digits.IsZero() ? "-" : "";
    const int missing = wholePlaces - static_cast<int>(whole.size());
    int wholeIndex = 0, fractionIndex = 0;
    bool afterDot = false;
    for (const Token& token : tokens) {
        if (token.kind == 'L')
            out += token.literal;
        else if (token.kind == '%')
            out += '%';
        else if (token.kind == '.' && !afterDot) {
            afterDot = true;
            if (!fraction.empty()) out += '.';
        } else if ((token.kind == '0' || token.kind == '#') && !afterDot) {
            if (wholeIndex == 0) {
                // The first whole placeholder takes every digit the pattern has no place for.
                const int extra = -missing;
                if (grouping)
                    out += Grouped(whole);
                else if (extra > 0)
                    out += whole.substr(0, static_cast<std::size_t>(extra));
            }
            const int digit = wholeIndex - missing;
            if (!grouping && digit >= 0 && digit < static_cast<int>(whole.size()))
                out += whole[static_cast<std::size_t>(digit)];
            ++wholeIndex;
        } else if ((token.kind == '0' || token.kind == '#') && afterDot) {
            if (fractionIndex < static_cast<int>(fraction.size()))
                out += fraction[static_cast<std::size_t>(fractionIndex)];
            ++fractionIndex;
        }
    }
    return out;
}

int PrecisionOf(std::string_view format) {
    if (format.size() == 1) return -1;
    int precision = 0;
    const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), precision);
    if (error != std::errc() || end != format.data() + format.size() || precision > 99) return -2;
    return precision;
}

bool IsStandard(std::string_view format) {
    return !format.empty() && std::isalpha(static_cast<unsigned char>(format[0])) && PrecisionOf(format) != -2;
}

std::string IntegerText(std::int64_t number, int integerBytes, std::string_view format) {
    if (format.empty()) return std::to_string(number);
    if (!IsStandard(format)) return CustomText(static_cast<double>(number), format);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    const int precision = PrecisionOf(format);
    if (kind == 'D' || kind == 'X') {
        std::string digits;
        if (kind == 'D') {
            const std::uint64_t magnitude =
                number < 0 ? 0u - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
            digits = std::to_string(magnitude);
        } else {
            std::uint64_t bits = static_cast<std::uint64_t>(number);
            if (integerBytes == 4) bits &= 0xFFFFFFFFu;
            char buffer[32];
            digits.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr);
            if (format[0] == 'X') std::transform(digits.begin(), digits.end(), digits.begin(), ::toupper);
        }
        while (static_cast<int>(digits.size()) < precision) digits.insert(0, "0");
        return (kind == 'D' && number < 0 ? "-" : "") + digits;
    }
    if (kind == 'G' && precision <= 0) return std::to_string(number);
    return TextFormat::FormatNumber(static_cast<double>(number), false, format);
}

} // namespace

std::string TextFormat::FormatNumber(double number, bool isSingle, std::string_view format) {
    if (!std::isfinite(number)) return NonFinite(number);
    if (format.empty()) return GeneralText(number, isSingle, 0);
    if (!IsStandard(format)) return CustomText(number, format);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    const int precision = PrecisionOf(format);
    const bool upper = std::isupper(static_cast<unsigned char>(format[0]));
    switch (kind) {
    case 'F':
        return FixedText(number, precision < 0 ? 2 : precision, false);
    case 'N':
        return FixedText(number, precision < 0 ? 2 : precision, true);
    case 'P':
        return FixedText(number * 100, precision < 0 ? 2 : precision, true) + " %";
    case 'G':
        return GeneralText(number, isSingle, precision);
    case 'R':
        return FixExponent(Shortest(number, isSingle), 'E', 2);
    case 'E': {
        const std::string text = CharsOf(number, std::chars_format::scientific, precision < 0 ? 6 : precision);
        return FixExponent(text, upper ? 'E' : 'e', 3);
    }
    default:
        throw FormatException(badFormat);
    }
}

std::string FormatArgument::Format(std::string_view format) const {
    return std::visit(
        [&](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<Held, bool>)
                return held ? "True" : "False";
            else if constexpr (std::is_same_v<Held, std::int64_t>)
                return IntegerText(held, integerBytes, format);
            else if constexpr (std::is_same_v<Held, float>)
                return TextFormat::FormatNumber(held, true, format);
            else if constexpr (std::is_same_v<Held, double>)
                return TextFormat::FormatNumber(held, false, format);
            else
                return held;
        },
        value);
}

namespace {

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int ReadNumber(std::string_view composite, std::size_t& at) {
    const std::size_t start = at;
    long long number = 0;
    while (at < composite.size() && composite[at] >= '0' && composite[at] <= '9') {
        number = number * 10 + (composite[at] - '0');
        if (number > 1000000) throw FormatException(badFormat);
        ++at;
    }
    if (at == start) throw FormatException(badFormat);
    return static_cast<int>(number);
}

void SkipSpaces(std::string_view composite, std::size_t& at) {
    while (at < composite.size() && composite[at] == ' ') ++at;
}

} // namespace

std::string TextFormat::Format(std::string_view composite, std::span<const FormatArgument> arguments) {
    std::string out;
    for (std::size_t at = 0; at < composite.size(); ++at) {
        const char c = composite[at];
        if (c == '}') {
            if (at + 1 < composite.size() && composite[at + 1] == '}') {
                out += '}';
                ++at;
                continue;
            }
            throw FormatException(badFormat);
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (at + 1 < composite.size() && composite[at + 1] == '{') {
            out += '{';
            ++at;
            continue;
        }
        ++at;
        SkipSpaces(composite, at);
        const int index = ReadNumber(composite, at);
        SkipSpaces(composite, at);
        int alignment = 0;
        if (at < composite.size() && composite[at] == ',') {
            ++at;
            SkipSpaces(composite, at);
            const bool left = at < composite.size() && composite[at] == '-';
            if (left) ++at;
            alignment = ReadNumber(composite, at) * (left ? -1 : 1);
            SkipSpaces(composite, at);
        }
        std::string format;
        if (at < composite.size() && composite[at] == ':') {
            for (++at; at < composite.size() && composite[at] != '}'; ++at) {
                if (composite[at] == '{') throw FormatException(badFormat);
                format += composite[at];
            }
        }
        if (at >= composite.size() || composite[at] != '}') throw FormatException(badFormat);
        if (index >= static_cast<int>(arguments.size()))
            throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size "
                                  "of the argument list.");
        const std::string text = arguments[static_cast<std::size_t>(index)].Format(format);
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t length = CharacterCount(text);
        const std::string padding = length < width ? std::string(width - length, ' ') : std::string();
        out += alignment < 0 ? text + padding : padding + text;
    }
    return out;
}

} // namespace Korvane::Extensions
