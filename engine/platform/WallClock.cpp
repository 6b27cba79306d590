/*
 * Serves the wall-clock time from a replaceable source, or from the system clock when none is
 * installed. ManualWallClock installs a source that reads an instant it shares, so moving that
 * instant changes what WallClock::Now returns. One mutex guards both the source and the instant.
 */
#include "engine/platform/WallClock.h"

#include <ctime>
#include <mutex>

namespace Engine {
namespace {

std::mutex sourceLock;

WallClock::Source& InstalledSource() {
    static WallClock::Source source;
    return source;
}

} // namespace

WallClock::TimePoint WallClock::Now() {
    std::lock_guard guard(sourceLock);
    const Source& source = InstalledSource();
    // The source runs with sourceLock held, so it must not call WallClock::Now or SetSource, which
    // would deadlock.
    return source ? source() : std::chrono::system_clock::now();
}

std::string WallClock::FileStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

void WallClock::SetSource(Source source) {
    std::lock_guard guard(sourceLock);
    InstalledSource() = std::move(source);
}

ManualWallClock::ManualWallClock() : ManualWallClock(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}) {}

ManualWallClock::ManualWallClock(WallClock::TimePoint start) : now(std::make_shared<WallClock::TimePoint>(start)) {
    std::shared_ptr<WallClock::TimePoint> shown = now;
    // The source co-owns the instant and reads it without locking, because WallClock::Now already
    // holds the lock.
    WallClock::SetSource([shown] { return *shown; });
}

ManualWallClock ManualWallClock::StartingNow() { return ManualWallClock(std::chrono::system_clock::now()); }

ManualWallClock::~ManualWallClock() { WallClock::SetSource({}); }

void ManualWallClock::Advance(std::chrono::microseconds span) {
    std::lock_guard guard(sourceLock);
    *now += span;
}

void ManualWallClock::AdvanceSeconds(double seconds) {
    // Fractions below a microsecond are cut off; 0.5 seconds become 500000 microseconds.
    Advance(std::chrono::microseconds(static_cast<long long>(seconds * 1e6)));
}

WallClock::TimePoint ManualWallClock::Now() const {
    std::lock_guard guard(sourceLock);
    return *now;
}

} // namespace Engine
