#pragma once

#include "engine/platform/WallClock.h"

#include <functional>
#include <string>
#include <vector>

namespace Korvane::Utilities {

/// A stopwatch with named checkpoints; on disposal it reports the total and the time between checkpoints.
class ExecutionTimer {
public:
    /// Receives the finished report.
    using ReportAction = std::function<void(const std::string&)>;

    /// Starts the watch; without a report action the report goes to the framework log.
    explicit ExecutionTimer(std::string title, ReportAction onDispose = {});
    /// Disposes the timer if that has not happened yet.
    ~ExecutionTimer();
    ExecutionTimer(const ExecutionTimer&) = delete;
    ExecutionTimer& operator=(const ExecutionTimer&) = delete;

    /// Records a checkpoint at the current time; an empty name is shown as "Checkpoint" and its index.
    void Flash(std::string name = {});
    /// Builds the report and hands it over; later calls do nothing.
    void Dispose();
    /// The report as it would be built now.
    std::string Report() const;

    /// A duration in milliseconds as text with its unit ("1.50s.", "12.50ms.", "500.00mcs.", "0").
    static std::string TimeUnits(double milliseconds);

private:
    struct Checkpoint {
        double time;
        std::string name;
    };
    double Elapsed() const;

    Engine::WallClock::TimePoint start;
    std::string title;
    ReportAction onDispose;
    std::vector<Checkpoint> checkpoints;
    bool disposed = false;
};

} // namespace Korvane::Utilities
