#pragma once

#include "framework/core/events/Event.h"

namespace Korvane::Utilities {

/// The events with one to four arguments that components hold as fields; they are the framework's
/// multicast event itself.
template <class... Arguments>
requires(sizeof...(Arguments) >= 1 && sizeof...(Arguments) <= 4) using Event = Korvane::Event<Arguments...>;

} // namespace Korvane::Utilities
