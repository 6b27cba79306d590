/*
 * Tests a countdown that shows the time left, decides how long to wait before it refreshes, and
 * raises an event at its end. EndIn places the end relative to the client's UTC clock. A test then
 * either calls RefreshTime directly to see one step, or starts the timer and moves the fake clock
 * between frames.
 */
#include "tests/services/ranking/RankingFixture.h"

#include "services/network/NetworkMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace KMatchThree::Services::Testing {
namespace {

using namespace std::chrono_literals;

class ContentTimerTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        UseRankingTexts();
        timer = MakeTimer();
        // Counts how often the end is raised, since the tests care about exactly once or not at
        // all.
        timer->onEndTimer.Add([this] { ++ends; });
    }
    void TearDown() override {
        timer->StopTimer();
        Engine::GameObject::DestroyImmediate(timer->gameObject());
        Korvane::Localizations::Localization::content(nullptr);
        MetaFixture::TearDown();
    }
    /// Ends the countdown that far from now.
    void EndIn(std::chrono::milliseconds left) { timer->SetEndTime(NetworkMgr::UtcNowMilliseconds() + left.count()); }

    std::shared_ptr<ContentTimer> timer;
    int ends = 0;
};

TEST_F(ContentTimerTest, TheTimeLeftDecidesTheTextAndTheNextRefreshInEveryTimeZone) {
    struct Case {
        std::chrono::milliseconds left;
        std::string shown;
        std::int32_t next;
        int ends;
    };
    // The third value is the wait in seconds before the next refresh. Days are rounded down, so 77
    // hours show as 3 days. The wait drops from a day to a minute and then to a second as the end
    // nears, already at 24h + 1min, just before the text changes to hours, minutes and seconds.
    // Zero means no further refresh.
    const Case cases[] = {
        {72h + 5h, "3 days left", 86400, 0},
        {48h + 5h, "2 days left", 60, 0},
        {24h + 1min, "1 days left", 1, 0},
        {24h + 2min, "1 days left", 60, 0},
        {24h + 1h, "1 days left", 60, 0},
        {5h, "05:00:00", 1, 0},
        {23h + 59min + 59s, "23:59:59", 1, 0},
        {1s, "00:00:01", 1, 0},
        {0ms, "00:00:00", 0, 1},
        {-90s, "00:00:00", 0, 1},
    };
    // Far east, far west and a zone whose clocks are moving for daylight saving: none may change the countdown.
    for (const char* zone : {"UTC0", "KST-9", "HST10", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << zone << " left " << c.left.count() << " ms");
            // The timer is shared by all cases, so the count starts again for each one.
            ends = 0;
            EndIn(c.left);
            EXPECT_EQ(timer->RefreshTime(), c.next);
            EXPECT_EQ(timer->Shown(), c.shown);
            EXPECT_EQ(ends, c.ends);
        }
    }
}

TEST_F(ContentTimerTest, TheRunningCountdownRefreshesOnlyWhenItSaidItWould) {
    EndIn(72h + 5h);
    timer->StartTimer();
    Frame();
    EXPECT_TRUE(timer->TimerOn);
    EXPECT_EQ(timer->Shown(), "3 days left");
    clock.AdvanceSeconds(86399);
    Frame();
    // 2 days and a little over 5 hours are left by now, but the day-long wait has not passed yet.
    EXPECT_EQ(timer->Shown(), "3 days left");
    // This completes the 86400 seconds. Of the 77 hours 53 are left, which shows as 2 days.
    clock.AdvanceSeconds(1);
    Frame();
    EXPECT_EQ(timer->Shown(), "2 days left");
    EXPECT_TRUE(timer->TimerOn);
}

TEST_F(ContentTimerTest, TheLastSecondsTickEverySecondAndTheEndIsRaisedOnce) {
    EndIn(3s);
    timer->StartTimer();
    EXPECT_EQ(timer->Shown(), "00:00:03");
    Frame();
    clock.AdvanceSeconds(1);
    Frame();
    EXPECT_EQ(timer->Shown(), "00:00:02");
    clock.AdvanceSeconds(2);
    Frame();
    // The extra frame shows that the end is not raised a second time.
    Frame();
    EXPECT_EQ(timer->Shown(), "00:00:00");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer->TimerOn);
    clock.AdvanceSeconds(5);
    Frame();
    EXPECT_EQ(ends, 1);
}

TEST_F(ContentTimerTest, ACountdownStartedAfterItsEndEndsOnceAndDoesNotRun) {
    EndIn(-1s);
    timer->StartTimer();
    Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer->TimerOn);
    EXPECT_EQ(timer->Shown(), "00:00:00");
}

TEST_F(ContentTimerTest, StoppingEndsTheRoutineWithoutRaisingTheEnd) {
    EndIn(2s);
    timer->StartTimer();
    Frame();
    timer->StopTimer();
    EXPECT_FALSE(timer->TimerOn);
    clock.AdvanceSeconds(10);
    Frame();
    EXPECT_EQ(ends, 0);
    // The text keeps its last value because no refresh runs after the stop, even with the end long
    // past.
    EXPECT_EQ(timer->Shown(), "00:00:02");
}

} // namespace
} // namespace KMatchThree::Services::Testing
