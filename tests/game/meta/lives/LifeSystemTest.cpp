/*
 * Checks the rules of LifeSystem: recovery by intervals, locking and burning, infinite lives,
 * catching up an older save, and the texts, bar and debug group made from them. A typical test
 * writes the save, calls Initialize, moves FakeTime and runs frames, then reads the count back
 * from the save. The save has to be written before Initialize when the launch is under test.
 * Unless a test says otherwise, the system has its defaults of five lives and 20 minutes for each.
 * Bar and text checks need no scene, as they work on returned values.
 */
#include "tests/game/meta/catalogue/CatalogueFixture.h"

#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/debug/panel/DebugPanelMessages.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/lives/LifeSystemBar.h"
#include "game/meta/lives/LifeSystemData.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using KMatchThree::Meta::PlayerData;
using Korvane::DateTime;
using Korvane::DateTimeKind;
using Korvane::TimeSpan;
using Korvane::Features::LifeSystem;
using Korvane::Features::LifeSystemBar;
using namespace std::chrono_literals;

constexpr std::int64_t startTicks = 639'000'000'000'000'000;

/// A clock moved by hand: the wall reading and the monotonic reading move together unless a test jumps the wall.
class FakeTime final : public KMatchThree::Meta::TimeSource {
public:
    // When false, HasTime reports no time, although the two readings still move.
    bool known = true;
    std::int64_t universal = startTicks;
    std::chrono::steady_clock::time_point monotonic{};

    bool HasTime() const override { return known; }
    DateTime UtcNow() const override { return {universal, DateTimeKind::Utc}; }
    std::chrono::steady_clock::time_point Monotonic() const override { return monotonic; }

    // Moving both readings by the same span looks like time really passing. JumpWall leaves the
    // monotonic one alone, so the two disagree as they do when the device's clock is changed.
    void Pass(TimeSpan span) {
        universal += span.count();
        monotonic += span;
    }
    void JumpWall(TimeSpan span) { universal += span.count(); }
};

class LifeSystemTest : public CatalogueFixture {
protected:
    // Initialize is left to the tests, so each can prepare its save or change lifeCount first.
    void SetUp() override {
        CatalogueFixture::SetUp();
        lives = std::make_shared<LifeSystem>();
        lives->SetTimeSource(time);
        LifeSystem::Install(lives);
    }
    /// A save holding these lives, with the interval started that long ago.
    void Saved(std::int32_t count, TimeSpan sinceBurn, bool locked = false) {
        auto data = PlayerData::life();
        data->count = count;
        data->lifeLock = locked;
        // Counted back from the clock's present reading, so a span of zero means an interval that
        // starts now. A save with no interval running needs a lastBurn of 0, which this helper
        // can't express.
        data->lastBurn = {time->universal - sinceBurn.count(), DateTimeKind::Utc};
    }
    /// Frames until the monotonic clock moved that far, one second each.
    void Run(TimeSpan span) {
        // The clock moves before the frame, so the last frame sees exactly the moment asked for.
        // Run(10min) makes 600 frames; a part of a second is rounded up to a whole step.
        for (TimeSpan passed{}; passed < span; passed += 1s) {
            time->Pass(1s);
            Frame();
        }
    }
    std::int32_t Count() const { return PlayerData::life()->count; }

    // Created with the fixture object, so it is there when SetUp hands it to the system.
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<LifeSystem> lives;
};

TEST_F(LifeSystemTest, ANewPlayerStartsFull) {
    lives->Initialize();
    EXPECT_EQ(Count(), 5);
    EXPECT_FALSE(lives->IsRecoveryRunning());
}

TEST_F(LifeSystemTest, LaunchCatchesUpWholeIntervalsAndCarriesTheRemainder) {
    // 50 minutes hold two intervals of 20 and a rest of 10. The count goes from 2 to 4, and
    // lastBurn moves to 10 minutes ago, so the next life is 10 minutes away and not a full 20.
    Saved(2, 50min);
    lives->Initialize();
    Frame();
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(PlayerData::life()->lastBurn.ticks, time->universal - TimeSpan(10min).count());
    EXPECT_EQ(lives->GetRecoveringTime(), TimeSpan(10min));
    EXPECT_EQ(LifeSystem::TimeSpanToString(lives->GetRecoveringTime()), "10:01");
    Run(10min);
    EXPECT_EQ(Count(), 5);
    EXPECT_FALSE(PlayerData::life()->IsRecovering());
    EXPECT_FALSE(lives->IsRecoveryRunning());
}

TEST_F(LifeSystemTest, LaunchNeverRecoversBeyondTheMaximum) {
    // Three hours hold nine intervals but a single life is missing. The rest is dropped and
    // lastBurn becomes 0, the mark that no interval runs.
    Saved(4, 3h);
    lives->Initialize();
    Frame();
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(PlayerData::life()->lastBurn.ticks, 0);
    EXPECT_FALSE(lives->IsRecoveryRunning());
}

TEST_F(LifeSystemTest, ALifeLeftAtStakeIsBurntAtLaunch) {
    Saved(3, 0min, true);
    // No interval is running when the life is lost, so the burn at launch starts a fresh one of 20
    // minutes.
    PlayerData::life()->lastBurn = {0, DateTimeKind::Utc};
    lives->Initialize();
    Frame();
    EXPECT_EQ(Count(), 2);
    EXPECT_FALSE(PlayerData::life()->lifeLock);
    EXPECT_EQ(lives->GetRecoveringTime(), TimeSpan(20min));
}

TEST_F(LifeSystemTest, BurningNeedsALockAndALife) {
    lives->Initialize();
    lives->BurnLife();
    EXPECT_EQ(Count(), 5);
    lives->LockLife();
    lives->UnlockLife();
    lives->BurnLife();
    EXPECT_EQ(Count(), 5);
    // With a count of 0 a lock can still be set, but the burn takes nothing and leaves the lock
    // on. The count can't go below zero.
    PlayerData::life()->count = 0;
    lives->LockLife();
    EXPECT_FALSE(lives->HasLife());
    lives->BurnLife();
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(PlayerData::life()->lifeLock);
}

TEST_F(LifeSystemTest, InfiniteLivesSuspendTheCostAndAddUp) {
    lives->Initialize();
    lives->AddInfiniteLife(10min);
    lives->LockLife();
    // During infinite lives a burn releases the lock and costs nothing.
    lives->BurnLife();
    EXPECT_EQ(Count(), 5);
    EXPECT_FALSE(PlayerData::life()->lifeLock);

    lives->AddInfiniteLife(1h);
    EXPECT_EQ(lives->GetInfiniteLifeTime(), TimeSpan(70min));
    // Once the infinite time has run out, a new grant counts from now and not from the old end,
    // hence 60 minutes. While it still runs, grants add up: 10 + 60 gives 70.
    time->Pass(2h);
    EXPECT_FALSE(lives->HasInfiniteLife());
    lives->AddInfiniteLife(1h);
    EXPECT_EQ(lives->GetInfiniteLifeTime(), TimeSpan(60min));
    // A negative span is ignored, so a grant can't shorten the time left.
    lives->AddInfiniteLife(-1min);
    EXPECT_EQ(lives->GetInfiniteLifeTime(), TimeSpan(60min));
}

TEST_F(LifeSystemTest, WithoutTimeRecoveryWaitsAndInfiniteLivesCannotBeGranted) {
    time->known = false;
    // Two hours hold six intervals, more than the four missing lives. They are held back while the
    // clock has no time and arrive in the first frame after it has.
    Saved(1, 2h);
    lives->Initialize();
    Run(5s);
    EXPECT_EQ(Count(), 1);
    lives->AddInfiniteLife(1h);
    EXPECT_EQ(lives->GetInfiniteLifeTime(), TimeSpan::zero());
    EXPECT_EQ(lives->GetRecoveringTime(), TimeSpan::zero());
    time->known = true;
    Frame();
    EXPECT_EQ(Count(), 5);
}

TEST_F(LifeSystemTest, AJumpOfTheDeviceClockNeitherGrantsNorHoldsBackLives) {
    Saved(3, 0min);
    lives->Initialize();
    Frame();
    // The wall moves three hours and two seconds, the monotonic clock just two seconds. The time
    // left falls by two seconds, so the jump is not counted; the backward jump below works the
    // same way.
    time->JumpWall(3h);
    Run(2s);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(lives->GetRecoveringTime(), TimeSpan(20min) - TimeSpan(2s));

    time->JumpWall(-5h);
    Run(2s);
    EXPECT_EQ(lives->GetRecoveringTime(), TimeSpan(20min) - TimeSpan(4s));
    Run(20min - 4s);
    EXPECT_EQ(Count(), 4);
    // A jump shorter than one interval is taken as the clock's own drift.
    time->JumpWall(5min);
    Run(1s);
    EXPECT_EQ(lives->GetRecoveringTime(), TimeSpan(15min) - TimeSpan(1s));
}

TEST_F(LifeSystemTest, ARestoredSaveIsCaughtUp) {
    struct Case {
        const char* name;
        std::int32_t count;
        std::int64_t sinceBurn;
        std::int32_t expected;
        // How long before now lastBurn must lie afterwards. A value of -1 in a row that ends full
        // means that lastBurn must be 0.
        std::int64_t expectedSince;
    };
    const std::int64_t minute = TimeSpan(1min).count();
    const Case cases[] = {
        {"two intervals and a remainder", 1, 45 * minute, 3, 5 * minute},
        {"a burn after now", 2, -30 * minute, 2, -30 * minute},
        {"more than missing", 3, 500 * minute, 5, -1},
        {"full", 5, 10 * minute, 5, -1},
    };
    const DateTime now{startTicks, DateTimeKind::Utc};
    for (const auto& check : cases) {
        SCOPED_TRACE(check.name);
        Korvane::Features::LifeSystemData data;
        data.count = check.count;
        data.lastBurn = {startTicks - check.sinceBurn, DateTimeKind::Utc};
        lives->Normalize(data, now);
        EXPECT_EQ(data.count, check.expected);
        // The sign alone would not do: the row with a burn after now also holds a negative value,
        // and there it is a real offset. The check for a full count tells the two apart.
        EXPECT_EQ(data.lastBurn.ticks,
                  check.expectedSince < 0 && check.expected == 5 ? 0 : startTicks - check.expectedSince);
    }
    Korvane::Features::LifeSystemData idle;
    idle.count = 2;
    // Lives are missing but no interval is running, so Normalize starts one at the given time.
    lives->Normalize(idle, now);
    EXPECT_EQ(idle.lastBurn.ticks, startTicks);
}

TEST_F(LifeSystemTest, ASaveFromElsewhereIsCaughtUpBeforeItIsTaken) {
    // The local save is full at 5 after this. Ending with 3 shows that the other save was taken
    // and caught up: 45 minutes add two lives to its 1 and leave 5 minutes over.
    lives->Initialize();
    auto cloud = std::make_shared<Korvane::Features::LifeSystemData>();
    cloud->count = 1;
    cloud->lastBurn = {time->universal - TimeSpan(45min).count(), DateTimeKind::Utc};
    PlayerData::Conflict({cloud}, PlayerData::GetModules());
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(PlayerData::life()->lastBurn.ticks, time->universal - TimeSpan(5min).count());
}

TEST_F(LifeSystemTest, TimeTexts) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // A seconds part of zero is shown as 01, so 20 minutes read "20:01", while 10:30 stays as it
    // is. Hours appear without a leading zero and don't roll over into days.
    const Case cases[] = {{1h + 5min + 3s, "1:05:03"}, {59s, "00:59"},        {400ms, "00:01"}, {20min, "20:01"},
                          {25h, "25:00:01"},           {10min + 30s, "10:30"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(LifeSystem::TimeSpanToString(span), text);
}

TEST_F(LifeSystemTest, TheBarShowsHeartsUpToItsLimitAndTheRestAsACount) {
    lives->lifeCount = 10;
    lives->Initialize();
    lives->AddLife(2);
    LifeSystemBar bar;
    const auto state = bar.Redraw(lives.get());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->icons, std::vector<float>(8, 1.0f));
    EXPECT_EQ(state->extra, 4);
    EXPECT_EQ(state->label, LifeSystemBar::Label::Full);

    // One life is burnt to reach 0, which starts an interval. Five of its 20 minutes fill the
    // first heart to 0.25 and leave 15 minutes, shown as "15:01".
    PlayerData::life()->count = 1;
    lives->LockLife();
    lives->BurnLife();
    Frame();
    time->Pass(5min);
    const auto recovering = bar.Redraw(lives.get());
    EXPECT_EQ(recovering->icons[0], 0.25f);
    EXPECT_EQ(recovering->icons[1], 0.0f);
    EXPECT_EQ(recovering->label, LifeSystemBar::Label::Progress);
    EXPECT_EQ(recovering->time, "15:01");
    EXPECT_FALSE(recovering->extra);

    lives->AddInfiniteLife(70min);
    const auto infinite = bar.Redraw(lives.get());
    EXPECT_TRUE(infinite->infinite);
    EXPECT_TRUE(infinite->icons.empty());
    EXPECT_EQ(infinite->time, "1:10:01");
    EXPECT_FALSE(bar.Redraw(nullptr));
}

TEST_F(LifeSystemTest, TheShippedSettingsStartTheLivesAtLaunch) {
    // Drops the fixture's instance, so that Get() below can't return it in place of the one made
    // from the settings.
    LifeSystem::Reset();
    Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
    Korvane::Integrations::Integration::InitializeOnLoad();
    const auto shipped = LifeSystem::Get();
    // The content folder is put back before the first ASSERT, because a failing ASSERT leaves the
    // test at once and would skip it.
    Engine::ApplicationPaths::SetContentFolder(content);
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->lifeCount, 5);
    EXPECT_EQ(shipped->lifeRecoveryTimeSpan, TimeSpan(20min));
    EXPECT_EQ(Count(), 5);
}

} // namespace

namespace {

// A missing entry gives "(none)", so a failed comparison shows that nothing was there.
std::string Shown(const std::string& name) {
    const auto entry = Korvane::DebugTools::DebugPanel::Find(name, "Lives");
    return entry && entry->message ? entry->message->ToString() : "(none)";
}

void Press(const std::string& name) {
    const auto entry = Korvane::DebugTools::DebugPanel::Find(name, "Lives");
    const auto action =
        entry ? std::dynamic_pointer_cast<Korvane::DebugTools::DebugPanel::ActionMessage>(entry->message) : nullptr;
    // A failing ASSERT leaves this helper but not the test that called it, which runs on with the
    // action not taken.
    ASSERT_TRUE(action) << name;
    action->Value();
}

// The developer's lives group: the entries follow the lives once a second, "Wait" while the clock has no time,
// and its actions recover and grant infinite lives.
TEST_F(LifeSystemTest, TheDebugGroupFollowsTheLivesEverySecondAndItsActionsWork) {
    // The panel is shared by the whole process, so it is emptied first, and again at the end to
    // drop entries tied to this system.
    Korvane::DebugTools::DebugPanel::Clear();
    Saved(2, 50s);
    lives->Initialize();
    Korvane::Coroutines::GlobalCoroutine::Run(lives->DebugLogic());
    Frame();
    EXPECT_EQ(Shown("Life Count"), "2/5");
    EXPECT_EQ(Shown("Life Recovering"), "00:19:10");
    // Half a second is not enough for a refresh, so the old text stays; the second half completes
    // the second and the text moves to 19:09.
    time->Pass(500ms);
    Frame();
    EXPECT_EQ(Shown("Life Recovering"), "00:19:10") << "refreshed once a second";
    time->Pass(500ms);
    Frame();
    EXPECT_EQ(Shown("Life Recovering"), "00:19:09");
    time->known = false;
    time->Pass(1s);
    Frame();
    EXPECT_EQ(Shown("Life Recovering"), "Wait");
    time->known = true;

    Press("Recover");
    // The action changes the lives at once, but the entries show it after the next refresh, so a
    // second has to pass first.
    time->Pass(1s);
    Frame();
    EXPECT_EQ(Shown("Life Count"), "5/5");
    EXPECT_EQ(Shown("Life Recovering"), "No");
    Press("Infinite for 1 min");
    EXPECT_EQ(lives->GetInfiniteLifeTime(), TimeSpan(1min));
    Press("Infinite for 1 hour");
    EXPECT_EQ(lives->GetInfiniteLifeTime(), TimeSpan(61min));
    Korvane::DebugTools::DebugPanel::Clear();
}

} // namespace
