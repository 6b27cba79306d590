#pragma once

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "framework/core/colors/HSBColor.h"

namespace Korvane::Extensions {

/// A range between two float colours.
class ColorRange {
public:
    /// The first colour.
    Engine::Color start;
    /// The last colour.
    Engine::Color end;

    /// Both colours black.
    ColorRange() = default;
    /// Both colours c.
    explicit ColorRange(Engine::Color c) : start(c), end(c) {}
    /// The two colours.
    ColorRange(Engine::Color start, Engine::Color end) : start(start), end(end) {}
    /// The two colours of hue, saturation and brightness.
    ColorRange(const HSBColor& start, const HSBColor& end) : start(start.ToColor()), end(end.ToColor()) {}

    /// The first colour as hue, saturation and brightness.
    HSBColor startHSB() const { return HSBColor::FromColor(start); }
    /// Sets the first colour from hue, saturation and brightness.
    void startHSB(const HSBColor& value) { start = value.ToColor(); }
    /// The last colour as hue, saturation and brightness.
    HSBColor endHSB() const { return HSBColor::FromColor(end); }
    /// Sets the last colour from hue, saturation and brightness.
    void endHSB(const HSBColor& value) { end = value.ToColor(); }
    /// A new two-key gradient: start's colour and alpha at time 0, end's at time 1.
    Engine::Gradient ToGradient() const;
};

} // namespace Korvane::Extensions
