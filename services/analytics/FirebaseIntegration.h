#pragma once

#include "services/analytics/AnalyticIntegration.h"

#include <atomic>

namespace Korvane::Analytics {

/// The analytics back end with crash reporting, over the engine's analytics SDK.
class FirebaseIntegration final : public AnalyticIntegration {
public:
    std::string GetName() const override { return "Firebase"; }
    /// Joins the hub, then runs the SDK's dependency check; a good check switches crash reports on.
    void Initialize() override;
    void Event(std::string_view name) override;
    /// Sends one parameter per segment, in order, named by its ID.
    void Event(std::string_view name, const std::vector<Segment>& segments) override;
    /// Kept for the push switch of the back end; this game sends no pushes.
    void SetPushEnabled(bool enabled);
    /// Whether the dependency check reported everything present.
    bool IsReady() const { return ready; }

private:
    // The SDK may report its check on its own thread.
    std::atomic<bool> ready{false};
};

} // namespace Korvane::Analytics
