/*
 * Passes the hub's events on to the engine's analytics SDK. Starting also requests a dependency
 * check, whose callback sets the ready flag and turns on crash collection, or logs the status it
 * got.
 */
#include "services/analytics/FirebaseIntegration.h"

#include "engine/analytics/AnalyticsSdk.h"
#include "engine/platform/Debug.h"

#include <string>

namespace Korvane::Analytics {

void FirebaseIntegration::Initialize() {
    AnalyticIntegration::Initialize();
    Engine::AnalyticsSdk::CheckDependencies([this](std::string_view status) {
        if (status == Engine::AnalyticsSdk::available) {
            // Set only here, so IsReady stays false until the check answers and after any other
            // status.
            ready = true;
            Engine::AnalyticsSdk::SetCrashCollection(true);
        } else {
            Engine::Debug::LogError("Could not resolve all Firebase dependencies: " + std::string(status));
        }
    });
}

void FirebaseIntegration::Event(std::string_view name) { Engine::AnalyticsSdk::LogEvent(name); }

void FirebaseIntegration::Event(std::string_view name, const std::vector<Segment>& segments) {
    // A vector of pairs, not a map: segments that repeat an ID remain separate parameters in their
    // given order.
    std::vector<std::pair<std::string, std::string>> parameters;
    parameters.reserve(segments.size());
    std::string text = "Firebase event " + std::string(name);
    for (const Segment& segment : segments) {
        parameters.emplace_back(segment.ID, segment.value);
        text += " " + segment.ID + "=" + segment.value;
    }
    Engine::Debug::Log(text);
    Engine::AnalyticsSdk::LogEvent(name, parameters);
}

void FirebaseIntegration::SetPushEnabled(bool) {}

} // namespace Korvane::Analytics
