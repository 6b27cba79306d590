/*
 * Tells a routine at each step whether to go on waiting: MoveNext returns true while the wait
 * lasts. Wait and WaitTimeSpan fix their end when constructed, while WaitRel spends frame deltas
 * and WaitWithDelay starts its clock at the first true predicate.
 */
#include "framework/core/routines/Waits.h"

#include "engine/loop/Time.h"

#include <algorithm>

namespace Korvane::Coroutines {

Wait::Wait(float seconds) : end(Engine::Time::CurrentTime() + seconds) {}

bool Wait::MoveNext() { return Engine::Time::CurrentTime() < end; }

WaitRel::WaitRel(float seconds) : time(std::max(seconds, 0.0f)) {}

bool WaitRel::MoveNext() {
    time -= Engine::Time::DeltaTime();
    return time >= 0;
}

WaitTimeSpan::WaitTimeSpan(Engine::WallClock::TimePoint::duration span) : endTime(Engine::WallClock::Now() + span) {}

WaitTimeSpan::WaitTimeSpan(float seconds)
    : WaitTimeSpan(std::chrono::duration_cast<Engine::WallClock::TimePoint::duration>(
          std::chrono::duration<double>(static_cast<double>(seconds)))) {}

bool WaitTimeSpan::MoveNext() { return Engine::WallClock::Now() < endTime; }

} // namespace Korvane::Coroutines

namespace Korvane::Utilities {

WaitWithDelay::WaitWithDelay(std::function<bool()> predicate, float delay)
    : delay(delay), predicate(std::move(predicate)) {}

bool WaitWithDelay::keepWaiting() {
    // An empty predicate counts as false, so such a wait does not end.
    if (!predicate || !predicate()) {
        lastTrue.reset();
        return true;
    }
    const float now = Engine::Time::CurrentTime();
    if (!lastTrue) lastTrue = now;
    // With a delay of 2 first true at 10, time 12 still waits.
    return *lastTrue + delay >= now;
}

bool WaitWithDelay::MoveNext() { return keepWaiting(); }

} // namespace Korvane::Utilities
