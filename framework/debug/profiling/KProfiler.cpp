/*
 * Times named areas of code and turns the times into averages shown in the debug panel. Start and
 * CompleteArea collect milliseconds for the current frame, Frame folds them into running figures,
 * and GetReport formats those figures. ReportStep drives this once per frame: an ungranted step
 * only folds, while a granted one also logs the figures and begins a new window. The areas, the
 * frame count and the time of the last report live in one process-wide state.
 */
#include "framework/debug/profiling/KProfiler.h"

#include "framework/debug/panel/DebugPanel.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>

namespace Korvane::Profiling {
namespace {

struct ProfilerState {
    // The transparent comparator lets AddArea look up a string_view without building a string. The
    // areas are shared, so a caller may keep its handle across reports.
    std::map<std::string, std::shared_ptr<KProfiler::AreaProfiler>, std::less<>> areas;
    // Empty until the first granted step, which therefore logs nothing and only sets the starting
    // point.
    std::optional<Engine::WallClock::TimePoint> lastCheck;
    std::int32_t frames = 0;
};

ProfilerState& State() {
    static ProfilerState state;
    return state;
}

// Two decimals, whatever the locale.
std::string Fixed2(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

double MillisecondsSince(Engine::WallClock::TimePoint start) {
    return std::chrono::duration<double, std::milli>(Engine::WallClock::Now() - start).count();
}

} // namespace

KProfiler::AreaProfiler::AreaProfiler(std::string name) : name(std::move(name)) { Clear(); }

void KProfiler::AreaProfiler::Start() {
    // Banks a measurement that is still open; overwriting startTime would lose its time.
    CompleteArea();
    startTime = Engine::WallClock::Now();
}

void KProfiler::AreaProfiler::CompleteArea() {
    if (!startTime) return;
    // Adds rather than assigns, so an area run twice in a frame, for 2 ms and 3 ms, counts as 5
    // ms.
    memory += MillisecondsSince(*startTime);
    startTime.reset();
}

// A frame in which the area did not run still counts, as zero: frames of 4 ms and 0 ms give min 0,
// max 4 and avg 2.
void KProfiler::AreaProfiler::Frame() {
    sum += memory;
    frames += 1;
    min = std::min(memory, min);
    max = std::max(memory, max);
    memory = 0;
    avg = sum / frames;
}

std::string KProfiler::AreaProfiler::GetReport(double total) const {
    if (frames <= 0) return "NaN";
    return TimeUnits(avg) + " (" + TimeUnits(min) + " - " + TimeUnits(max) + ") [" + Fixed2(sum * 100 / total) + "%]";
}

void KProfiler::AreaProfiler::Clear() {
    memory = sum = max = avg = 0;
    // Starts at the largest double so that the first folded frame sets the minimum.
    min = std::numeric_limits<double>::max();
    frames = 0;
    startTime.reset();
}

std::string KProfiler::AreaProfiler::TimeUnits(double t) {
    // A broken clock reading is shown as what it is rather than as a tiny time.
    if (std::isnan(t)) return "NaN";
    if (t < 0) return "-" + TimeUnits(-t);
    if (t >= 1000) return Fixed2(t / 1000) + "s.";
    if (t >= 1) return Fixed2(t) + "ms.";
    // The float limit widens to slightly more than 0.001, so a double of exactly 0.001 falls
    // through and prints as "1000.00ns.".
    if (t >= static_cast<double>(0.001f)) return Fixed2(t * 1000) + "mcs.";
    if (t >= static_cast<double>(0.000001f)) return Fixed2(t * 1000000) + "ns.";
    if (t == 0) return "0";
    return "~0";
}

std::unique_ptr<ProfilerArea> KProfiler::Area(std::string_view) { return nullptr; }

std::shared_ptr<KProfiler::AreaProfiler> KProfiler::AddArea(std::string_view name) {
    auto& areas = State().areas;
    if (const auto found = areas.find(name); found != areas.end()) return found->second;
    auto area = std::make_shared<AreaProfiler>(std::string(name));
    areas.emplace(area->name, area);
    return area;
}

void KProfiler::ReportStep(bool granted) {
    ProfilerState& state = State();
    // Counted before the gate is checked, so the granted frame belongs to its window: 60 frames in
    // 1000 ms give "16.67ms." and 60 FPS.
    state.frames += 1;
    if (!granted) {
        for (const auto& [name, area] : state.areas) area->Frame();
        return;
    }
    if (state.lastCheck) {
        const double elapsed = MillisecondsSince(*state.lastCheck);
        DebugTools::DebugPanel::Log("Frame Time", "Profiler", Fixed2(elapsed / state.frames) + "ms.");
        // Single precision, halves to even, as the frame-rate figure is shown everywhere else.
        const float fps = static_cast<float>(state.frames * 1000 / elapsed);
        DebugTools::DebugPanel::Log("FPS", "Profiler", static_cast<std::int32_t>(std::nearbyint(fps)));
        for (const auto& [name, area] : state.areas) {
            // Folding comes before the report so that this frame is included, and Clear comes last
            // so that the next window starts empty. Clear also discards a measurement still open
            // at this point.
            area->Frame();
            DebugTools::DebugPanel::Log(area->name, "Profiler", area->GetReport(elapsed));
            area->Clear();
        }
    }
    state.lastCheck = Engine::WallClock::Now();
    state.frames = 0;
}

void KProfiler::Clear() {
    ProfilerState& state = State();
    state.areas.clear();
    state.lastCheck.reset();
    state.frames = 0;
}

} // namespace Korvane::Profiling
