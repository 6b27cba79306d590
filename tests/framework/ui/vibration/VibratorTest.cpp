/*
 * Checks how vibration requests turn into recorded pulses, on a clock the tests move by hand. A
 * timed request is made first, then frames run, and then the recorded lengths are compared. The
 * vibrator and its recorder are static, so the fixture resets both before and after each test to
 * keep one test's pulses out of the next.
 */
#include "framework/ui/vibration/Vibrator.h"

#include "engine/platform/WallClock.h"
#include "framework/debug/panel/DebugPanelMessages.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/ui/vibration/VibratorSettings.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Vibrator;
using Korvane::VibratorRecorder;
using Call = VibratorRecorder::Call;

class VibratorTest : public UITesting::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Vibrator::Reset();
        VibratorRecorder::Clear();
    }
    void TearDown() override {
        // The vibrator goes back to its start state while the UI fixture still stands, the reverse
        // of the order in SetUp.
        Vibrator::Reset();
        VibratorRecorder::Clear();
        UIFixture::TearDown();
    }
    /// The lengths of the vibrate calls, in order.
    static std::vector<std::int64_t> Pulses() {
        std::vector<std::int64_t> lengths;
        // Engine calls are skipped here, so a test that must see no call of any kind looks at
        // Calls() itself.
        for (const Call& call : VibratorRecorder::Calls())
            if (call.kind == Call::Kind::Vibrate) lengths.push_back(call.milliseconds);
        return lengths;
    }
    /// Frames after each of which the wall clock moves on by the milliseconds.
    void Run(int frames, int milliseconds) {
        // The frame comes before the step of the clock, so a request made just before Run is
        // handled at its own moment. Run(1, 0) handles it without any time passing.
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
            clock.Advance(std::chrono::milliseconds(milliseconds));
        }
    }
    Engine::ManualWallClock clock;
};

TEST_F(VibratorTest, OverlappingRequestsMergeIntoOneMomentAndLaterOnesExtendIt) {
    Vibrator::Start();
    Vibrator::AndroidVibrate(0.02f);
    // Both requests end at the same moment, 20 ms from now, so one pulse of 20 covers them.
    Vibrator::AndroidVibrate(0.02f);
    Run(3, 10);
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{20}));

    VibratorRecorder::Clear();
    Vibrator::AndroidVibrate(0.1f);
    Run(1, 0);
    clock.Advance(std::chrono::milliseconds(50));
    // Asked for 50 ms into the first 100 ms pulse, this one ends at 150 ms. The first pulse
    // already covers up to 100, so only the 50 ms beyond it are added.
    Vibrator::AndroidVibrate(0.1f);
    Run(1, 0);
    Run(1, 50);
    Run(2, 0);
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{100, 50}));

    VibratorRecorder::Clear();
    // A full second passes, so the earlier pulses are over and the 2 s request stands alone, as
    // 2000 and not as a remainder.
    Run(10, 100);
    Vibrator::AndroidVibrate(2);
    Run(1, 0);
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{2000}));
}

TEST_F(VibratorTest, TheSwitchGatesEveryPulseAndTurningItOnGivesOneFeedbackPulse) {
    Vibrator::Start();
    // One step of the load coroutine is enough for Instance() to be used below.
    Korvane::Serialization::GameSettings::Load({}).MoveNext();
    const auto settings = Korvane::Serialization::GameSettings::Instance()->GetModule<Korvane::VibratorSettings>();
    settings->SetVibeEnable(false);
    EXPECT_FALSE(Vibrator::Active());
    Vibrator::Vibrate();
    Vibrator::AndroidVibrate(1);
    Vibrator::EngineVibrate();
    Run(5, 20);
    // The whole record is checked, not Pulses(), because EngineVibrate leaves a call of another
    // kind.
    EXPECT_TRUE(VibratorRecorder::Calls().empty());
    EXPECT_TRUE(Korvane::Serialization::GameSettings::Instance()->IsDirty());

    settings->SetVibeEnable(true);
    // Setting the same value again adds nothing: one 300 ms pulse in all. The 1 s request made
    // while the switch was off is not kept for later either, or a longer pulse would show up.
    settings->SetVibeEnable(true);
    Run(5, 20);
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{300}));
    Vibrator::EngineVibrate();
    // The engine call is in the record at once, with no frame run in between.
    EXPECT_EQ(VibratorRecorder::Calls().back().kind, Call::Kind::Engine);
}

TEST_F(VibratorTest, ALongRunKeepsOnlyTheLatestCallsInOrder) {
    const auto backend = VibratorRecorder::Backend();
    const std::size_t total = VibratorRecorder::recordLimit * 40 + 7;
    // The backend is called directly, so no merging takes place. Call number index lasts index
    // milliseconds, which makes each recorded length tell which call it was.
    for (std::size_t index = 1; index <= total; ++index) backend.androidVibrate(static_cast<float>(index) / 1000);
    const auto& calls = VibratorRecorder::Calls();
    // The record may shrink to half the limit when old calls are dropped, but not further. The
    // upper bound also keeps the unsigned subtraction below from wrapping.
    ASSERT_LE(calls.size(), VibratorRecorder::recordLimit);
    ASSERT_GE(calls.size(), VibratorRecorder::recordLimit / 2);
    // The kept calls must be the last ones without a gap: with 4007 calls made and 60 kept, the
    // lengths run from 3948 to 4007.
    for (std::size_t index = 0; index < calls.size(); ++index)
        EXPECT_EQ(calls[index].milliseconds, static_cast<std::int64_t>(total - calls.size() + 1 + index));
}

TEST_F(VibratorTest, TheLaunchStepOffersTheTestPulsesOnceOnTheDebugPanel) {
    Vibrator::Start();
    // A second start must not add the entries again, which the exact list of names below would
    // show.
    Vibrator::Start();
    std::vector<std::string> names;
    for (const auto& entry : Korvane::DebugTools::DebugPanel::GetEntries("Vibrator")) names.push_back(entry->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Vibrate", "Vibrate 0.01 s.", "Vibrate 0.03 s.", "Vibrate 0.1 s.",
                                               "Vibrate 0.2 s.", "Vibrate 0.5 s.", "Vibrate 0.7 s.", "Vibrate 1 s.",
                                               "Vibrate 2 s."}));
    // Runs the entry's action as the panel would, and the 0.5 s request then needs one frame to
    // become a 500 ms pulse.
    std::dynamic_pointer_cast<Korvane::DebugTools::DebugPanel::ActionMessage>(
        Korvane::DebugTools::DebugPanel::Find("Vibrate 0.5 s.", "Vibrator")->message)
        ->Value();
    Run(1, 0);
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{500}));
}

} // namespace
