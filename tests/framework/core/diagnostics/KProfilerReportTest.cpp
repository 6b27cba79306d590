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
    for (int frame = 0; frame < 59; ++frame) {
        clock.AdvanceSeconds(1.0 / 60);
        Engine::PlayerLoop::RunFrame(1.0f / 60);
    }
    EXPECT_EQ(DebugPanel::Find("FPS", "Profiler"), nullptr) << "less than a second since the first step";
    clock.AdvanceSeconds(1.0 / 60);
    Engine::PlayerLoop::RunFrame(1.0f / 60);
    ASSERT_TRUE(DebugPanel::Find("FPS", "Profiler"));
    EXPECT_EQ(DebugPanel::Find("FPS", "Profiler")->Text(), "60");
    EXPECT_EQ(DebugPanel::Find("Frame Time", "Profiler")->Text(), "16.67ms.");
}

} // namespace
