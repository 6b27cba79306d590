#pragma once

#include "framework/debug/reports/Report.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::InEngineReporting {

/// The registry of named in-app reports. Main thread only.
class Reporter {
public:
    /// Stores the report under the name, replacing a report of the same name.
    static void AddReport(std::string_view name, std::shared_ptr<Report> report);
    /// Stores a text report over the function under the name.
    static void AddTextReport(std::string_view name, std::function<std::string()> refresher);
    /// Refreshes and gives the named report. A report whose refresh fails is dropped and gives null;
    /// an unknown name is logged as an exception and gives null. Never throws.
    static std::shared_ptr<Report> GetReport(std::string_view name);
    /// The names of the stored reports, in the order first stored.
    static std::vector<std::string> GetActionsList();
    /// Forgets every report (a fresh process, for tests).
    static void Clear();
};

} // namespace Korvane::InEngineReporting
