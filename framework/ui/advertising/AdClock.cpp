/*
 * Reads the time from a replaceable source, or from steady_clock while none is set.
 */
#include "framework/ui/advertising/AdClock.h"

namespace Korvane::Advertising {
namespace {

// A function-local static, built on first use, so it is ready whenever it is called.
std::function<AdClock::TimePoint()>& Source() {
    static std::function<AdClock::TimePoint()> source;
    return source;
}

} // namespace

AdClock::TimePoint AdClock::Now() { return Source() ? Source()() : std::chrono::steady_clock::now(); }

void AdClock::SetSource(std::function<TimePoint()> source) { Source() = std::move(source); }

} // namespace Korvane::Advertising
