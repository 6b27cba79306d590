#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The analytics SDK with crash reporting. This build carries no vendor SDK: the stand-in appends
/// every event, one line each, to a local file in the data folder, so what would be sent stays visible.
class AnalyticsSdk {
public:
    /// The SDK's standard event names.
    static constexpr std::string_view levelStart = "level_start";
    static constexpr std::string_view levelEnd = "level_end";
    static constexpr std::string_view tutorialBegin = "tutorial_begin";
    static constexpr std::string_view tutorialComplete = "tutorial_complete";
    /// The status the dependency check reports when everything is present.
    static constexpr std::string_view available = "Available";

    /// Checks that the SDK's parts are present; the callback gets the status text.
    static void CheckDependencies(const std::function<void(std::string_view status)>& completed);
    /// Records an event with its parameters (name, text) in order.
    static void LogEvent(std::string_view name,
                         const std::vector<std::pair<std::string, std::string>>& parameters = {});
    /// Switches the collection of crash reports.
    static void SetCrashCollection(bool enabled);
    /// Whether crash reports are collected.
    static bool CrashCollection();
    /// The file the events go to: "Analytics/events.log" in the data folder.
    static std::filesystem::path EventFile();
};

} // namespace Engine
