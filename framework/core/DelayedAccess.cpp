#include "framework/core/DelayedAccess.h"

#include <chrono>

namespace Korvane::Utilities {

DelayedAccess::DelayedAccess(float seconds, AccessMoment moment)
    : nextTime(Engine::WallClock::TimePoint::min()),
      timeSpan(std::chrono::duration_cast<Engine::WallClock::TimePoint::duration>(
          std::chrono::duration<double>(static_cast<double>(seconds)))) {
    switch (moment) {
    case AccessMoment::Delayed: break;
    case AccessMoment::ThisMoment: nextTime = Engine::WallClock::Now() + timeSpan; break;
    case AccessMoment::Unsync:
        // TODO(KRandom): draw the first grant from the shared seeded generator once it exists;
        // until then an unsynchronised gate opens one interval after creation.
        nextTime = Engine::WallClock::Now() + timeSpan;
        break;
    }
}

bool DelayedAccess::GetAccess() {
    const Engine::WallClock::TimePoint now = Engine::WallClock::Now();
    if (now < nextTime) return false;
    nextTime = now + timeSpan;
    return true;
}

void DelayedAccess::ResetTimer() { nextTime = Engine::WallClock::Now() + timeSpan; }

} // namespace Korvane::Utilities
