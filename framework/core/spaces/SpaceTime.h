#pragma once

#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"

#include <memory>

namespace Korvane::Spaces {

/// A space's own clock: the engine's frame step clamped to MaxDelta and multiplied by a scale that
/// can pause the space without touching the rest of the application.
class SpaceTime : public std::enable_shared_from_this<SpaceTime> {
public:
    /// Raised with the new scale when it changes.
    Event<float> onScaleChanged;
    /// The space's own elapsed game time in seconds.
    float AbsoluteTime = 0;
    /// The largest frame step the clock accepts.
    float MaxDelta = 0.05f;
    /// Scaled step of the last update.
    float Delta = 0;
    /// Unscaled, clamped step of the last update.
    float RealDelta = 0;

    /// The time scale.
    float Scale() const { return scale; }
    /// Sets the scale; a different value raises onScaleChanged.
    void Scale(float value);
    /// Advances the clock by the engine's frame step.
    void Update();
    /// The routine that updates the clock once per step, for ever.
    Enumerator Updating();
    /// A routine that ends once AbsoluteTime has advanced by the duration.
    Enumerator Wait(float duration);
    /// Sets AbsoluteTime.
    void SetTime(float seconds) { AbsoluteTime = seconds; }
    /// Sets AbsoluteTime to 0.
    void Break() { AbsoluteTime = 0; }

private:
    float scale = 1;
};

} // namespace Korvane::Spaces
