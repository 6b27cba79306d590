/*
 * Drives a space's clock with frames of known length and checks what reaches game time. A frame's
 * length is clamped first, then multiplied by the scale, and the result is added to AbsoluteTime;
 * waits are measured on that scaled time, while smooth scale changes run on real time. Both the
 * clock and a running change count as coroutines of the space, so they stand still while it is
 * disabled. Most frame lengths are binary fractions such as 1/32, which lets the tests compare
 * floats exactly.
 */
#include "framework/core/spaces/SpaceTime.h"

#include "framework/core/jobs/PhysicsJobs.h"
#include "tests/framework/core/SpaceFixture.h"

#include <gtest/gtest.h>

namespace SpaceTest {
namespace {

using SpaceTimeTest = SpaceFixture;

TEST_F(SpaceTimeTest, FramesAreClampedToMaxDeltaAndScaled) {
    struct Case {
        float frame;
        float scale;
        float delta;
        float realDelta;
    };
    // The last case fixes the order of the two steps: 0.03125 passes the clamp, then scale 2 gives
    // 0.0625, which is allowed to exceed the 0.05 limit. With 0.2 and scale 0.5 the clamp gives
    // 0.05 first, then 0.025.
    const Case cases[] = {
        {0.2f, 1, 0.05f, 0.05f}, {0.2f, 0.5f, 0.025f, 0.05f},      {0.02f, 0.5f, 0.01f, 0.02f},
        {0.2f, 0, 0, 0.05f},     {0.03125f, 2, 0.0625f, 0.03125f},
    };
    auto space = Space::Create<LevelMapSpace>();
    space->enabled(true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.frame);
        space->SetTimeScale(test.scale);
        // The same space serves all cases, so its absolute time accumulates and only the
        // difference made by this one frame can be compared.
        const float before = space->time->AbsoluteTime;
        Frame(test.frame);
        EXPECT_FLOAT_EQ(space->time->Delta, test.delta);
        EXPECT_FLOAT_EQ(space->time->RealDelta, test.realDelta);
        EXPECT_FLOAT_EQ(space->time->AbsoluteTime - before, test.delta);
    }
    space->SetTimeScale(-2);
    EXPECT_EQ(space->time->Scale(), 0) << "a negative scale is taken as 0";
    space->SetTimeScale(0.5f);
    EXPECT_EQ(Korvane::Jobs::Physics2DJob::TimeScale, 0.5f) << "the physics steps follow the last space to set it";
    EXPECT_EQ(Korvane::Jobs::Physics3DJob::TimeScale, 0.5f);
    // TimeScale is static in both jobs and outlives the space, so the jobs are reset here to keep
    // 0.5 from reaching later tests.
    Korvane::Jobs::Physics2DJob::Reset();
    Korvane::Jobs::Physics3DJob::Reset();
}

TEST_F(SpaceTimeTest, ADisabledSpacesClockStandsStill) {
    auto space = Space::Create<LevelMapSpace>();
    const float start = space->time->AbsoluteTime;
    Frame(0.03125f);
    Frame(0.03125f);
    EXPECT_EQ(space->time->AbsoluteTime, start);
    // The two frames that passed while disabled are not made up for: after enabling, the clock
    // advances by one frame only.
    space->enabled(true);
    Frame(0.03125f);
    EXPECT_EQ(space->time->AbsoluteTime, start + 0.03125f);
}

TEST_F(SpaceTimeTest, WaitEndsWhenTheSpaceTimeHasAdvancedAndNeverWhilePaused) {
    auto space = Space::Create<LevelMapSpace>();
    space->enabled(true);
    Enumerator none = space->time->Wait(0);
    EXPECT_FALSE(none.MoveNext());
    bool done = false;
    // The lambda captures nothing and takes its state as parameters. Parameters are copied into
    // the coroutine's frame, whereas captures would die with the temporary lambda at the end of
    // this statement. The flag is still a reference, so done must outlive the routine.
    const auto routine =
        space->coroutine->Run([](std::shared_ptr<Korvane::Spaces::SpaceTime> time, bool& flag) -> Enumerator {
            // Two frames of 0.03125 add up to exactly 0.0625, so the wait is still open after the
            // first and over after the second.
            Enumerator wait = time->Wait(0.0625f);
            co_yield wait;
            flag = true;
        }(space->time, done));
    Frame(0.03125f);
    EXPECT_FALSE(done);
    Frame(0.03125f);
    EXPECT_TRUE(done);

    done = false;
    space->SetTimeScale(0);
    space->coroutine->Run([](std::shared_ptr<Korvane::Spaces::SpaceTime> time, bool& flag) -> Enumerator {
        Enumerator wait = time->Wait(0.01f);
        co_yield wait;
        flag = true;
    }(space->time, done));
    // Twenty frames are a full second of real time, a hundred times the 0.01 wait, yet at scale 0
    // none of it counts. A single frame at scale 1 then adds 0.05 and ends the wait.
    for (int frame = 0; frame < 20; ++frame) Frame(0.05f);
    EXPECT_FALSE(done);
    space->SetTimeScale(1);
    Frame(0.05f);
    EXPECT_TRUE(done);
}

TEST_F(SpaceTimeTest, ScaleChangesAreAnnouncedOnce) {
    Korvane::Spaces::SpaceTime time;
    std::vector<float> announced;
    time.onScaleChanged.Add([&](float scale) { announced.push_back(scale); });
    // The scale already starts at 1, so this call changes nothing and is not announced; neither is
    // the repeated 0.5. SetTime and Break move the time without announcing a scale.
    time.Scale(1);
    time.Scale(0.5f);
    time.Scale(0.5f);
    time.SetTime(4);
    EXPECT_EQ(time.AbsoluteTime, 4);
    time.Break();
    EXPECT_EQ(time.AbsoluteTime, 0);
    EXPECT_EQ(announced, (std::vector<float>{0.5f}));
}

// Frames of 1/32 s: at speed 3 the scale moves 3/32 per frame, exactly in binary.
TEST_F(SpaceTimeTest, PauseEasesTheScaleToZeroOverAThirdOfASecondOfRealTime) {
    auto space = Space::Create<LevelMapSpace>();
    space->enabled(true);
    int pauses = 0;
    space->onPause.Add([&] { ++pauses; });
    space->Pause();
    // The event is raised inside Pause itself, before the scale has moved at all.
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(space->TimeScaleChanging());
    EXPECT_EQ(space->time->Scale(), 1);
    // The steps stay equal although the scale is falling, which holds only because the change runs
    // on real time; on scaled time it would slow itself down. After frame 10 the scale is 2/32, so
    // the next step of 3/32 would overshoot and is cut off at 0.
    for (int frame = 1; frame <= 10; ++frame) {
        Frame(1.0f / 32);
        EXPECT_EQ(space->time->Scale(), 1 - frame * 3.0f / 32) << frame;
    }
    EXPECT_TRUE(space->TimeScaleChanging());
    Frame(1.0f / 32);
    EXPECT_EQ(space->time->Scale(), 0) << "after 11 frames, 0.34 s";
    EXPECT_FALSE(space->TimeScaleChanging());
    const float stopped = space->time->AbsoluteTime;
    Frame(1.0f / 32);
    Frame(1.0f / 32);
    EXPECT_EQ(space->time->AbsoluteTime, stopped) << "a paused space's clock keeps running at scale 0";
}

TEST_F(SpaceTimeTest, UnpauseDuringAPauseTurnsTheSameChangeBack) {
    auto space = Space::Create<LevelMapSpace>();
    space->enabled(true);
    int unpauses = 0;
    space->onUnpause.Add([&] { ++unpauses; });
    space->Pause();
    for (int frame = 0; frame < 3; ++frame) Frame(1.0f / 32);
    EXPECT_EQ(space->time->Scale(), 1 - 9.0f / 32);
    // Three frames down have left 23/32, so three frames up at the same speed lead back to exactly
    // 1. A second change started beside the first would show as a count of 3.
    space->Unpause();
    EXPECT_EQ(unpauses, 1);
    EXPECT_EQ(space->coroutine->Count(), 2u) << "the clock and one change";
    for (int frame = 0; frame < 3; ++frame) Frame(1.0f / 32);
    EXPECT_EQ(space->time->Scale(), 1);
    EXPECT_FALSE(space->TimeScaleChanging());
    EXPECT_EQ(space->coroutine->Count(), 1u);
}

TEST_F(SpaceTimeTest, TheChangeProgressesOnlyWhileTheSpaceIsEnabled) {
    auto space = Space::Create<LevelMapSpace>();
    space->enabled(true);
    // Speed 8 over 1/32 s moves the scale by 0.25 a frame: 1, 0.75, 0.5. The frame spent disabled
    // contributes no step.
    space->SetTimeScaleSmooth(0.5f, 8);
    space->enabled(false);
    Frame(1.0f / 32);
    EXPECT_EQ(space->time->Scale(), 1);
    space->enabled(true);
    Frame(1.0f / 32);
    EXPECT_EQ(space->time->Scale(), 0.75f);
    Frame(1.0f / 32);
    EXPECT_EQ(space->time->Scale(), 0.5f);
    EXPECT_FALSE(space->TimeScaleChanging());
}

} // namespace
} // namespace SpaceTest
