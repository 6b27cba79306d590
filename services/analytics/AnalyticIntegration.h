#pragma once

#include "framework/analytics/Analytic.h"
#include "framework/serialization/integrations/Integration.h"

namespace Korvane::Analytics {

/// An integration that receives the hub's events once it has started.
class AnalyticIntegration : public Integrations::Integration, public IAnalyticSink {
public:
    /// Joins the hub: events reach an integration only from its start on.
    void Initialize() override;
    /// Writes "trackAll", then the base keys.
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "trackAll" and the base keys.
    void Deserialize(const Serialization::Reader& reader) override;

    bool TracksAllEvents() const override { return trackAll; }
    bool IsActive() const override { return active; }
    using IAnalyticSink::Event;

    bool trackAll = true;
};

} // namespace Korvane::Analytics
