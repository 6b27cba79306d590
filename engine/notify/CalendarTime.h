#pragma once

#include "engine/platform/WallClock.h"

#include <cstdint>

namespace Engine {

/// An instant as the clocks of the device's time zone show it.
struct LocalDateTime {
    std::int32_t year = 1970;
    /// 1 to 12.
    std::int32_t month = 1;
    /// 1 to 31.
    std::int32_t day = 1;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    /// 0 Sunday to 6 Saturday.
    std::int32_t weekday = 4;
};

/// Calendar readings of the wall clock in the time zone of the environment (TZ), so reminders keep their
/// hour on the clock across a daylight-saving change.
class CalendarTime {
public:
    /// The local reading of an instant.
    static LocalDateTime ToLocal(WallClock::TimePoint instant);
    /// The local reading of the wall clock now.
    static LocalDateTime Now();
    /// The instant at which local clocks show this date and time. Days past the month's end roll over; a time
    /// that a daylight-saving change skips comes out at the same distance after the change.
    static WallClock::TimePoint FromLocal(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                                          std::int32_t minute, std::int32_t second);
};

} // namespace Engine
