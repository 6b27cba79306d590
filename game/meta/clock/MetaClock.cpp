/*
 * Turns the engine's wall clock into DateTime values counted in ticks of 100 nanoseconds. UtcNow
 * shifts the time since the Unix epoch to the DateTime origin, and Now adds the time zone's offset
 * to that result. The date helpers work on the ticks alone, take each day as 86,400 seconds and
 * pass on the kind of their input.
 */
#include "game/meta/clock/MetaClock.h"

#include "engine/platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace KMatchThree::Meta {
namespace {

constexpr std::int64_t ticksToUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t ticksPerDay = 86'400 * ticksPerSecond;

std::int64_t UnixTicks(Engine::WallClock::TimePoint now) {
    return std::chrono::duration_cast<Korvane::TimeSpan>(now.time_since_epoch()).count();
}

// The offset is the one in force at that instant, so a date across a change of summer time gets its own.
std::int64_t LocalOffsetTicks(std::int64_t universalTicks) {
    const std::time_t seconds = static_cast<std::time_t>((universalTicks - ticksToUnixEpoch) / ticksPerSecond);
    std::tm local{};
    // The offset comes in seconds east of UTC: 7200 for UTC+2 becomes 72,000,000,000 ticks. A
    // failed conversion gives 0, so local time then equals universal time.
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * ticksPerSecond : 0;
}

// C++ division rounds toward zero; this rounds down, so -1 tick falls in day -1 and not in day 0.
// The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

Korvane::DateTime MetaClock::UtcNow() {
    return {ticksToUnixEpoch + UnixTicks(Engine::WallClock::Now()), Korvane::DateTimeKind::Utc};
}

Korvane::DateTime MetaClock::Now() {
    const std::int64_t universal = UtcNow().ticks;
    return {universal + LocalOffsetTicks(universal), Korvane::DateTimeKind::Local};
}

Korvane::DateTime MetaClock::Today() { return DateOf(Now()); }

Korvane::DateTime MetaClock::DateOf(Korvane::DateTime value) {
    return {FloorDiv(value.ticks, ticksPerDay) * ticksPerDay, value.kind};
}

Korvane::DateTime MetaClock::AddDays(Korvane::DateTime value, int days) {
    return {value.ticks + days * ticksPerDay, value.kind};
}

int MetaClock::DaysBetween(Korvane::DateTime from, Korvane::DateTime to) {
    // Both sides are cut to midnight first, so 23:59 to 00:01 the next day counts as 1.
    return static_cast<int>(FloorDiv(DateOf(to).ticks - DateOf(from).ticks, ticksPerDay));
}

} // namespace KMatchThree::Meta
