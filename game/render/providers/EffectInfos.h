#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/core/values/FloatRange.h"

#include <string>
#include <vector>

namespace Korvane::Effects {

/// The clips an animator effect chooses from by index.
class AnimatorEffectInfo final : public Engine::Component {
public:
    /// Clip names of the body's content animator.
    std::vector<std::string> aniClips;
    /// Reads "aniClips" ("A,B,C" or a nested list).
    void SetFields(const Engine::FieldValues& fields) override;
};

/// The settings of a homing flight.
class FlyEffectInfo final : public Engine::Component {
public:
    /// Speed in units per second of space time.
    Utilities::FloatRange speed{10, 10};
    /// How fast the speed changes, in units per second squared.
    float acceleration = 5;
    /// The body's size over the turning amount (0 steering straight, 1 turning).
    Engine::AnimationCurve scale;
    /// Whether the body turns with its heading.
    bool rotate = false;

    FlyEffectInfo();
    /// Reads "speed" ("(a;b)"), "acceleration", "scale" ("t:v,t:v") and "rotate".
    void SetFields(const Engine::FieldValues& fields) override;
};

/// The settings of a curved flight to a fixed point.
class TransitionEffectInfo final : public Engine::Component {
public:
    /// Path lengths per second.
    Utilities::FloatRange speed{1, 1};
    /// Length and angle (degrees) of the drawn offset.
    Utilities::FloatRange offsetDistace{0, 0};
    Utilities::FloatRange offsetAngle{0, 0};
    /// The easing of the path parameter.
    Utilities::EasingFunctions::Easing easing = Utilities::EasingFunctions::Easing::Linear;
    /// The body's size over the eased parameter.
    Engine::AnimationCurve scale;
    /// Whether the body turns with its path.
    bool rotate = false;

    TransitionEffectInfo();
    /// Reads "speed", "offsetDistace", "offsetAngle" ("(a;b)"), "easing" (its number), "scale" and "rotate".
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace Korvane::Effects
