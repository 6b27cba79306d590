#pragma once

#include "services/analytics/AnalyticIntegration.h"

namespace Korvane::Analytics {

/// Writes every event to the engine log.
class AnalyticsLog final : public AnalyticIntegration {
public:
    std::string GetName() const override { return "Analytics Log"; }
    /// Logs "event: " and the name.
    void Event(std::string_view name) override;
    /// Logs "event: " and the name, then one line "ID: value" per segment in order.
    void Event(std::string_view name, const std::vector<Segment>& segments) override;
};

} // namespace Korvane::Analytics
