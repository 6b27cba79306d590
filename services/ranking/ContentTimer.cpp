/*
 * Counts down to an end instant by refreshing a label and sleeping for as long as the text can
 * stay unchanged or nearly so. StartTimer launches a routine tagged with the current generation
 * number, and StopTimer raises that number, which makes the older routine quit at its next step.
 * SetEndTime comes first, since it supplies both the instant and the days format.
 */
#include "services/ranking/ContentTimer.h"

#include "engine/scene/GameObject.h"
#include "framework/core/extensions/TextFormat.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/labels/LabelFormat.h"

#include <chrono>
#include <cstdio>

namespace KMatchThree::Services {
namespace {

constexpr std::int64_t secondsPerDay = 86400;

// Hours are not wrapped at 24; the caller passes less than a day, so two digits are enough. 3725
// seconds give "01:02:05".
std::string Clock(std::int64_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

} // namespace

void ContentTimer::SetEndTime(std::int64_t milliseconds) {
    SetEndTime(Engine::WallClock::TimePoint(std::chrono::milliseconds(milliseconds)));
}

void ContentTimer::SetEndTime(Engine::WallClock::TimePoint end) {
    endTimerTime = end;
    strDaysLeft = Korvane::Localizations::Localization::localized("txt_days_left");
}

void ContentTimer::StartTimer() {
    const std::int32_t first = RefreshTime();
    // Retires any routine still counting before the new one receives the raised number, so
    // repeated starts leave one countdown running.
    StopTimer();
    // A countdown that is already over has just raised its end; running it would raise it a second time.
    if (first == 0) return;
    Korvane::Coroutines::GlobalCoroutine::Run(
        Counting(std::dynamic_pointer_cast<ContentTimer>(shared_from_this()), generation));
}

void ContentTimer::StopTimer() {
    // The end handlers stop and restart the countdown from inside its own routine, so a stopped routine is
    // never torn down from here: it notices at its next step that it is no longer the current one.
    ++generation;
    // Cleared at once, not when the old routine wakes, because BadgeLeaderboard::StartTimer does
    // nothing while this is true.
    TimerOn = false;
}

void ContentTimer::EndTimer() { onEndTimer.Invoke(); }

// If the routine started as generation 4 and StopTimer made it 5, current() returns null after the
// wait and the loop ends. The timer is locked only within a step, so it can be destroyed during a
// wait.
Korvane::Enumerator ContentTimer::Counting(std::weak_ptr<ContentTimer> weak, std::uint64_t mine) {
    auto current = [&weak, mine] {
        auto self = weak.lock();
        return self && self->generation == mine ? self : nullptr;
    };
    if (auto self = current()) self->TimerOn = true;
    for (;;) {
        std::int32_t wait = 0;
        if (auto self = current()) wait = self->RefreshTime();
        if (wait <= 0) break;
        Korvane::Coroutines::WaitTimeSpan pause(static_cast<float>(wait));
        co_yield pause;
    }
    // Checked again because the end handlers, run from RefreshTime, may have started another
    // countdown, whose flag must stay set.
    if (auto self = current()) self->TimerOn = false;
}

std::int32_t ContentTimer::RefreshTime() {
    using namespace std::chrono;
    const std::int64_t left = duration_cast<milliseconds>(endTimerTime - Engine::WallClock::Now()).count();
    if (left <= 0) {
        EndTimer();
        Show("00:00:00");
        return 0;
    }
    // Fractions are cut off: with 400 ms left the label already reads "00:00:00", but the end is
    // raised by the next refresh, a second later.
    const std::int64_t seconds = left / 1000;
    const std::int64_t days = seconds / secondsPerDay;
    if (days < 1) {
        Show(Clock(seconds));
        return 1;
    }
    Show(Korvane::Extensions::TextFormat::Format(strDaysLeft, static_cast<std::int32_t>(days)));
    const std::int64_t hours = seconds % secondsPerDay / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    // With three or more whole days left, sleeping one day is enough: 3 days 5 hours wakes at
    // about 2 days 5 hours.
    if (days > 2) return static_cast<std::int32_t>(secondsPerDay);
    // Below that it refreshes each minute, and each second in the last two minutes before the day
    // count drops. With 1 day and 90 seconds left it returns 1, so the switch to the clock is not
    // a minute late.
    return hours == 0 && minutes < 2 ? 1 : 60;
}

void ContentTimer::Refresh() {
    // A countdown never set has no format to follow yet.
    if (strDaysLeft.empty()) return;
    strDaysLeft = Korvane::Localizations::Localization::localized("txt_days_left");
    using namespace std::chrono;
    // Works out the days itself, because RefreshTime would raise the end if the time were up. 26
    // hours left give 1 day; below a day the label is left to the next step.
    const std::int64_t days = duration_cast<seconds>(endTimerTime - Engine::WallClock::Now()).count() / secondsPerDay;
    if (days >= 1) Show(Korvane::Extensions::TextFormat::Format(strDaysLeft, static_cast<std::int32_t>(days)));
}

bool ContentTimer::visible() const {
    const auto object = gameObject();
    return object && object->activeInHierarchy();
}

// Gives an empty string both without a label and when the label has no such value.
std::string ContentTimer::Shown() const { return labelTimer ? labelTimer->Get("value").value_or("") : std::string(); }

void ContentTimer::Show(std::string text) {
    if (labelTimer) labelTimer->Set("value", std::move(text));
}

} // namespace KMatchThree::Services
