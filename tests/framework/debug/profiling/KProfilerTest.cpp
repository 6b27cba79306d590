/*
 * Checks how profiled time is formatted, folded into areas and reported to the debug panel. A
 * manual wall clock replaces real time, so durations are exact. An area is measured with Start and
 * then Dispose or CompleteArea, Frame folds what was measured, and GetReport prints the folded
 * frames. The profiler and the panel keep static state, so the tests that use them clear it before
 * and after.
 */
#include "framework/debug/profiling/KProfiler.h"

#include "framework/debug/panel/DebugPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Korvane::DebugTools::DebugPanel;
using Korvane::Profiling::KProfiler;
using Area = KProfiler::AreaProfiler;

TEST(KProfilerTest, TimesAreShownInTheirBestUnit) {
    struct Case {
        double milliseconds;
        const char* text;
    };
    // The unit goes by magnitude and the sign is kept: 1000 ms already counts as a second, -0.5 ms
    // becomes -500 mcs, and 0.0000001 ms, a tenth of a nanosecond, is just "~0".
    const std::vector<Case> cases = {
        {1500, "1.50s."},      {1000, "1.00s."},      {1, "1.00ms."},
        {0.5, "500.00mcs."},   {0.0005, "500.00ns."}, {0, "0"},
        {0.0000001, "~0"},     {-2, "-2.00ms."},      {std::nan(""), "NaN"},
        {-0.5, "-500.00mcs."}, {16.666, "16.67ms."},
    };
    for (const Case& c : cases) EXPECT_EQ(Area::TimeUnits(c.milliseconds), c.text) << c.milliseconds;
}

TEST(KProfilerTest, AreaGivesNoHandleSoScopesMeasureNothing) {
    KProfiler::Clear();
    {
        const auto scope = KProfiler::Area("Controls");
        EXPECT_EQ(scope, nullptr);
    }
    EXPECT_EQ(KProfiler::AddArea("Controls")->frames, 0);
    KProfiler::Clear();
}

TEST(KProfilerTest, AnAreaFoldsItsFramesIntoAverageBoundsAndShare) {
    Engine::ManualWallClock clock;
    Area area("Physics2D Simulate");
    EXPECT_EQ(area.GetReport(100), "NaN") << "no frame folded in yet";
    EXPECT_EQ(area.min, std::numeric_limits<double>::max());

    area.Start();
    clock.AdvanceSeconds(0.001);
    area.Start(); // a second start closes the open measurement first
    clock.AdvanceSeconds(0.001);
    area.Dispose();
    // Nothing is being measured any more, so this second call must add no time.
    area.Dispose();
    area.Frame();
    area.Start();
    clock.AdvanceSeconds(0.004);
    area.CompleteArea();
    area.Frame();
    EXPECT_EQ(area.frames, 2);
    // The frames hold 1 + 1 = 2 ms and 4 ms, so the average is 3 ms; the share is their sum over
    // the argument, 6 / 20 = 30%.
    EXPECT_EQ(area.GetReport(20), "3.00ms. (2.00ms. - 4.00ms.) [30.00%]");

    area.Clear();
    EXPECT_EQ(area.GetReport(20), "NaN");
    EXPECT_EQ(area.min, std::numeric_limits<double>::max());
    EXPECT_FALSE(area.startTime);
}

TEST(KProfilerTest, TheReportGoesIntoThePanelOnceASecond) {
    Engine::ManualWallClock clock;
    KProfiler::Clear();
    DebugPanel::Clear();
    const auto area = KProfiler::AddArea("Global Update");
    KProfiler::ReportStep(true);
    EXPECT_TRUE(DebugPanel::GetEntries("Profiler").empty()) << "the first granted step only starts the clock";
    for (int frame = 0; frame < 60; ++frame) {
        area->Start();
        clock.AdvanceSeconds(frame < 30 ? 0.002 : 0.004);
        area->Dispose();
        // Fills the frame up to 1/60 s, so 60 frames make one second; the area takes 30 * 2 + 30 *
        // 4 = 180 ms of it, the 18% below.
        clock.AdvanceSeconds(1.0 / 60 - (frame < 30 ? 0.002 : 0.004));
        KProfiler::ReportStep(frame == 59);
    }
    EXPECT_EQ(DebugPanel::Find("Frame Time", "Profiler")->Text(), "16.67ms.");
    EXPECT_EQ(DebugPanel::Find("FPS", "Profiler")->Text(), "60");
    EXPECT_EQ(DebugPanel::Find("Global Update", "Profiler")->Text(), "3.00ms. (2.00ms. - 4.00ms.) [18.00%]");
    EXPECT_EQ(area->frames, 0) << "the area starts over after a report";
    KProfiler::Clear();
    DebugPanel::Clear();
}

} // namespace
