/*
 * Converts a connection between its two ends and text such as "(1, 0)-(2, 0)". Reading moves one
 * cursor from left to right and tries the second coordinate only if the first and the "-" were
 * found, so a mismatch anywhere ends in the same error. A number out of range arrives as an
 * exception instead, whose text becomes the error.
 */
#include "framework/flow/graphs/ConnectionText.h"

#include "framework/core/extensions/TextParsing.h"

#include <stdexcept>

namespace Korvane::Nodes {
namespace {

using Utilities::TextParsing;

// "(x, y)" at the cursor: an opening parenthesis, an optionally negative integer, a comma, optional
// white space, an optionally negative integer and a closing parenthesis.
std::optional<Utilities::int2> TakeCoordinate(TextParsing::Cursor& cursor) {
    if (!cursor.Take('(')) return std::nullopt;
    const std::string_view x = cursor.TakeInteger();
    if (x.empty() || !cursor.Take(',')) return std::nullopt;
    cursor.SkipWhiteSpace();
    const std::string_view y = cursor.TakeInteger();
    if (y.empty() || !cursor.Take(')')) return std::nullopt;
    return Utilities::int2(TextParsing::ToInt32(x), TextParsing::ToInt32(y));
}

} // namespace

std::string ConnectionText::Write(const Ends& ends) { return ends.a.ToString() + "-" + ends.b.ToString(); }

std::optional<ConnectionText::Ends> ConnectionText::Read(std::string_view text, std::string& error) {
    try {
        TextParsing::Cursor cursor{text};
        cursor.SkipWhiteSpace();
        const auto a = TakeCoordinate(cursor);
        cursor.SkipWhiteSpace();
        // In "(1, 0)-(-2, 0)" the first coordinate is already consumed, so the '-' taken here is
        // the separator and the minus of -2 is left for TakeInteger.
        const bool joined = a && cursor.Take('-');
        cursor.SkipWhiteSpace();
        const auto b = joined ? TakeCoordinate(cursor) : std::nullopt;
        cursor.SkipWhiteSpace();
        // Text left after the second end fails the whole read: "(1, 0)-(2, 0)x" gives no ends.
        if (!b || !cursor.AtEnd()) {
            error = "it is not two coordinates \"(node, port)\" joined by \"-\"";
            return std::nullopt;
        }
        return Ends{*a, *b};
    } catch (const std::out_of_range& overflow) {
        error = overflow.what();
        return std::nullopt;
    }
}

} // namespace Korvane::Nodes
