#pragma once

#include "engine/platform/WallClock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Profiling {

/// The handle of an opened area scope; ending its life ends the scope.
class ProfilerArea {
public:
    virtual ~ProfilerArea() = default;
};

/// The frame profiler: named timing areas folded per frame and reported into the debug panel
/// (group "Profiler") about once a second. Main thread only.
class KProfiler {
public:
    /// One measured area.
    class AreaProfiler {
    public:
        /// A new area in the cleared state.
        explicit AreaProfiler(std::string name);

        /// Ends an open measurement, then starts a new one.
        void Start();
        /// Adds the time since Start to this frame's time and closes the measurement.
        void CompleteArea();
        /// Closes the measurement, as leaving the area's scope does.
        void Dispose() { CompleteArea(); }
        /// Folds this frame's time into the running figures.
        void Frame();
        /// "avg (min - max) [share%]" of the frames folded in, the share of the total milliseconds;
        /// "NaN" before any frame.
        std::string GetReport(double total) const;
        /// Back to the cleared state.
        void Clear();

        /// A time in milliseconds in its best unit: "1.50s.", "1.00ms.", "500.00mcs.", "500.00ns.", "0", "~0".
        static std::string TimeUnits(double milliseconds);

        const std::string name;
        double memory = 0;
        double sum = 0;
        double min = 0;
        double max = 0;
        double avg = 0;
        std::int32_t frames = 0;
        std::optional<Engine::WallClock::TimePoint> startTime;
    };

    /// Opens a named area. Measuring is switched off: every area is a missing handle, so the scopes
    /// of the loops, jobs and touch control cost nothing.
    static std::unique_ptr<ProfilerArea> Area(std::string_view name);
    /// The reported area of that name, created on first use.
    static std::shared_ptr<AreaProfiler> AddArea(std::string_view name);
    /// One frame of the report routine; `granted` is the once-a-second gate's answer for this frame.
    static void ReportStep(bool granted);
    /// Forgets every area and the report's counters (a fresh process, for tests).
    static void Clear();
};

} // namespace Korvane::Profiling
