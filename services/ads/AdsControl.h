#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/ui/advertising/AdClock.h"
#include "framework/ui/advertising/Adverts.h"
#include "framework/ui/advertising/MobileAds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace KMatchThree {

/// The game's advert policy: when an interstitial may follow a level, when a resume advert greets a player coming
/// back, rewarded adverts on request with the sound muted, the bottom banner, and the play-time report.
/// Interstitials, resume adverts and the banner follow the server's switches and stop for a player holding "NoAds";
/// rewarded adverts are always offered.
class AdsControl : public std::enable_shared_from_this<AdsControl> {
public:
    /// Set by the server's start reply: the network's sample units instead of the game's.
    static bool IsTestMode;

    /// Level order from which interstitials follow levels.
    std::int32_t unlockLevelLevelAds = 3;
    /// Level order from which resume adverts are shown.
    std::int32_t unlockLevelPauseAds = 5;
    /// Seconds between two interstitials after levels; the server's value replaces it.
    std::int32_t interval_level = 60;
    /// Seconds between two resume adverts.
    std::int32_t interval_pause = 90;
    /// Server switch: interstitials, resume adverts and the banner.
    bool AdsEnabled = true;
    /// Server switch: the banner.
    bool BannerEnabled = false;
    std::string bannerUnitId = "kmt-android-banner";
    std::string resumeUnitId = "kmt-android-resume";

    /// Creates the live controller (the first scene's), replacing any other.
    static std::shared_ptr<AdsControl> Create();
    /// The live controller; none once it is gone.
    static std::shared_ptr<AdsControl> Instance();
    /// Ends the live controller: it stops listening to focus changes.
    static void Destroy();
    ~AdsControl();

    /// The game may show adverts from now: the first interval starts, the resume advert loads, play time counts.
    void InitAds();
    /// An interstitial after a level, or NoFill at once.
    void ShowLevelAds(std::function<void(Korvane::Adverts::Callback)> callback);
    /// A rewarded advert; onSuccess runs once, after both the reward and the end of the advert.
    void ShowRewardAds(std::function<void()> onSuccess);
    /// Whether the banner may be shown.
    bool IsEnableBanner() const;
    /// Requests a new banner when it may be shown.
    void ShowBanner();
    /// Hides the banner without freeing it.
    void HideBanner();
    /// Frees the banner and lets the elements above it take their ad-free place.
    void RemoveBanner();
    /// Whether the interval of the level interstitial (levelAds) or of the resume advert has passed.
    bool IsEnableAdsTime(bool levelAds) const;
    /// Restarts the interval of the level interstitial (levelAds) or of the resume advert.
    void SetAdsTime(bool levelAds);
    /// The banner's unit (the sample one in test mode).
    std::string GetBannerID() const;
    /// The resume advert's unit (the sample one in test mode).
    std::string GetResumeID() const;

    /// Whether InitAds ran.
    bool IsInit() const { return isInit; }
    /// Whether the next return to the game shows no resume advert.
    bool PauseResumeAds() const { return pauseResumeAds; }
    /// The loaded resume advert, if any.
    const std::shared_ptr<Korvane::Advertising::MobileAd>& ResumeAd() const { return resumeAd; }
    /// The current banner, if any.
    const std::shared_ptr<Korvane::Advertising::MobileBanner>& BannerView() const { return bannerView; }

    /// The network's sample banner unit.
    static constexpr const char* testBannerUnitId = "test-android-banner";
    /// The network's sample interstitial unit.
    static constexpr const char* testResumeUnitId = "test-android-interstitial";

private:
    void OnFocus();
    void OnUnFocus();
    bool LevelAllows(std::int32_t unlockLevel) const;
    bool HoldsNoAds() const;
    void OnLevelAdsOutcome(Korvane::Adverts::Callback outcome);
    void GetReward();
    void OnRewardOutcome(Korvane::Adverts::Callback outcome);
    void RunSuccessOnce();
    void ShowResumeAd();
    Korvane::Enumerator LoadResumeAdsLogic();
    void LoadResumeAd();
    void RequestBanner();
    Korvane::Enumerator PlayTimeLogic();
    void Unsubscribe();

    bool isInit = false;
    bool isPause = false;
    bool pauseResumeAds = false;
    Korvane::Advertising::AdClock::TimePoint level_ads_time{};
    Korvane::Advertising::AdClock::TimePoint pause_ads_time{};
    Korvane::Advertising::AdClock::TimePoint sendPlayTime{};
    std::shared_ptr<Korvane::Advertising::MobileAd> resumeAd;
    std::shared_ptr<Korvane::Advertising::MobileBanner> bannerView;
    std::function<void(Korvane::Adverts::Callback)> AdsCallback;
    bool rewarded = false;
    bool adClosed = false;
    std::function<void()> onScuccess;
    std::optional<std::uint64_t> focusToken;
    std::optional<std::uint64_t> unfocusToken;
    // Each InitAds starts a play-time routine; only the newest one reports.
    std::uint64_t playTimeRun = 0;
};

} // namespace KMatchThree
