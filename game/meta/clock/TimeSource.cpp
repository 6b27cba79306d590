/*
 * Answers from the device itself: calendar time comes through MetaClock, the monotonic reading
 * from the standard steady clock.
 */
#include "game/meta/clock/TimeSource.h"

#include "game/meta/clock/MetaClock.h"

namespace KMatchThree::Meta {

Korvane::DateTime DeviceTimeSource::UtcNow() const { return MetaClock::UtcNow(); }

std::chrono::steady_clock::time_point DeviceTimeSource::Monotonic() const { return std::chrono::steady_clock::now(); }

} // namespace KMatchThree::Meta
