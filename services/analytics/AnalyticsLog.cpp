/*
 * Turns each event into a single log message; segments are appended to that message after line
 * breaks, so an event and its parameters stay together.
 */
#include "services/analytics/AnalyticsLog.h"

#include "engine/platform/Debug.h"

#include <string>

namespace Korvane::Analytics {

void AnalyticsLog::Event(std::string_view name) { Engine::Debug::Log("event: " + std::string(name)); }

void AnalyticsLog::Event(std::string_view name, const std::vector<Segment>& segments) {
    std::string text = "event: " + std::string(name);
    for (const Segment& segment : segments) text += "\n" + segment.ID + ": " + segment.value;
    Engine::Debug::Log(text);
}

} // namespace Korvane::Analytics
