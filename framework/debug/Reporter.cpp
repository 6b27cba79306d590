/*
 * Holds named reports in a vector behind a mutex, inside a function-local static built on first
 * use. AddReport looks for the name before it appends, so names stay unique and a replaced report
 * keeps its place in the order Names gives. Find hands out shared ownership, so a report stays
 * alive for its user even after it is replaced or cleared.
 */
#include "framework/debug/Reporter.h"

#include <mutex>
#include <utility>

namespace Korvane::InEngineReporting {
namespace {

struct ReportState {
    std::mutex lock;
    std::vector<std::pair<std::string, std::shared_ptr<IReport>>> reports;
};

ReportState& State() {
    static ReportState state;
    return state;
}

} // namespace

// A null report is stored too: Names then lists it, while Find gives null just as for an unknown
// name.
void Reporter::AddReport(std::string_view name, std::shared_ptr<IReport> report) {
    ReportState& state = State();
    std::lock_guard guard(state.lock);
    for (auto& entry : state.reports) {
        if (entry.first == name) {
            entry.second = std::move(report);
            return;
        }
    }
    state.reports.emplace_back(std::string(name), std::move(report));
}

std::shared_ptr<IReport> Reporter::Find(std::string_view name) {
    ReportState& state = State();
    std::lock_guard guard(state.lock);
    for (const auto& entry : state.reports)
        if (entry.first == name) return entry.second;
    return nullptr;
}

std::vector<std::string> Reporter::Names() {
    ReportState& state = State();
    std::lock_guard guard(state.lock);
    std::vector<std::string> names;
    for (const auto& entry : state.reports) names.push_back(entry.first);
    return names;
}

void Reporter::Clear() {
    ReportState& state = State();
    std::lock_guard guard(state.lock);
    state.reports.clear();
}

} // namespace Korvane::InEngineReporting
