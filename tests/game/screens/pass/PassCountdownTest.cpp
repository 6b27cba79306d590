#include "tests/game/screens/pass/PassScreenFixture.h"

#include "game/meta/clock/MetaClock.h"
#include "game/screens/pass/PassCountdown.h"

#include <gtest/gtest.h>

namespace ScreensTest {
namespace {

using KMatchThree::Screens::PassCountdown;

class PassCountdownTest : public PassScreenFixture {
protected:
    /// The page's countdown text.
    std::string Timer() const { return Text("ZirelPassPage/Header/Timer"); }
    /// Moves the clock on by whole seconds, then one frame.
    void After(std::int64_t seconds) {
        clock.AdvanceSeconds(static_cast<double>(seconds));
        // The countdown's step, then the label's rewrite.
        Frames(2);
    }
};

// Three days or more count by the day, one or two days by the minute, the last day by the second, then nothing.
TEST_F(PassCountdownTest, TheStepsOfTheCountdown) {
    constexpr std::int64_t second = 10'000'000;
    const Korvane::DateTime end{Korvane::DateTime{}.ticks + std::int64_t{1'000'000} * 86'400 * second,
                                Korvane::DateTimeKind::Local};
    struct Case {
        std::int64_t left;
        const char* value;
        std::optional<std::int32_t> next;
    };
    const std::vector<Case> cases = {{10 * 86'400, "Ends in 10d", 86'400},
                                     {3 * 86'400, "Ends in 3d", 86'400},
                                     {2 * 86'400 + 5 * 3600, "Ends in 2d", 60},
                                     {86'400, "Ends in 1d", 60},
                                     {86'399, "23:59:59", 1},
                                     {5 * 3600, "05:00:00", 1},
                                     {1, "00:00:01", 1},
                                     {0, "", std::nullopt},
                                     {-30, "", std::nullopt}};
    for (const auto& test : cases) {
        const auto step =
            PassCountdown::At(end, {end.ticks - test.left * second, Korvane::DateTimeKind::Local}, "Ends in {0}d");
        EXPECT_EQ(step.value, test.value) << test.left;
        EXPECT_EQ(step.nextSeconds, test.next) << test.left;
    }
}

// On the page: ten days left change only after a whole day, two days left after a minute, the last hours every
// second.
TEST_F(PassCountdownTest, ThePageUpdatesByTheDayTheMinuteAndTheSecond) {
    PassAt(1, 0, 1);
    SetClock(21, 12);
    OpenPage();
    EXPECT_EQ(Timer(), "Ends in 10d");
    After(86'399 - 1);
    EXPECT_EQ(Timer(), "Ends in 10d") << "no update within the day, though 9 days are left now";
    After(2);
    EXPECT_EQ(Timer(), "Ends in 9d");

    SetClock(29, 23, 59);
    clock.AdvanceSeconds(30);
    ReopenPage();
    // 2 days and 30 seconds left: after 30 seconds less than 2 days are left, but the text waits for its minute.
    EXPECT_EQ(Timer(), "Ends in 2d");
    After(58);
    EXPECT_EQ(Timer(), "Ends in 2d");
    After(2);
    EXPECT_EQ(Timer(), "Ends in 1d");

    SetClock(31, 18, 59);
    clock.AdvanceSeconds(59.5);
    ReopenPage();
    EXPECT_EQ(Timer(), "05:00:00");
    After(1);
    EXPECT_EQ(Timer(), "04:59:59");
}

// The season's last second: the text empties and the page goes back to the lobby once the premium popup is shut.
TEST_F(PassCountdownTest, TheEndOfTheSeasonClosesThePage) {
    PassAt(1, 0, 1);
    SetClock(31, 23, 59);
    OpenPage();
    UntilOpened();
    page->OnClickActivate();
    const auto popup = ZirelMapPopup::Find();
    ASSERT_TRUE(popup && popup->IsShown());
    After(61);
    Frames(3);
    EXPECT_EQ(Timer(), "");
    EXPECT_FALSE(popup->IsShown()) << "the premium popup closes itself at the end";
}

} // namespace
} // namespace ScreensTest
