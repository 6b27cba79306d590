#pragma once

#include "engine/math/Color.h"
#include "framework/core/colors/HSBColor.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvane::Extensions {

/// Colour arithmetic and conversions on the engine's float and byte colours. Float channels are not
/// clamped by the arithmetic.
class ColorExtensions {
public:
    /// Channel by channel product, alpha included.
    static Engine::Color Multiply(Engine::Color c, Engine::Color d);
    /// The float product of two byte colours, turned back into bytes by the engine's conversion.
    static Engine::Color32 Multiply(Engine::Color32 c, Engine::Color32 d);
    /// c with its alpha replaced.
    static Engine::Color Transparent(Engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
    /// c with its alpha replaced.
    static Engine::Color32 Transparent(Engine::Color32 c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }
    /// c with its alpha multiplied.
    static Engine::Color TransparentMultiply(Engine::Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
    /// The greatest of r, g, b.
    static float GetBrightness(Engine::Color c);
    /// The colour scaled so that its channel mean is the brightness (clamped into [0, 1]); black
    /// becomes that grey. Alpha kept.
    static Engine::Color Brightness(Engine::Color c, float brightness);
    /// The greatest minus the smallest of r, g, b.
    static float GetSaturate(Engine::Color c);
    /// Each of r, g, b moved towards the greatest channel by the factor: M - (M - channel) x s.
    static Engine::Color MultiplySaturation(Engine::Color c, float s);
    /// The overlay blend of b onto a, channel by channel, alpha included.
    static Engine::Color Overlay(Engine::Color a, Engine::Color b);
    /// The overlay blend of one channel.
    static float Overlay(float x, float y);
    /// The overlay with its saturation lowered the further b's brightness is from one half.
    static Engine::Color OverlayNatural(Engine::Color a, Engine::Color b);
    /// The hue, saturation and brightness of the colour.
    static HSBColor ToHSB(Engine::Color c) { return HSBColor::FromColor(c); }
    /// RRGGBBAA in upper-case hexadecimal, each channel times 255 rounded halves to even.
    static std::string ToHex(Engine::Color c);
    /// The colour of the first eight characters RRGGBBAA; white for anything unreadable.
    static Engine::Color FromHex(std::string_view text);
};

} // namespace Korvane::Extensions
