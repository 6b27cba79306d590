#pragma once

#include <chrono>
#include <functional>

namespace Korvane::Advertising {

/// The monotonic clock that advert intervals and back-offs are measured on: a change of the device's clock
/// neither shortens nor stretches them. Tests move it by hand.
class AdClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// The current reading.
    static TimePoint Now();
    /// Installs a source (tests); an empty one goes back to the system's monotonic clock.
    static void SetSource(std::function<TimePoint()> source);
};

} // namespace Korvane::Advertising
