#pragma once

#include "engine/platform/WallClock.h"
#include "framework/core/routines/Enumerator.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace Korvane::Coroutines {

/// Waits a span of scaled game time, measured from creation.
class Wait final : public IEnumerator {
public:
    /// Until scaled time reaches now plus the seconds.
    explicit Wait(float seconds);
    /// True while it keeps waiting.
    bool MoveNext() override;

private:
    float end;
};

/// Waits a span of scaled game time, counted down by the frame deltas seen at its steps.
class WaitRel final : public IEnumerator {
public:
    /// Counts down from the seconds (at least 0).
    explicit WaitRel(float seconds);
    /// True while it keeps waiting.
    bool MoveNext() override;

private:
    float time;
};

/// Waits a span of local wall-clock time, measured from creation.
class WaitTimeSpan final : public IEnumerator {
public:
    /// Until the wall clock reaches now plus the span.
    explicit WaitTimeSpan(Engine::WallClock::TimePoint::duration span);
    /// Until the wall clock reaches now plus the seconds.
    explicit WaitTimeSpan(float seconds);
    /// True while it keeps waiting.
    bool MoveNext() override;

private:
    Engine::WallClock::TimePoint endTime;
};

/// Waits a number of passes; the first count is taken at creation's immediate step.
class SkipFrames final : public IEnumerator {
public:
    /// A wait of that many counts.
    explicit SkipFrames(std::int32_t count) : count(count) {}
    /// Takes one count; true while counts remain.
    bool MoveNext() override { return --count > 0; }

private:
    std::int32_t count;
};

} // namespace Korvane::Coroutines

namespace Korvane::Utilities {

/// Waits until a condition has held, without a false step, for longer than a delay of scaled time.
class WaitWithDelay final : public IEnumerator {
public:
    /// The condition and the delay in seconds.
    WaitWithDelay(std::function<bool()> predicate, float delay);
    /// True while it keeps waiting.
    bool MoveNext() override;
    /// The keep-waiting test of one step.
    bool keepWaiting();

private:
    std::optional<float> lastTrue;
    float delay;
    std::function<bool()> predicate;
};

} // namespace Korvane::Utilities
