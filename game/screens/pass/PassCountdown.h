#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/text/DateTime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Korvane::UI {
class LabelFormat;
}

namespace KMatchThree::Screens {

/// The season's countdown as the pass page and the premium-track popup show it: whole days while a day or more is
/// left, then hours, minutes and seconds, then nothing once the season is over.
class PassCountdown {
public:
    /// What to show now and when to look again.
    struct Step {
        /// The label's "value".
        std::string value;
        /// Seconds until the next update; none once the season is over.
        std::optional<std::int32_t> nextSeconds;
    };

    /// The step for a season ending at endDate, seen at now; daysLeft is the days text with {0} for the days.
    static Step At(Korvane::DateTime endDate, Korvane::DateTime now, const std::string& daysLeft);
    /// Shows the steps on the label's "value" until the season is over, then runs onOver; it ends early, without
    /// onOver, at the first step at which alive says no.
    static Korvane::Enumerator Run(Korvane::DateTime endDate, std::shared_ptr<Korvane::UI::LabelFormat> label,
                                   std::string daysLeft, std::function<bool()> alive, std::function<void()> onOver);
};

} // namespace KMatchThree::Screens
