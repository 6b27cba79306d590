#pragma once

#include "framework/serialization/text/DateTime.h"

#include <string>

namespace KMatchThree::Screens {

/// The text of the countdowns that tick every second on the screens.
class CountdownText {
public:
    /// The time left as two-digit hours of the day, minutes and seconds ("07:05:09"): whole days are dropped, and
    /// no time left (or less than none) reads "00:00:00".
    static std::string Clock(Korvane::TimeSpan remaining);
};

} // namespace KMatchThree::Screens
