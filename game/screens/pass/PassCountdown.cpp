/*
 * Works out what a season's countdown reads and how long that reading may stand, and keeps a label
 * up to date with it. At depends on its arguments alone; Run calls it in a loop, writes the value
 * and waits the seconds it asks for. A step without a wait means the end: the label gets an empty
 * value, onOver runs and the routine stops.
 */
#include "game/screens/pass/PassCountdown.h"

#include "framework/core/routines/Waits.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/clock/MetaClock.h"
#include "game/screens/views/CountdownText.h"

#include <chrono>

namespace KMatchThree::Screens {
namespace {

constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t secondsPerDay = 86'400;
// Far from the end a day at a time is enough; the last two days count their minutes.
constexpr std::int32_t dayStep = 86'400;
constexpr std::int32_t minuteStep = 60;
constexpr std::int32_t secondStep = 1;
constexpr std::int64_t daysCountedByTheDay = 3;

std::string WithDays(const std::string& daysLeft, std::int64_t days) {
    std::string text = daysLeft;
    const std::string number = std::to_string(days);
    // The search resumes behind the inserted number, so a text with several {0} gets the number in
    // each.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

} // namespace

PassCountdown::Step PassCountdown::At(Korvane::DateTime endDate, Korvane::DateTime now, const std::string& daysLeft) {
    // Whole seconds: a last fraction of a second already counts as over.
    const std::int64_t left = (endDate.ticks - now.ticks) / ticksPerSecond;
    if (left <= 0) return {std::string(), std::nullopt};
    const std::int64_t days = left / secondsPerDay;
    // With 187,200 seconds left, days is 2, below 3, so the next look is in 60 seconds; with
    // 259,200 it is 3 and the wait is a day.
    if (days >= 1) return {WithDays(daysLeft, days), days >= daysCountedByTheDay ? dayStep : minuteStep};
    // Under a day is left here, so the clock's hours of the day are all the hours left.
    return {CountdownText::Clock(std::chrono::duration_cast<Korvane::TimeSpan>(std::chrono::seconds(left))),
            secondStep};
}

Korvane::Enumerator PassCountdown::Run(Korvane::DateTime endDate, std::shared_ptr<Korvane::UI::LabelFormat> label,
                                       std::string daysLeft, std::function<bool()> alive,
                                       std::function<void()> onOver) {
    while (alive()) {
        // The clock is read afresh each round, so delays in the waits don't add up.
        const Step step = At(endDate, Meta::MetaClock::Now(), daysLeft);
        if (label) label->Set("value", step.value);
        if (!step.nextSeconds) {
            if (onOver) onOver();
            co_return;
        }
        Korvane::Enumerator wait = Korvane::Coroutines::WaitTimeSpan(static_cast<float>(*step.nextSeconds));
        co_yield wait;
    }
}

} // namespace KMatchThree::Screens
