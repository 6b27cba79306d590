/*
 * Checks in which frame each kind of wait lets its routine go on. Each table row gives a wait, the
 * frame length, the time scale and the wall-clock step; the parameterised test runs a routine on
 * that wait, passes frames until the routine writes down the frame count, and compares it with the
 * row. The last test steps a wait by hand to show from which moment it measures.
 */
#include "tests/framework/core/CoreFixture.h"

#include "engine/loop/Time.h"
#include "engine/platform/WallClock.h"
#include "framework/core/routines/Waits.h"

#include <functional>

namespace {

using Korvane::Enumerator;
using Korvane::Coroutines::GlobalCoroutine;

/// One wait: how it is made, how frames pass, and the frame whose pass resumes the waiting routine.
struct WaitCase {
    const char* name;
    // Receives the shared frame number, so that a condition can answer differently from frame to
    // frame.
    std::function<Enumerator(const std::shared_ptr<int>& frame)> make;
    float frameSeconds;
    float timeScale;
    double wallSecondsPerFrame;
    std::int64_t resumesInFrame; // 0: not within the frames run
};

void PrintTo(const WaitCase& waitCase, std::ostream* stream) { *stream << waitCase.name; }

// Both arguments are taken by value, so the coroutine owns them while it is suspended and needs
// nothing from the caller's stack.
Enumerator Waiter(Enumerator wait, std::shared_ptr<std::int64_t> resumedIn) {
    co_yield wait;
    *resumedIn = Engine::Time::FrameCount();
}

class WaitsTest : public CoreTesting::CoreFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitsTest, ResumesTheWaitingRoutineInTheExpectedPass) {
    const WaitCase& waitCase = GetParam();
    Engine::ManualWallClock wallClock;
    Engine::Time::SetTimeScale(waitCase.timeScale);
    auto frame = std::make_shared<int>(0);
    auto resumedIn = std::make_shared<std::int64_t>(0);
    GlobalCoroutine::Run(Waiter(waitCase.make(frame), resumedIn));
    // Stops at the first frame that resumed the routine. A wait that outlasts 20 frames leaves 0,
    // the value its row expects.
    for (int index = 1; index <= 20 && *resumedIn == 0; ++index) {
        *frame = index;
        // The wall clock moves before the frame, so the pass sees the new time: steps of 0.4 s
        // give 0.4, 0.8 and 1.2, and a span of 1 s ends in frame 3 even at time scale 0.
        wallClock.AdvanceSeconds(waitCase.wallSecondsPerFrame);
        Engine::PlayerLoop::RunFrame(waitCase.frameSeconds);
    }
    EXPECT_EQ(*resumedIn, waitCase.resumesInFrame);
}

using Korvane::Coroutines::SkipFrames;
using Korvane::Coroutines::Wait;
using Korvane::Coroutines::WaitRel;
using Korvane::Coroutines::WaitTimeSpan;
using Korvane::Utilities::WaitWithDelay;

// Wait(1.5) at 0.25 s a frame ends in frame 6, as 6 * 0.25 = 1.5. A delay of 0 still needs time to
// move on, so it never ends at time scale 0. In the restarted case the condition fails in frame 1,
// the delay starts over in frame 2 and ends in frame 3.
const WaitCase waitCases[] = {
    {"Wait0", [](auto&) { return Enumerator(Wait(0)); }, 0.25f, 1, 0, 1},
    {"Wait1_5", [](auto&) { return Enumerator(Wait(1.5f)); }, 0.25f, 1, 0, 6},
    {"Wait1_5Unscaled", [](auto&) { return Enumerator(Wait(1.5f)); }, 0.25f, 0, 0, 0},
    {"WaitRel0_5", [](auto&) { return Enumerator(WaitRel(0.5f)); }, 0.25f, 1, 0, 3},
    {"WaitRelNegative", [](auto&) { return Enumerator(WaitRel(-1)); }, 0.25f, 1, 0, 1},
    {"WaitTimeSpanNegative", [](auto&) { return Enumerator(WaitTimeSpan(-1.0f)); }, 0.25f, 1, 0.4, 1},
    {"WaitTimeSpan1", [](auto&) { return Enumerator(WaitTimeSpan(1.0f)); }, 0.25f, 0, 0.4, 3},
    {"SkipFrames1", [](auto&) { return Enumerator(SkipFrames(1)); }, 0.25f, 1, 0, 1},
    {"SkipFrames2", [](auto&) { return Enumerator(SkipFrames(2)); }, 0.25f, 1, 0, 1},
    {"SkipFrames5", [](auto&) { return Enumerator(SkipFrames(5)); }, 0.25f, 1, 0, 4},
    {"WaitWithDelay0", [](auto&) { return Enumerator(WaitWithDelay([] { return true; }, 0)); }, 0.25f, 1, 0, 1},
    {"WaitWithDelay0_5", [](auto&) { return Enumerator(WaitWithDelay([] { return true; }, 0.5f)); }, 0.25f, 1, 0, 3},
    {"WaitWithDelayRestartedByAFalseStep",
     [](const std::shared_ptr<int>& frame) { return Enumerator(WaitWithDelay([frame] { return *frame != 1; }, 0)); },
     0.25f, 1, 0, 3},
    {"WaitWithDelayFrozenTime", [](auto&) { return Enumerator(WaitWithDelay([] { return true; }, 0)); }, 0.25f, 0, 0,
     0},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Waits, WaitsTest, ::testing::ValuesIn(waitCases),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

using WaitTimingTest = CoreTesting::CoreFixture;

TEST_F(WaitTimingTest, AWaitMeasuresFromItsCreationNotFromItsFirstStep) {
    Engine::PlayerLoop::RunFrame(0.25f);
    Engine::PlayerLoop::RunFrame(0.25f);
    Wait wait(0.5f); // made at 0.5 s, first stepped at 0.75 s
    Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_TRUE(wait.MoveNext());
    Engine::PlayerLoop::RunFrame(0.25f);
    // At 1.0 s the half second since creation is over; counted from the first step at 0.75 s the
    // wait would last until 1.25 s.
    EXPECT_FALSE(wait.MoveNext());
}

} // namespace
