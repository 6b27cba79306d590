/*
 * Converts between float colours and hue, saturation and brightness, and interpolates in that
 * form. FromColor finds the hue from the greatest channel and the gap to the smallest, and ToColor
 * reverses this by 60-degree sectors. Hue is stored as a fraction of a turn but computed in
 * degrees. The setters wrap or clamp their values while the constructors do not, so ToColor has to
 * cope with a hue out of range.
 */
#include "framework/core/colors/HSBColor.h"

#include "framework/core/extensions/TextFormat.h"
#include "framework/core/values/KMath.h"

#include <cmath>

namespace Korvane::Extensions {
namespace {

float Greatest(float r, float g, float b) { return KMath::Max(r, g, b); }
float Smallest(float r, float g, float b) { return KMath::Min(r, g, b); }

// The angle from a to b the short way round, as the engine's angle interpolation does.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340 and becomes -20
    // below. The sum may leave [0, 360], which Lerp corrects afterwards.
    float delta = KMath::Repeat(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    return from + delta * KMath::Clamp01(t);
}

} // namespace

void HSBColor::Hue(float value) { _h = KMath::Repeat(value, 1.0f); }
void HSBColor::Saturation(float value) { _s = KMath::Clamp01(value); }
void HSBColor::Brightness(float value) { _b = KMath::Clamp01(value); }
void HSBColor::Alpha(float value) { _a = KMath::Clamp01(value); }

HSBColor HSBColor::FromColor(Engine::Color color) {
    const float r = color.r, g = color.g, b = color.b;
    const float greatest = Greatest(r, g, b);
    // Also keeps delta / greatest below from dividing by zero.
    if (greatest <= 0) return {0, 0, 0, color.a};
    const float smallest = Smallest(r, g, b);
    const float delta = greatest - smallest;
    float hue = 0;
    if (greatest != smallest) {
        if (g == greatest)
            hue = (b - r) / delta * 60 + 120;
        else if (b == greatest)
            hue = (r - g) / delta * 60 + 240;
        else {
            hue = (g - b) / delta * 60;
            // Red is greatest here, and more blue than green gives a negative angle: (1, 0, 0.5)
            // yields -30 and so 330.
            if (b > g) hue += 360;
        }
        if (hue < 0) hue += 360;
    }
    return {hue * 0.0027777778f, delta / greatest, greatest, color.a};
}

Engine::Color HSBColor::ToColor(const HSBColor& hsb, bool smooth) {
    const float v = hsb._b;
    float r = v, g = v, b = v;
    if (hsb._s != 0) {
        const float hue = hsb._h * 360;
        const float high = v;
        const float low = v - v * hsb._s;
        const float d = v * hsb._s;
        // In each sector one channel is high, one is low and only the third moves between them.
        // Hue 210, saturation 2/3 and brightness 0.6 give low 0.2 and d 0.4, so green is 0.2 + 0.4
        // * (-30 / -60) = 0.4.
        const auto shaped = [smooth](float channel) { return smooth ? Smooth(channel) : channel; };
        if (hue < 60) {
            r = high, g = shaped(low + hue * d / 60), b = low;
        } else if (hue < 120) {
            r = shaped(low + d * (hue - 120) / -60), g = high, b = low;
        } else if (hue < 180) {
            r = low, g = high, b = shaped(low + d * (hue - 120) / 60);
        } else if (hue < 240) {
            r = low, g = shaped(low + d * (hue - 240) / -60), b = high;
        } else if (hue < 300) {
            r = shaped(low + d * (hue - 240) / 60), g = low, b = high;
        } else if (hue <= 360) {
            r = high, g = low, b = shaped(low + d * (hue - 360) / -60);
        } else {
            // Reached by a hue above one full turn, which the constructors store unwrapped, or by
            // NaN.
            r = g = b = 0;
        }
    }
    return {KMath::Clamp01(r), KMath::Clamp01(g), KMath::Clamp01(b), hsb._a};
}

// Both halves meet at 0.5; 0.25 gives 0.125 and 0.75 gives 0.875.
float HSBColor::Smooth(float value) { return value < 0.5f ? 2 * value * value : (4 - 2 * value) * value - 1; }

HSBColor HSBColor::Lerp(const HSBColor& a, const HSBColor& b, float t) {
    t = KMath::Clamp01(t);
    float hue, saturation;
    // Black has no hue or saturation of its own, and grey no hue, so the other colour's values are
    // taken. Otherwise a fade from black to blue would start at hue 0 and run through unrelated
    // hues.
    if (a._b == 0) {
        hue = b._h, saturation = b._s;
    } else if (b._b == 0) {
        hue = a._h, saturation = a._s;
    } else {
        if (a._s == 0)
            hue = b._h;
        else if (b._s == 0)
            hue = a._h;
        else {
            float angle = LerpAngle(a._h * 360, b._h * 360, t);
            // A hue that is not finite would never come into range.
            while (std::isfinite(angle) && angle < 0) angle += 360;
            while (std::isfinite(angle) && angle > 360) angle -= 360;
            hue = angle / 360;
        }
        saturation = KMath::Lerp(a._s, b._s, t);
    }
    return {hue, saturation, KMath::Lerp(a._b, b._b, t), KMath::Lerp(a._a, b._a, t)};
}

std::string HSBColor::ToString() const {
    return "H:" + TextFormat::ToText(_h) + " S:" + TextFormat::ToText(_s) + " B:" + TextFormat::ToText(_b);
}

} // namespace Korvane::Extensions
