#pragma once

#include "framework/serialization/text/DateTime.h"

namespace KMatchThree::Meta {

/// The meta game's calendar over the engine's wall clock: universal and local date-times, local days in the time zone
/// of the environment.
class MetaClock {
public:
    /// The current universal time.
    static Korvane::DateTime UtcNow();
    /// The current local time.
    static Korvane::DateTime Now();
    /// The current local date at 00:00.
    static Korvane::DateTime Today();
    /// The local date of a date-time at 00:00.
    static Korvane::DateTime DateOf(Korvane::DateTime value);
    /// The same date-time a number of whole days later (earlier when negative).
    static Korvane::DateTime AddDays(Korvane::DateTime value, int days);
    /// Whole days from one date to another, each taken at 00:00 (negative when the second lies before the first).
    static int DaysBetween(Korvane::DateTime from, Korvane::DateTime to);
};

} // namespace KMatchThree::Meta
