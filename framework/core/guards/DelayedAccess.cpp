/*
 * Compares the wall clock with one stored time, nextTime, before which access is refused. The
 * constructor picks its starting value from the moment, and both a grant and ResetTimer move it
 * one timeSpan past now.
 */
#include "framework/core/guards/DelayedAccess.h"

#include "framework/core/values/KRandom.h"

#include <chrono>

namespace Korvane::Utilities {

DelayedAccess::DelayedAccess(float seconds, AccessMoment moment)
    : nextTime(Engine::WallClock::TimePoint::min()),
      timeSpan(std::chrono::duration_cast<Engine::WallClock::TimePoint::duration>(
          std::chrono::duration<double>(static_cast<double>(seconds)))) {
    switch (moment) {
    // nextTime stays at the minimum time point, so the first request passes.
    case AccessMoment::Delayed:
        break;
    case AccessMoment::ThisMoment:
        nextTime = Engine::WallClock::Now() + timeSpan;
        break;
    case AccessMoment::Unsync: {
        // A random part of the interval, so gates made together do not all open together.
        const float delay = KRandom::main()->Range(0.0f, seconds);
        nextTime = Engine::WallClock::Now() + std::chrono::duration_cast<Engine::WallClock::TimePoint::duration>(
                                                  std::chrono::duration<double>(static_cast<double>(delay)));
        break;
    }
    }
}

bool DelayedAccess::GetAccess() {
    const Engine::WallClock::TimePoint now = Engine::WallClock::Now();
    if (now < nextTime) return false;
    // Counted from now, not from the old nextTime, so unused time never adds up: a 2-second gate
    // due at 12 but asked at 15 reopens at 17.
    nextTime = now + timeSpan;
    return true;
}

void DelayedAccess::ResetTimer() { nextTime = Engine::WallClock::Now() + timeSpan; }

} // namespace Korvane::Utilities
