/*
 * Blends, scales and converts colours without keeping any state. Brightness has two measures here:
 * GetBrightness takes the greatest channel, while Brightness scales by the channel mean.
 * OverlayNatural is built from Overlay, GetBrightness and MultiplySaturation, and FromHex reads
 * back what ToHex writes for channels within [0, 1], to the nearest 1/255.
 */
#include "framework/core/colors/ColorExtensions.h"

#include "framework/core/values/KMath.h"

#include <charconv>

namespace Korvane::Extensions {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string TwoHexDigits(float channel) {
    // "X2": at least two digits; a negative number shows its 32-bit two's complement.
    const auto bits = static_cast<std::uint32_t>(KMath::RoundToInt(channel * 255));
    char buffer[16];
    // to_chars writes lower-case digits without padding, hence the two steps below: 5 ends as "05"
    // and 171 as "AB".
    std::string digits(buffer, std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr);
    for (char& c : digits) c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    return digits.size() < 2 ? "0" + digits : digits;
}

} // namespace

Engine::Color ColorExtensions::Multiply(Engine::Color c, Engine::Color d) {
    return {c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a};
}

Engine::Color32 ColorExtensions::Multiply(Engine::Color32 c, Engine::Color32 d) {
    return Engine::Color32::From(Multiply(static_cast<Engine::Color>(c), static_cast<Engine::Color>(d)));
}

float ColorExtensions::GetBrightness(Engine::Color c) { return KMath::Max(c.r, c.g, c.b); }

Engine::Color ColorExtensions::Brightness(Engine::Color c, float brightness) {
    const float t = KMath::Clamp01(brightness);
    const float mean = ((c.r + c.g) + c.b) / 3;
    // Black has no ratio between channels to scale, and its mean would divide by zero.
    if (mean == 0) return {t, t, t, c.a};
    // Can push a channel above 1: (0.2, 0.4, 0.6) has mean 0.4, so brightness 0.8 doubles it to
    // (0.4, 0.8, 1.2).
    const float factor = t / mean;
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

float ColorExtensions::GetSaturate(Engine::Color c) { return KMath::Max(c.r, c.g, c.b) - KMath::Min(c.r, c.g, c.b); }

Engine::Color ColorExtensions::MultiplySaturation(Engine::Color c, float s) {
    const float greatest = KMath::Max(c.r, c.g, c.b);
    return {greatest - (greatest - c.r) * s, greatest - (greatest - c.g) * s, greatest - (greatest - c.b) * s, c.a};
}

float ColorExtensions::Overlay(float x, float y) {
    // y picks the branch, and both give x at y = 0.5, so there is no jump there: x 0.4 gives 0.2
    // for y 0.25 and 0.7 for y 0.75.
    if (y < 0.5f) return (x * y) + (x * y);
    return ((1 - x) * -2) * (1 - y) + 1;
}

Engine::Color ColorExtensions::Overlay(Engine::Color a, Engine::Color b) {
    return {Overlay(a.r, b.r), Overlay(a.g, b.g), Overlay(a.b, b.b), Overlay(a.a, b.a)};
}

Engine::Color ColorExtensions::OverlayNatural(Engine::Color a, Engine::Color b) {
    // The factor is 1 at brightness 0.5 and 0 at brightness 0 or 1, where the result turns grey;
    // 0.75 gives 0.5.
    return MultiplySaturation(Overlay(a, b), 1 - 2 * KMath::Abs(GetBrightness(b) - 0.5f));
}

std::string ColorExtensions::ToHex(Engine::Color c) {
    return TwoHexDigits(c.r) + TwoHexDigits(c.g) + TwoHexDigits(c.b) + TwoHexDigits(c.a);
}

Engine::Color ColorExtensions::FromHex(std::string_view text) {
    // Characters past the eighth are ignored, while a six-digit colour or a leading # gives white.
    if (text.size() < 8) return Engine::Color::white();
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) return Engine::Color::white();
        channels[i] = static_cast<float>(high * 16 + low) / 255;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Korvane::Extensions
