#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"

#include <limits>

namespace Korvane {

/// Turns its object by a fixed angle a number of times per second of unscaled time, like a clock's
/// hand or a loading spinner; it ticks on while the game is paused.
class StepRotationAnimator : public BaseBehaviour {
public:
    /// Degrees per step about the object's own z axis.
    float stepAngle = 30;
    /// Steps per second.
    float frequency = 1;
    /// The unscaled time of the last step.
    float lastTime = std::numeric_limits<float>::lowest();

    /// Reads "stepAngle" and "frequency".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Update() override;
};

} // namespace Korvane
