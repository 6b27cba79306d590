#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::InEngineReporting {

/// An in-app report that the developer can refresh and look at.
class IReport {
public:
    virtual ~IReport() = default;
    /// Brings the report up to date.
    virtual void Refresh() = 0;
};

/// The registry of in-app reports by name.
class Reporter {
public:
    /// Registers the report under the name, replacing a report of the same name.
    static void AddReport(std::string_view name, std::shared_ptr<IReport> report);
    /// The report of that name, or none.
    static std::shared_ptr<IReport> Find(std::string_view name);
    /// The report names, in registration order.
    static std::vector<std::string> Names();
    /// Forgets every report (a fresh process, for tests).
    static void Clear();
};

} // namespace Korvane::InEngineReporting
