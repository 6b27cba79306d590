/*
 * Answers local and UTC time straight from the game's MetaClock, adding no offset itself.
 */
#include "game/meta/clock/MetaClock.h"
#include "services/time/ITimeProvider.h"

namespace Korvane {

DateTime SystemTimeProvider::Now() const { return KMatchThree::Meta::MetaClock::Now(); }

DateTime SystemTimeProvider::UTCNow() const { return KMatchThree::Meta::MetaClock::UtcNow(); }

} // namespace Korvane
