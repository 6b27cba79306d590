#pragma once

#include "services/analytics/AnalyticIntegration.h"
#include "services/bridge/ThirdPartyAPI.h"

namespace Korvane::Analytics {

/// An analytics back end reached through a native bridge. Its SDK is not part of this build, so it
/// never starts and is never found.
class FlurryIntegration final : public AnalyticIntegration {
public:
    static constexpr std::string_view API_INIT = "Initialize";
    static constexpr std::string_view API_EVENT_EMPTY = "EventEmpty";
    static constexpr std::string_view API_EVENT_SEGMENTS = "EventSegments";

    std::string GetName() const override { return "Flurry"; }
    bool HasAllNecessarySDK() const override { return false; }
    /// Finds the bridge and starts it with the platform's key; without a key it switches itself off.
    void Initialize() override;
    void Event(std::string_view name) override;
    void Event(std::string_view name, const std::vector<Segment>& segments) override;
    /// Writes the analytics keys, then "androidKey" and "iOSKey".
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

    std::string ApiKey_iOS;
    std::string ApiKey_Android;

private:
    std::shared_ptr<Services::ThirdPartyAPI> api;
};

} // namespace Korvane::Analytics
