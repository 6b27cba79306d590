#pragma once

#include <cstdint>

namespace Engine {

/// The frame clocks. The player loop advances them once per frame; nothing else writes them.
class Time {
public:
    /// Scaled seconds of the current frame (the fixed step while a fixed-update phase runs).
    static float DeltaTime();
    /// Seconds of the current frame, ignoring the time scale.
    static float UnscaledDeltaTime();
    /// Scaled seconds since the start of the run.
    static float CurrentTime();
    /// Unscaled seconds since the start of the run.
    static float UnscaledTime();
    /// Scaled seconds reached by the fixed-update phases.
    static float FixedTime();
    /// Multiplier from unscaled to scaled time; 0 freezes scaled time.
    static float TimeScale();
    /// Sets the multiplier; a negative value is taken as 0.
    static void SetTimeScale(float scale);
    /// Scaled seconds of one fixed-update step.
    static float FixedDeltaTime();
    /// Sets the fixed step; values of 0 or less are refused and the old step kept.
    static void SetFixedDeltaTime(float seconds);
    /// Largest scaled delta one frame may report; longer frames are clamped to it.
    static float MaximumDeltaTime();
    /// Sets the clamp of the scaled frame delta.
    static void SetMaximumDeltaTime(float seconds);
    /// Number of frames begun since the start of the run.
    static std::int64_t FrameCount();
    /// True while a fixed-update phase runs.
    static bool InFixedTimeStep();
    /// Back to the state of a fresh run: all clocks 0, scale 1, default steps.
    static void Reset();

private:
    friend class PlayerLoop;
    static void BeginFrame(float unscaledDelta);
    static bool BeginFixedStep();
    static void EndFixedStep();
};

} // namespace Engine
