#pragma once

#include <string>

namespace Korvane::InEngineReporting {

/// An in-app report that brings itself up to date on request.
class Report {
public:
    virtual ~Report() = default;
    /// Brings the report up to date; false means the report is broken and is to be dropped.
    virtual bool Refresh() = 0;
    /// Draws the report; true when it drew something.
    virtual bool OnGUI() = 0;
    /// The report as text.
    virtual std::string GetTextReport() const = 0;
};

} // namespace Korvane::InEngineReporting
