#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Korvane::Extensions {

/// The bracket pairs of RichTextString::Brackets.
enum class Bracket : std::int32_t { Round = 0, Box = 1, Curly = 2, Angle = 3 };

/// Builders of the rich-text label's markup and small text decorations.
class RichTextString {
public:
    /// The text in the colour's tag.
    static std::string Colorize(std::string_view text, Engine::Color colour);
    /// The text in an alignment tag; the alignment's name is written in lower case.
    static std::string Align(std::string_view text, std::string_view alignment);
    /// The text in a monospace tag of the given spacing in em.
    static std::string Monospace(std::string_view text, float spacing);
    /// The text in a size tag of the scale in whole percent.
    static std::string Scale(std::string_view text, float scale);
    /// The text in bold.
    static std::string Bold(std::string_view text) { return Wrap("b", text); }
    /// The text in italics.
    static std::string Italic(std::string_view text) { return Wrap("i", text); }
    /// The text underlined.
    static std::string Underline(std::string_view text) { return Wrap("u", text); }
    /// The text struck through.
    static std::string Strikethrough(std::string_view text) { return Wrap("s", text); }
    /// The inline sprite of that name.
    static std::string AsInlineSprite(std::string_view name);
    /// The inline sprite of that name, tinted by the text colour.
    static std::string AsInlineSpriteTint(std::string_view name);
    /// The inline sprite of that name in a colour given as hexadecimal text.
    static std::string AsInlineSpriteColor(std::string_view name, std::string_view hexColour);
    /// The inline sprite of that name in a colour.
    static std::string AsInlineSpriteColor(std::string_view name, Engine::Color colour);
    /// The text as a link to the address.
    static std::string HyperLinkURL(std::string_view text, std::string_view url);
    /// The text as a link with the attributes in the given order.
    static std::string HyperLink(std::string_view text,
                                 std::span<const std::pair<std::string, std::string>> attributes);
    /// The addition alone for an empty text; otherwise text, separator, addition.
    static std::string Add(std::string_view text, std::string_view addition, std::string_view separator);
    /// The text in the bracket pair; unchanged for an unknown bracket.
    static std::string Brackets(std::string_view text, Bracket bracket);
    /// The number's text, with "+" in front when it is 1 or more.
    static std::string PlusIfPossitive(std::int32_t value);
    /// The number formatted invariant (empty format: general), with "+" in front when it is above 0.
    static std::string PlusIfPossitive(float value, std::string_view format = "");
    /// The text cut to maxLength characters followed by "..." when it is longer; unchanged when
    /// maxLength < 1. Characters are counted as code points, so a cut never splits one.
    static std::string Ellipsis(std::string_view text, std::int32_t maxLength);

private:
    static std::string Wrap(std::string_view tag, std::string_view text);
};

} // namespace Korvane::Extensions
