#include "framework/core/extensions/RichTextString.h"

#include "framework/core/colors/ColorExtensions.h"
#include "framework/core/extensions/TextFormat.h"
#include "framework/core/values/KMath.h"

namespace Korvane::Extensions {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

} // namespace

std::string RichTextString::Wrap(std::string_view tag, std::string_view text) {
    return "<" + std::string(tag) + ">" + std::string(text) + "</" + std::string(tag) + ">";
}

std::string RichTextString::Colorize(std::string_view text, Engine::Color colour) {
    return "<color=#" + ColorExtensions::ToHex(colour) + ">" + std::string(text) + "</color>";
}

std::string RichTextString::Align(std::string_view text, std::string_view alignment) {
    std::string name(alignment);
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return "<align=" + name + ">" + std::string(text) + "</align>";
}

std::string RichTextString::Monospace(std::string_view text, float spacing) {
    return "<mspace=" + TextFormat::ToText(spacing) + "em>" + std::string(text) + "</mspace>";
}

std::string RichTextString::Scale(std::string_view text, float scale) {
    return TextFormat::Format("<size={0}%>{1}</size>", KMath::RoundToInt(scale * 100), text);
}

std::string RichTextString::AsInlineSprite(std::string_view name) { return "<sprite name=" + Quoted(name) + ">"; }

std::string RichTextString::AsInlineSpriteTint(std::string_view name) {
    return "<sprite name=" + Quoted(name) + " tint>";
}

std::string RichTextString::AsInlineSpriteColor(std::string_view name, std::string_view hexColour) {
    return "<sprite name=" + Quoted(name) + " color=#" + std::string(hexColour) + ">";
}

std::string RichTextString::AsInlineSpriteColor(std::string_view name, Engine::Color colour) {
    return AsInlineSpriteColor(name, ColorExtensions::ToHex(colour));
}

std::string RichTextString::HyperLinkURL(std::string_view text, std::string_view url) {
    return "<a href=" + Quoted(url) + ">" + std::string(text) + "</a>";
}

std::string RichTextString::HyperLink(std::string_view text,
                                      std::span<const std::pair<std::string, std::string>> attributes) {
    std::string tag = "<a ";
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (i > 0) tag += ' ';
        tag += attributes[i].first + "=" + Quoted(attributes[i].second);
    }
    return tag + ">" + std::string(text) + "</a>";
}

std::string RichTextString::Add(std::string_view text, std::string_view addition, std::string_view separator) {
    if (text.empty()) return std::string(addition);
    return std::string(text) + std::string(separator) + std::string(addition);
}

std::string RichTextString::Brackets(std::string_view text, Bracket bracket) {
    const std::string inner(text);
    switch (bracket) {
    case Bracket::Round:
        return "(" + inner + ")";
    case Bracket::Box:
        return "[" + inner + "]";
    case Bracket::Curly:
        return "{" + inner + "}";
    case Bracket::Angle:
        return "<" + inner + ">";
    default:
        return inner;
    }
}

std::string RichTextString::PlusIfPossitive(std::int32_t value) {
    return (value >= 1 ? "+" : "") + std::to_string(value);
}

std::string RichTextString::PlusIfPossitive(float value, std::string_view format) {
    return (value > 0 ? "+" : "") + TextFormat::FormatNumber(value, true, format);
}

std::string RichTextString::Ellipsis(std::string_view text, std::int32_t maxLength) {
    if (maxLength < 1) return std::string(text);
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (characters == static_cast<std::size_t>(maxLength)) return std::string(text.substr(0, at)) + "...";
        ++characters;
    }
    return std::string(text);
}

} // namespace Korvane::Extensions
