#pragma once

#include "engine/platform/WallClock.h"

namespace Korvane::Utilities {

/// A rate gate on the local wall clock: grants access at most once per interval, counted from each grant.
class DelayedAccess {
public:
    /// When the first access is granted.
    enum class AccessMoment {
        Delayed = 0,    ///< at once
        ThisMoment = 1, ///< one interval after creation
        Unsync = 2      ///< after a random part of the interval, so many gates do not open together
    };

    /// A gate of the interval in seconds.
    explicit DelayedAccess(float seconds, AccessMoment moment = AccessMoment::Delayed);
    /// True when the gate is open; a grant closes it for one interval from now.
    bool GetAccess();
    /// The next access is granted one interval from now.
    void ResetTimer();

private:
    Engine::WallClock::TimePoint nextTime;
    Engine::WallClock::TimePoint::duration timeSpan;
};

} // namespace Korvane::Utilities
