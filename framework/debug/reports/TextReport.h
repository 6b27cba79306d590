#pragma once

#include "framework/debug/reports/Report.h"

#include <functional>
#include <optional>
#include <string>

namespace Korvane::InEngineReporting {

/// A report whose text a function produces at each refresh.
class TextReport final : public Report {
public:
    /// A report over the function; it has no text until the first refresh.
    explicit TextReport(std::function<std::string()> refresher);

    /// Takes the function's text (tabs as three spaces, "NULL" for the empty text, secrets hidden);
    /// a missing or failing function is logged and keeps the last text.
    bool Refresh() override;
    bool OnGUI() override { return false; }
    std::string GetTextReport() const override { return snapshot.value_or(std::string()); }

private:
    std::function<std::string()> refresher;
    std::optional<std::string> snapshot;
};

} // namespace Korvane::InEngineReporting
