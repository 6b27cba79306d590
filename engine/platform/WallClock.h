#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// The local wall clock. Tests replace its source to move time by hand.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    /// The current wall-clock time from the installed source.
    static TimePoint Now();
    /// Installs a source of time; an empty source restores the system clock.
    static void SetSource(Source source);
    /// Now in UTC as "YYYYMMDD-HHMMSS", for the names of files kept aside.
    static std::string FileStamp();
};

/// A hand-moved wall clock for tests: installed while it lives, the system clock again after.
class ManualWallClock {
public:
    /// Installs itself, starting at a fixed instant.
    ManualWallClock();
    /// Installs itself, starting at the given instant.
    explicit ManualWallClock(WallClock::TimePoint start);
    /// One that starts at the system clock's present: runs that step time by hand still name the files
    /// they leave (saves kept aside) with the real date.
    static ManualWallClock StartingNow();
    ~ManualWallClock();
    ManualWallClock(const ManualWallClock&) = delete;
    ManualWallClock& operator=(const ManualWallClock&) = delete;

    /// Moves the clock forward (or back, with a negative span).
    void Advance(std::chrono::microseconds span);
    /// Moves the clock forward by seconds.
    void AdvanceSeconds(double seconds);
    /// The time this clock shows.
    WallClock::TimePoint Now() const;

private:
    std::shared_ptr<std::chrono::system_clock::time_point> now;
};

} // namespace Engine
