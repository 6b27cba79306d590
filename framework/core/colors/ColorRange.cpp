/*
 * Builds the gradient through HSBColor, whose ToColor clamps r, g and b into [0, 1]; alpha passes
 * unchanged.
 */
#include "framework/core/colors/ColorRange.h"

namespace Korvane::Extensions {

Engine::Gradient ColorRange::ToGradient() const {
    Engine::Gradient gradient;
    gradient.SetKeys({{HSBColor::FromColor(start).ToColor(), 0}, {HSBColor::FromColor(end).ToColor(), 1}},
                     {{start.a, 0}, {end.a, 1}});
    return gradient;
}

} // namespace Korvane::Extensions
