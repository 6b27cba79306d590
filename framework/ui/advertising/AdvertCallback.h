#pragma once

#include <cstdint>
#include <functional>

namespace Korvane::Advertising {

/// The outcome of a show request.
enum class AdvertOutcome : std::int32_t { None = 0, Start = 1, Complete = 2, NoFill = 3 };

/// Hears the outcomes of one show request.
using AdvertCallback = std::function<void(AdvertOutcome)>;

} // namespace Korvane::Advertising
