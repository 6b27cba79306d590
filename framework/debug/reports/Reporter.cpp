/*
 * Keeps named reports in one process-wide list and refreshes a report each time it is asked for.
 * AddTextReport wraps a function and stores it through AddReport, and GetReport hands out only a
 * report whose refresh has just succeeded.
 */
#include "framework/debug/reports/Reporter.h"

#include "engine/platform/Debug.h"
#include "framework/debug/reports/TextReport.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Korvane::InEngineReporting {
namespace {

using Actions = std::vector<std::pair<std::string, std::shared_ptr<Report>>>;

// A vector rather than a map, because GetActionsList promises the order of first storing; lookups
// scan it linearly.
Actions& State() {
    static Actions actions;
    return actions;
}

Actions::iterator FindAction(std::string_view name) {
    Actions& actions = State();
    return std::find_if(actions.begin(), actions.end(), [&](const auto& action) { return action.first == name; });
}

} // namespace

// Replacing a report leaves its entry in place, so the name keeps its position in the list.
void Reporter::AddReport(std::string_view name, std::shared_ptr<Report> report) {
    if (const auto found = FindAction(name); found != State().end())
        found->second = std::move(report);
    else
        State().emplace_back(std::string(name), std::move(report));
}

void Reporter::AddTextReport(std::string_view name, std::function<std::string()> refresher) {
    AddReport(name, std::make_shared<TextReport>(std::move(refresher)));
}

std::shared_ptr<Report> Reporter::GetReport(std::string_view name) {
    try {
        const auto found = FindAction(name);
        if (found == State().end()) throw std::out_of_range("There is no report named \"" + std::string(name) + "\"");
        // This copy keeps the report alive while Refresh runs, even if the refresh replaces or
        // removes its entry.
        const auto report = found->second;
        if (report && report->Refresh()) return report;
        // The refresh may have changed the registry; look the name up again before dropping it.
        if (const auto again = FindAction(name); again != State().end() && again->second == report)
            State().erase(again);
        return nullptr;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return nullptr;
    }
}

std::vector<std::string> Reporter::GetActionsList() {
    std::vector<std::string> names;
    for (const auto& action : State()) names.push_back(action.first);
    return names;
}

void Reporter::Clear() { State().clear(); }

} // namespace Korvane::InEngineReporting
