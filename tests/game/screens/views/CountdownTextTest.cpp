#include "game/screens/views/CountdownText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using KMatchThree::Screens::CountdownText;

// The daily gifts, the clear panel's advert banner and the season pass's last day all show this text.
TEST(CountdownTextTest, TheClockShowsTwoDigitHoursOfTheDayMinutesAndSeconds) {
    struct Case {
        std::int64_t remaining;
        const char* text;
    };
    const std::vector<Case> cases = {{0, "00:00:00"},
                                     {-5, "00:00:00"},
                                     {1, "00:00:01"},
                                     {59, "00:00:59"},
                                     {3661, "01:01:01"},
                                     {5 * 3600, "05:00:00"},
                                     {86'399, "23:59:59"},
                                     // Whole days are dropped: a day and an hour reads as the hour.
                                     {90'000, "01:00:00"},
                                     {3 * 86'400 + 7 * 3600 + 5 * 60 + 9, "07:05:09"}};
    for (const auto& check : cases)
        EXPECT_EQ(
            CountdownText::Clock(std::chrono::duration_cast<Korvane::TimeSpan>(std::chrono::seconds(check.remaining))),
            check.text)
            << check.remaining;
}

} // namespace
