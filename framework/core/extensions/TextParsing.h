#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Korvane::Utilities {

/// Small hand-written scanners for the text forms of the value types. They never recurse, so long or
/// hostile input cannot exhaust the stack, and they read numbers culture-invariant.
class TextParsing {
public:
    /// A read position in a text.
    struct Cursor {
        std::string_view text;
        std::size_t position = 0;

        /// True at the end of the text.
        bool AtEnd() const { return position >= text.size(); }
        /// Steps over the character when it is the next one.
        bool Take(char expected);
        /// Steps over the next character when it is one of the given ones.
        bool TakeAnyOf(std::string_view characters);
        /// Steps over spaces, tabs and line breaks.
        void SkipWhiteSpace();
        /// An optional minus sign and one or more decimal digits; empty (and nothing taken) otherwise.
        std::string_view TakeInteger();
        /// An optional minus sign, a decimal number with an optional fraction ("2", "0.5", ".5") and an
        /// optional exponent ("1E+15"), or "NaN", "Infinity", "-Infinity"; empty (nothing taken) otherwise.
        std::string_view TakeDecimal();
    };

    /// Reads one number of a pair.
    using TakeNumber = std::string_view (Cursor::*)();
    /// The first "(a;b)" in the text (also "(a,b)" and "(axb)"), each number read by take: true with
    /// the two number texts, false when no opening parenthesis starts one.
    static bool FindPair(std::string_view text, TakeNumber take, std::string_view& first, std::string_view& second);

    /// The 32-bit integer of a TakeInteger text; OverflowException outside the range.
    static std::int32_t ToInt32(std::string_view digits);
    /// The nearest 32-bit float of a TakeDecimal text; OverflowException outside the float range.
    static float ToFloat(std::string_view number);
};

} // namespace Korvane::Utilities
