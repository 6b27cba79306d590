/*
 * Runs the profiler's report routine as a global coroutine and checks that FPS and frame time
 * reach the debug panel once a full second of wall-clock time has passed, and not before. Clock
 * and player loop are stepped together by hand, the clock first, so that each frame sees its own
 * 20 ms.
 */
#include "framework/core/diagnostics/KProfilerReport.h"

#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/debug/profiling/KProfiler.h"
#include "tests/framework/core/CoreFixture.h"

namespace {

using Korvane::DebugTools::DebugPanel;
using Korvane::Profiling::KProfiler;

class KProfilerReportTest : public CoreTesting::CoreFixture {
protected:
    // Profiler and panel are static and outlive a test. A leftover "FPS" entry would break the
    // check that nothing has been reported yet.
    void SetUp() override {
        CoreFixture::SetUp();
        KProfiler::Clear();
        DebugPanel::Clear();
    }
    void TearDown() override {
        KProfiler::Clear();
        DebugPanel::Clear();
        CoreFixture::TearDown();
    }
};

TEST_F(KProfilerReportTest, TheRoutineReportsOnceASecondOfWallClock) {
    Engine::ManualWallClock clock;
    Korvane::Coroutines::GlobalCoroutine::Run(Korvane::Profiling::KProfilerReport::Update());
    // Frames of 20 ms, which the clock keeps exactly: the 50th ends the first second.
    for (int frame = 0; frame < 49; ++frame) {
        clock.Advance(std::chrono::milliseconds(20));
        Engine::PlayerLoop::RunFrame(0.02f);
    }
    EXPECT_EQ(DebugPanel::Find("FPS", "Profiler"), nullptr) << "less than a second since the first step";
    // The 49 frames so far make 980 ms; this step makes 1000. Fifty frames in one second give 50
    // FPS and 1000 / 50 = 20 ms a frame.
    clock.Advance(std::chrono::milliseconds(20));
    Engine::PlayerLoop::RunFrame(0.02f);
    ASSERT_TRUE(DebugPanel::Find("FPS", "Profiler"));
    EXPECT_EQ(DebugPanel::Find("FPS", "Profiler")->Text(), "50");
    EXPECT_EQ(DebugPanel::Find("Frame Time", "Profiler")->Text(), "20.00ms.");
}

} // namespace
