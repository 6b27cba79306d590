/*
 * Turns marked-up label text into a flat list of spans, and colour text into colours.
 * ParseRichText walks the text once, collecting plain characters until a tag changes the current
 * look; it then emits them as a span and pushes the old look on a stack, from which the matching
 * closing tag restores it. ParseColor resolves the colour tags and can also be called by itself.
 * Markup that can't be understood isn't an error: it ends up in the spans as ordinary characters.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>

namespace Engine::UI {
namespace {

struct Look {
    bool bold = false;
    bool italic = false;
    std::optional<Color32> color;
    float sizeScale = 1;
};

// All the digits must be consumed, so "1g" gives none rather than 1; an empty string gives none
// too.
std::optional<int> Hex(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool IsDroppedTag(std::string_view name) {
    return name == "align" || name == "mspace" || name == "sprite" || name == "a" || name == "noparse";
}

} // namespace

FontStyle TextSpan::style() const {
    if (bold && italic) return FontStyle::BoldAndItalic;
    if (bold) return FontStyle::Bold;
    return italic ? FontStyle::Italic : FontStyle::Normal;
}

std::optional<Color32> ParseColor(std::string_view text) {
    // One pair of surrounding quotes is removed first, so "red" in quotes works like plain red.
    // The size check keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    if (!text.empty() && text[0] == '#') {
        const std::string_view digits = text.substr(1);
        // A short digit stands for a doubled one: times 17 turns f (15) into 255 and 8 into 136,
        // which is 0x88.
        if (digits.size() == 3) {
            const auto r = Hex(digits.substr(0, 1)), g = Hex(digits.substr(1, 1)), b = Hex(digits.substr(2, 1));
            if (r && g && b)
                return Color32{static_cast<std::uint8_t>(*r * 17), static_cast<std::uint8_t>(*g * 17),
                               static_cast<std::uint8_t>(*b * 17), 255};
            return std::nullopt;
        }
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        const auto r = Hex(digits.substr(0, 2)), g = Hex(digits.substr(2, 2)), b = Hex(digits.substr(4, 2));
        const auto a = digits.size() == 8 ? Hex(digits.substr(6, 2)) : std::optional<int>(255);
        if (!r || !g || !b || !a) return std::nullopt;
        return Color32{static_cast<std::uint8_t>(*r), static_cast<std::uint8_t>(*g), static_cast<std::uint8_t>(*b),
                       static_cast<std::uint8_t>(*a)};
    }
    struct Named {
        std::string_view name;
        Color32 color;
    };
    static constexpr Named names[] = {{"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},
                                      {"red", {255, 0, 0, 255}},       {"green", {0, 128, 0, 255}},
                                      {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
                                      {"orange", {255, 165, 0, 255}},  {"purple", {160, 32, 240, 255}},
                                      {"grey", {128, 128, 128, 255}},  {"cyan", {0, 255, 255, 255}}};
    // Names match exactly, so "Red" gives none.
    for (const Named& named : names)
        if (named.name == text) return named.color;
    return std::nullopt;
}

std::vector<TextSpan> ParseRichText(std::string_view text, int baseSize) {
    std::vector<TextSpan> spans;
    std::vector<std::pair<std::string, Look>> stack;
    Look look;
    std::string pending;
    // Must run before each change of look, since the pending text belongs to the look that was
    // current when it was read. Empty text makes no span.
    const auto flush = [&] {
        if (pending.empty()) return;
        spans.push_back({pending, look.bold, look.italic, look.color, look.sizeScale});
        pending.clear();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending += text[at++];
            continue;
        }
        const std::string_view inner = text.substr(at + 1, close - at - 1);
        const bool closing = !inner.empty() && inner[0] == '/';
        const std::string_view body = closing ? inner.substr(1) : inner;
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, std::min(equals, body.find(' ')));
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
        bool handled = true;
        if (closing) {
            // Only the innermost open tag can be closed: in "<b><i>x</b>" the "</b>" stays as
            // text, because "i" is on top of the stack.
            if (!stack.empty() && stack.back().first == name) {
                flush();
                look = stack.back().second;
                stack.pop_back();
            } else if (!IsDroppedTag(name)) {
                handled = false;
            }
        } else if (name == "b" || name == "i") {
            flush();
            stack.emplace_back(std::string(name), look);
            (name == "b" ? look.bold : look.italic) = true;
        } else if (name == "color" && ParseColor(value)) {
            flush();
            stack.emplace_back("color", look);
            look.color = ParseColor(value);
        } else if (name == "size" && !value.empty()) {
            const bool percent = value.back() == '%';
            const std::string_view number = percent ? value.substr(0, value.size() - 1) : value;
            float amount = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), amount);
            if (error != std::errc() || end != number.data() + number.size() || amount <= 0) {
                handled = false;
            } else {
                flush();
                stack.emplace_back("size", look);
                // A pixel size becomes a ratio to the base size: 36 against a base of 24 gives
                // 1.5, the same as 150%. A base of zero or less counts as 1, which avoids dividing
                // by zero.
                look.sizeScale = percent ? amount / 100 : amount / static_cast<float>(baseSize > 0 ? baseSize : 1);
            }
        } else if (!IsDroppedTag(name)) {
            handled = false;
        }
        if (handled) {
            at = close + 1;
        } else {
            // Only the '<' is taken as text and scanning resumes right after it, so in "a < b
            // <b>c</b>" the real tag is still found, although the first '<' was paired with its
            // '>'.
            pending += text[at++];
        }
    }
    flush();
    return spans;
}

} // namespace Engine::UI
