/*
 * Checks the text ExecutionTimer produces: the unit and rounding chosen for a duration, and the
 * layout of a report with and without checkpoints. The report tests advance a manual clock, so the
 * durations in the text are exact.
 */
#include "framework/core/diagnostics/ExecutionTimer.h"
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace {

using Korvane::Utilities::ExecutionTimer;

TEST(ExecutionTimerTest, TimeUnitsWritesEachRangeWithTwoDecimalsWhateverTheLocale) {
    const struct {
        double milliseconds;
        const char* text;
    } cases[] = {
        {1500, "1.50s."},      {1000, "1.00s."},
        {12.5, "12.50ms."},    {1, "1.00ms."},
        {0.5, "500.00mcs."},   {0.0010000000474974513, "1.00mcs."},
        {0.001, "1000.00ns."}, {0.0000005, "~0"},
        {0.000002, "2.00ns."}, {0, "0"},
        {-2, "-2.00ms."},      {-1500, "-1.50s."},
    };
    // A comma-decimal locale must not change the text.
    const bool haveGerman = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // The cases sit on the edges of the ranges: 1000 is already seconds and 1 already
    // milliseconds, but exactly 0.001 is still 1000.00ns. and only a value just above it becomes
    // 1.00mcs.
    for (const auto& entry : cases)
        EXPECT_EQ(ExecutionTimer::TimeUnits(entry.milliseconds), entry.text) << entry.milliseconds;
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    if (haveGerman) std::setlocale(LC_ALL, "C");
}

TEST(ExecutionTimerTest, TheReportHasTheTotalAndTheTimeBetweenCheckpoints) {
    Engine::ManualWallClock clock;
    std::string report;
    {
        ExecutionTimer timer("Load", [&](const std::string& text) { report = text; });
        clock.AdvanceSeconds(0.010);
        timer.Flash("A");
        clock.AdvanceSeconds(0.015);
        timer.Flash("B");
        clock.AdvanceSeconds(0.015);
        timer.Flash();
        clock.AdvanceSeconds(0.000);
    }
    // The report is read after the scope has ended the timer. The total is 10 + 15 + 15 = 40 ms,
    // each checkpoint shows the time since the one before, and the unnamed third is labelled with
    // its zero-based index, 2.
    EXPECT_EQ(report, "Load:\nTotal: 40.00ms.\nA: 10.00ms.\nB: 15.00ms.\nCheckpoint2: 15.00ms.");

    ExecutionTimer plain("Quick", [&](const std::string& text) { report = text; });
    clock.AdvanceSeconds(1.5);
    plain.Dispose();
    plain.Dispose();
    EXPECT_EQ(report, "Quick: 1.50s.");
}

} // namespace
