#pragma once

#include "engine/math/Color.h"

#include <string>

namespace Korvane::Extensions {

/// A colour as hue (a fraction of a turn), saturation, brightness (the largest channel) and alpha.
class HSBColor {
public:
    /// Black, transparent.
    HSBColor() = default;
    /// The four values, stored unchanged.
    HSBColor(float h, float s, float b, float a) : _h(h), _s(s), _b(b), _a(a) {}
    /// The three values, stored unchanged, with alpha 1.
    HSBColor(float h, float s, float b) : HSBColor(h, s, b, 1) {}
    /// The colour's hue, saturation and brightness.
    explicit HSBColor(Engine::Color color) : HSBColor(FromColor(color)) {}

    /// The hue as a fraction of a turn.
    float Hue() const { return _h; }
    /// Sets the hue, wrapped into [0, 1).
    void Hue(float value);
    /// The saturation.
    float Saturation() const { return _s; }
    /// Sets the saturation, clamped into [0, 1].
    void Saturation(float value);
    /// The brightness.
    float Brightness() const { return _b; }
    /// Sets the brightness, clamped into [0, 1].
    void Brightness(float value);
    /// The alpha.
    float Alpha() const { return _a; }
    /// Sets the alpha, clamped into [0, 1].
    void Alpha(float value);

    /// The hue, saturation and brightness of a float colour.
    static HSBColor FromColor(Engine::Color color);
    /// The float colour; with smooth the changing channel follows the in-out curve.
    static Engine::Color ToColor(const HSBColor& hsb, bool smooth = false);
    /// The float colour; with smooth the changing channel follows the in-out curve.
    Engine::Color ToColor(bool smooth = false) const { return ToColor(*this, smooth); }
    /// The quadratic in-out curve of a value.
    static float Smooth(float value);
    /// Interpolation with t clamped into [0, 1], the hue the short way round.
    static HSBColor Lerp(const HSBColor& a, const HSBColor& b, float t);
    /// "H:hue S:saturation B:brightness".
    std::string ToString() const;

private:
    float _h = 0;
    float _s = 0;
    float _b = 0;
    float _a = 0;
};

} // namespace Korvane::Extensions
