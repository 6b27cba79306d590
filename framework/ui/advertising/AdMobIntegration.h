#pragma once

#include "framework/ui/advertising/AdClock.h"
#include "framework/ui/advertising/AdIntegration.h"
#include "framework/ui/advertising/MobileAds.h"
#include "framework/ui/advertising/StandInAdsSettings.h"

#include <map>
#include <memory>

namespace Korvane::Advertising {

/// The advert network over the mobile advertising SDK: one unit per kind, loaded ahead of time, with a growing
/// pause after each failed load.
class AdMobIntegration : public AdIntegration, public IAdIntegrationPreloadable {
public:
    /// The state flags of one unit.
    enum class AdState : std::int32_t {
        NotInitialized = 1,
        Initialized = 2,
        Loading = 4,
        Ready = 8,
        Requested = 12,
        Complete = 16,
        Failed = 32
    };

    /// One advert unit of the network.
    class Ad : public std::enable_shared_from_this<Ad> {
    public:
        Ad(AdType type, std::string zoneID);

        std::string zoneID;
        AdType adType;
        std::shared_ptr<MobileAd> core;
        AdClock::TimePoint suspendUntil{};
        std::int32_t state = static_cast<std::int32_t>(AdState::NotInitialized);
        AdvertCallback callback;
        /// Minutes of the pause after the next failed load.
        float suspendDelay = 1;
        std::function<void()> getReward;

        /// Whether the flag (or both flags of Requested) is set.
        bool Has(AdState flag) const;
        /// Whether a load may start: not pausing after a failure, initialised, not already loading or loaded.
        bool ReadyToRequest();
        /// Starts loading, when ReadyToRequest.
        void Request();
        /// Shows the loaded advert; the callback hears Complete once, when it ends.
        void Show(std::function<void()> reward, AdvertCallback outcome);
        /// The SDK's reward: paid on the main thread, once.
        void OnAdRewarded();
        /// The advert ended: Complete, the pause back to one minute, freed.
        void OnAdClosed();
        /// The load or show failed: logged, paused for one more minute than last time, freed.
        void OnAdFailed(const std::string& message);
        /// Frees the SDK's advert; the unit is exactly Initialized again.
        void Destroy();

    private:
        void Set(AdState flag) { state |= static_cast<std::int32_t>(flag); }
        void Unset(AdState flag) { state &= ~static_cast<std::int32_t>(flag); }
        void ReportComplete();
    };

    std::map<AdType, std::shared_ptr<Ad>> ads;
    bool IsStarted = false;
    /// How the stand-in SDK fills, when it is the SDK in use.
    StandInAdsSettings standIn;

    /// "Google AdMob".
    std::string GetName() const override { return "Google AdMob"; }
    /// Joins the manager, configures the stand-in and starts the SDK.
    void Initialize() override;
    /// Creates the units of this platform's keys (the test units in test mode) and starts loading them.
    void StartAds() override;
    bool IsReady(AdType type) const override;
    bool IsLoading(AdType type) const override;
    bool IsReadyToPreload(AdType type) const override;
    void Preload(AdType type) override;
    void Show(AdType type, std::function<void()> onComplete, AdvertCallback callback) override;
    /// The names of the unit's set flags; "N/A" without a unit.
    std::string LogState(AdType type) const override;
    /// Writes the network's keys, then "standIn".
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

    /// The SDK's sample units used in test mode: Android interstitial, iOS rewarded, Android rewarded, iOS
    /// interstitial.
    static const std::vector<AdKey>& TestKeys();

private:
    std::shared_ptr<Ad> Find(AdType type) const;
};

} // namespace Korvane::Advertising
