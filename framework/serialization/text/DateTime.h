#pragma once

#include <chrono>
#include <cstdint>

namespace Korvane {

/// A span of time counted in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Whether a date-time is local, universal or not said.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A date and time as ticks of 100 nanoseconds since midnight of 1 January of year 1.
struct DateTime {
    /// The largest valid tick count (the last tick of 31 December 9999).
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    /// Two date-times are equal when their ticks are, whatever their kinds.
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
};

} // namespace Korvane
