/*
 * Turns an incoming colour into the one an object shows. SetColor fetches the original through
 * GetOriginalColor, combines the two in the static TransformColor according to the type's flags,
 * and passes the result to the kind's WriteColor. Blending types work from an original captured
 * once, the others from the colour present at each call.
 */
#include "framework/ui/colors/RepaintColor.h"

#include "engine/scene/FieldValues.h"
#include "framework/core/colors/ColorExtensions.h"
#include "framework/core/colors/HSBColor.h"

#include <array>
#include <charconv>
#include <utility>

namespace Korvane::Colors {
namespace {

using Type = RepaintColor::Type;
using Extensions::ColorExtensions;
using Extensions::HSBColor;

constexpr std::array<std::pair<std::string_view, Type>, 16> names{{
    {"None", Type::None},
    {"Alpha", Type::Alpha},
    {"Red", Type::Red},
    {"Green", Type::Green},
    {"Blue", Type::Blue},
    {"Hue", Type::Hue},
    {"Saturate", Type::Saturate},
    {"Brightness", Type::Brightness},
    {"Overlay", Type::Overlay},
    {"OverlayInverse", Type::OverlayInverse},
    {"OverlayNatural", Type::OverlayNatural},
    {"RGB", Type::RGB},
    {"RGBA", Type::RGBA},
    {"HSB", Type::HSB},
    {"HSBA", Type::HSBA},
    {"Blending", Type::Blending},
}};

float Pick(Type type, Type flag, float incoming, float original) { return HasAny(type, flag) ? incoming : original; }

} // namespace

void RepaintColor::SetColor(Engine::Color colour) { WriteColor(TransformColor(colour)); }

Engine::Color RepaintColor::TransformColor(Engine::Color incoming) {
    return TransformColor(type, GetOriginalColor(), incoming);
}

Engine::Color RepaintColor::GetOriginalColor() {
    if (!rememberOriginalColor()) return GetColor();
    // After the first repaint GetColor returns an already blended colour, so blending against it
    // again would drift further with each scheme change. The capture is not renewed here, so a
    // colour set from elsewhere later does not become the original.
    if (!isRemembered) {
        rememberedColor = GetColor();
        isRemembered = true;
    }
    return rememberedColor;
}

bool RepaintColor::rememberOriginalColor() const { return HasAny(type, Type::Blending); }

// The order of the tests decides mixed types: blending beats channel flags, and red, green or blue
// beat hue, saturation and brightness. Red|Hue thus replaces red and ignores hue.
Engine::Color RepaintColor::TransformColor(Type type, Engine::Color original, Engine::Color incoming) {
    if (HasAny(type, Type::Blending)) {
        // Overlay and OverlayInverse differ only in the order of the operands; with several
        // blending flags set, the first match here wins.
        if (HasAny(type, Type::Overlay)) return ColorExtensions::Overlay(incoming, original);
        if (HasAny(type, Type::OverlayInverse)) return ColorExtensions::Overlay(original, incoming);
        return ColorExtensions::OverlayNatural(incoming, original);
    }
    if (HasAll(type, Type::RGBA) || HasAll(type, Type::HSBA)) return incoming;
    // Replacing all three of hue, saturation and brightness amounts to taking the incoming red,
    // green and blue, so no conversion is needed; the original alpha stays.
    if (HasAll(type, Type::RGB) || HasAll(type, Type::HSB)) return {incoming.r, incoming.g, incoming.b, original.a};
    // With original (0.2, 0.4, 0.6, 1) and incoming (1, 0, 0, 0.5), Red gives (1, 0.4, 0.6, 1) and
    // Red|Alpha gives (1, 0.4, 0.6, 0.5).
    if (HasAny(type, Type::RGB))
        return {Pick(type, Type::Red, incoming.r, original.r), Pick(type, Type::Green, incoming.g, original.g),
                Pick(type, Type::Blue, incoming.b, original.b), Pick(type, Type::Alpha, incoming.a, original.a)};
    if (HasAny(type, Type::HSB)) {
        const HSBColor from(original);
        const HSBColor to(incoming);
        HSBColor result(from);
        if (HasAny(type, Type::Hue)) result.Hue(to.Hue());
        if (HasAny(type, Type::Saturate)) result.Saturation(to.Saturation());
        if (HasAny(type, Type::Brightness)) result.Brightness(to.Brightness());
        if (HasAny(type, Type::Alpha)) result.Alpha(to.Alpha());
        return result.ToColor();
    }
    // Alpha alone reaches here too: the original stays as it is, as content made for this rule expects.
    return original;
}

// On failure the output keeps its earlier value, because names are gathered in a local first.
bool RepaintColor::ParseType(std::string_view text, Type& type) {
    if (text.empty()) return false;
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "14" gives RGB, while "14x" falls through to the names
    // and fails. The number's bits are not checked against the known flags.
    if (error == std::errc() && end == text.data() + text.size()) {
        type = static_cast<Type>(number);
        return true;
    }
    Type parsed = Type::None;
    // "Red|Alpha" adds 2, then 1, and gives 3. Names must match exactly, without spaces, and a
    // trailing bar leaves an empty name, which fails.
    while (true) {
        const std::size_t bar = text.find('|');
        const std::string_view name = text.substr(0, bar);
        bool known = false;
        for (const auto& [flagName, flag] : names)
            if (flagName == name) {
                parsed = parsed | flag;
                known = true;
            }
        if (!known) return false;
        if (bar == std::string_view::npos) break;
        text.remove_prefix(bar + 1);
    }
    type = parsed;
    return true;
}

void RepaintColor::SetFields(const Engine::FieldValues& fields) {
    Repaint::SetFields(fields);
    if (const std::string* text = fields.Find("repaintType")) ParseType(*text, type);
}

} // namespace Korvane::Colors
