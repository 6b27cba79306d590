#pragma once

#include "engine/platform/WallClock.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/ui/UIRefresh.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::UI {
class LabelFormat;
}

namespace KMatchThree::Services {

/// A countdown label to a contest's end: whole days while a day or more is left, "hh:mm:ss" below a day.
/// It counts in UTC, so every time zone shows the same countdown. A UI refresh (a language switch among others)
/// reads the days format again.
class ContentTimer : public Korvane::Behaviour, public Korvane::UI::IUIRefresh {
public:
    /// The label showing the named value "value".
    std::shared_ptr<Korvane::UI::LabelFormat> labelTimer;
    /// The localized days format, with one placeholder for the number of days.
    std::string strDaysLeft;
    /// The end instant.
    Engine::WallClock::TimePoint endTimerTime;
    /// True while the countdown routine runs.
    bool TimerOn = false;
    /// Raised when the countdown reaches 0.
    Korvane::Event<> onEndTimer;

    /// Ends at 1970-01-01 00:00 UTC plus the milliseconds, and reads the days format.
    void SetEndTime(std::int64_t milliseconds);
    /// Ends at the instant, and reads the days format.
    void SetEndTime(Engine::WallClock::TimePoint end);
    /// Refreshes at once and runs the countdown until it ends; a countdown already over ends at once.
    void StartTimer();
    /// Stops the running countdown.
    void StopTimer();
    /// Raises the end.
    void EndTimer();
    /// Shows the time left and returns the seconds until the next refresh; 0 once the countdown has ended.
    std::int32_t RefreshTime();
    /// Reads the days format again and, while whole days are left, shows them in it; the countdown's own steps
    /// and its end stay with its routine.
    void Refresh() override;
    /// True while the object is active in the scene.
    bool visible() const override;
    /// The label's text now.
    std::string Shown() const;

private:
    /// The routine holds the timer weakly and runs only while it is the timer's current one.
    static Korvane::Enumerator Counting(std::weak_ptr<ContentTimer> weak, std::uint64_t mine);
    void Show(std::string text);
    std::uint64_t generation = 0;
};

} // namespace KMatchThree::Services
