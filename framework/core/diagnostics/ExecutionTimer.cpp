/*
 * Measures time from construction and turns it into a text report with the total and the gaps
 * between checkpoints. Checkpoints store their distance from the start, and the report subtracts
 * neighbours. Disposal, explicit or through the destructor, sends the report once, to the given
 * action or the log.
 */
#include "framework/core/diagnostics/ExecutionTimer.h"

#include "framework/core/diagnostics/Log.h"

#include <charconv>
#include <chrono>
#include <exception>

namespace Korvane::Utilities {
namespace {

std::string Fixed2(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // to_chars writes no terminating null, so the length comes from its end pointer.
    return std::string(buffer, result.ptr);
}

} // namespace

ExecutionTimer::ExecutionTimer(std::string title, ReportAction onDispose)
    : start(Engine::WallClock::Now()), title(std::move(title)), onDispose(std::move(onDispose)) {}

ExecutionTimer::~ExecutionTimer() {
    // An exception leaving a destructor ends the process, so a failing report action is logged
    // instead.
    try {
        Dispose();
    } catch (...) {
        KDebug::Log::Exception(std::current_exception());
    }
}

double ExecutionTimer::Elapsed() const {
    return std::chrono::duration<double, std::milli>(Engine::WallClock::Now() - start).count();
}

void ExecutionTimer::Flash(std::string name) { checkpoints.push_back({Elapsed(), std::move(name)}); }

std::string ExecutionTimer::Report() const {
    const std::string total = TimeUnits(Elapsed());
    if (checkpoints.empty()) return title + ": " + total;
    std::string report = title + ":\nTotal: " + total;
    double previous = 0;
    for (std::size_t index = 0; index < checkpoints.size(); ++index) {
        const Checkpoint& checkpoint = checkpoints[index];
        const std::string name = checkpoint.name.empty() ? "Checkpoint" + std::to_string(index) : checkpoint.name;
        // Flashes at 5 ms and 12 ms show 5.00ms. and 7.00ms.; time after the last flash counts
        // only in the total.
        report += "\n" + name + ": " + TimeUnits(checkpoint.time - previous);
        previous = checkpoint.time;
    }
    return report;
}

void ExecutionTimer::Dispose() {
    if (disposed) return;
    // Set before the report action runs, so an action that throws or disposes again is not called
    // twice.
    disposed = true;
    const std::string report = Report();
    if (onDispose)
        onDispose(report);
    else
        KDebug::Log::PlainText(report);
}

std::string ExecutionTimer::TimeUnits(double milliseconds) {
    const double t = milliseconds;
    if (t < 0) return "-" + TimeUnits(-t);
    // The two small thresholds are single-precision values, as the report has always used.
    constexpr double microsecond = static_cast<double>(0.001f);
    constexpr double nanosecond = static_cast<double>(0.000001f);
    // The unit is chosen before rounding, so 999.999 gives 1000.00ms. and not 1.00s.
    if (t >= 1000) return Fixed2(t / 1000) + "s.";
    if (t >= 1) return Fixed2(t) + "ms.";
    if (t >= microsecond) return Fixed2(t * 1000) + "mcs.";
    if (t >= nanosecond) return Fixed2(t * 1000000) + "ns.";
    if (t > 0) return "~0";
    return "0";
}

} // namespace Korvane::Utilities
