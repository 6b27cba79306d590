#include "engine/notify/CalendarTime.h"

#include <ctime>

namespace Engine {

LocalDateTime CalendarTime::ToLocal(WallClock::TimePoint instant) {
    // The time zone is read again each time, so a TZ changed by the process (or a test) takes effect.
    ::tzset();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm parts{};
    ::localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

LocalDateTime CalendarTime::Now() { return ToLocal(WallClock::Now()); }

WallClock::TimePoint CalendarTime::FromLocal(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                                             std::int32_t minute, std::int32_t second) {
    ::tzset();
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // Let the library decide whether daylight saving is in force on that date.
    parts.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

} // namespace Engine
