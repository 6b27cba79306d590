/*
 * Builds rich-text markup around a text for console lines. The named styles are fixed colour, bold
 * and italic choices passed to ColorizeText, which does the wrapping. The text itself goes in
 * unchanged, so markup inside it is kept.
 */
#include "framework/debug/console/ConsoleMarkup.h"

#include <cstdint>
#include <cstdio>

namespace Korvane::Console {
namespace {

// Channels are scaled and truncated, so 0.92156863 (the engine's yellow green) gives EB, not EC.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(static_cast<int>(value * 255.0f)); }

} // namespace

std::string ConsoleMarkup::ColorizeText(std::string_view text, std::optional<Engine::Color> color, bool bold,
                                        bool italic) {
    std::string result;
    if (color) {
        char tag[32];
        // Two hex digits per channel keep the tag at a fixed 17 characters, well within the
        // buffer; opaque red gives FF0000FF.
        std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X%02X>", Channel(color->r), Channel(color->g),
                      Channel(color->b), Channel(color->a));
        result += tag;
    }
    if (bold) result += "<b>";
    if (italic) {
        result += "<i>";
        result += text;
        result += "</i>";
    } else {
        result += text;
    }
    // Closing runs in the reverse order of opening, so the tags nest properly.
    if (bold) result += "</b>";
    if (color) result += "</color>";
    return result;
}

std::string ConsoleMarkup::Error(std::string_view text) {
    return ColorizeText(text, Engine::Color::red(), false, true);
}

std::string ConsoleMarkup::Success(std::string_view text) {
    return ColorizeText(text, Engine::Color::green(), true, false);
}

std::string ConsoleMarkup::Alias(std::string_view text) { return ColorizeText(text, Engine::Color(0, 1, 1, 1)); }

std::string ConsoleMarkup::Warning(std::string_view text) {
    // Channel turns these four values into FF, EB, 04 and FF.
    return ColorizeText(text, Engine::Color(1, 0.92156863f, 0.015686275f, 1), false, true);
}

} // namespace Korvane::Console
