/*
 * Appends analytics events to a local log and holds the crash collection switch in memory.
 * LogEvent opens the file anew for each event, so it needs no set-up call, and it writes whatever
 * the switch says.
 */
#include "engine/analytics/AnalyticsSdk.h"

#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"

#include <atomic>
#include <fstream>
#include <system_error>

namespace Engine {
namespace {

std::atomic<bool>& Collection() {
    // Built on first use and off until SetCrashCollection turns it on; atomic, so threads may read
    // and set it.
    static std::atomic<bool> collection{false};
    return collection;
}

} // namespace

void AnalyticsSdk::CheckDependencies(const std::function<void(std::string_view status)>& completed) {
    // The callback runs before this method returns; an empty one is skipped.
    if (completed) completed(available);
}

void AnalyticsSdk::LogEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& parameters) {
    const std::filesystem::path file = EventFile();
    std::error_code error;
    // The error code keeps this from throwing; a failure shows up when the file is opened below.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) {
        // Analytics must never disturb play: a folder that cannot be written only costs the event.
        Debug::LogWarning("Analytics: cannot write " + file.string());
        return;
    }
    out << name;
    // Gives a line such as level_start, a tab, then level=3.
    for (const auto& [key, value] : parameters) out << '\t' << key << '=' << value;
    out << '\n';
}

void AnalyticsSdk::SetCrashCollection(bool enabled) { Collection() = enabled; }

bool AnalyticsSdk::CrashCollection() { return Collection(); }

std::filesystem::path AnalyticsSdk::EventFile() { return ApplicationPaths::DataFolder() / "Analytics" / "events.log"; }

} // namespace Engine
