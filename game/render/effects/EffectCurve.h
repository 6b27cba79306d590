#pragma once

#include "engine/animation/AnimationCurve.h"

#include <string_view>

namespace Korvane::Effects {

/// The curves that effect settings carry: keys written "time:value,time:value", joined by straight lines.
class EffectCurve {
public:
    /// A curve that is the value everywhere.
    static Engine::AnimationCurve Constant(float value);
    /// A straight line from (0, from) to (1, to).
    static Engine::AnimationCurve Line(float from, float to);
    /// The keys of the text; the fallback when the text holds no readable key.
    static Engine::AnimationCurve Parse(std::string_view text, const Engine::AnimationCurve& fallback);
};

} // namespace Korvane::Effects
