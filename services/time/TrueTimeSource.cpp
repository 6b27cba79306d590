/*
 * Adapts TrueTime to the clock interface of the lives, forwarding its UTC time.
 */
#include "services/time/TrueTimeSource.h"

#include "services/time/TrueTime.h"

namespace Korvane::Services {

// The pointer must not be null, since HasTime and UtcNow use it unchecked; FromRegistry returns
// null instead of wrapping one.
TrueTimeSource::TrueTimeSource(std::shared_ptr<TrueTime> time) : time(std::move(time)) {}

bool TrueTimeSource::HasTime() const { return time->HasTime(); }

DateTime TrueTimeSource::UtcNow() const { return time->UTCNow(); }

std::chrono::steady_clock::time_point TrueTimeSource::Monotonic() const { return std::chrono::steady_clock::now(); }

std::shared_ptr<KMatchThree::Meta::TimeSource> TrueTimeSource::FromRegistry() {
    auto time = Integrations::Integration::Get<TrueTime>();
    if (!time) return nullptr;
    return std::make_shared<TrueTimeSource>(std::move(time));
}

} // namespace Korvane::Services
