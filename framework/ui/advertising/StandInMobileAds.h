#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/ui/advertising/MobileAds.h"
#include "framework/ui/advertising/StandInAdsSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Korvane::Advertising {

/// The advert network this build ships with: it has no adverts of its own, so it answers as a real network
/// would, with the fill, delays, failures and reward order of its settings, and keeps a line for everything it
/// was asked. A shown advert is a placeholder page that counts down and then closes (or shows its close button);
/// a loaded banner is a strip at the bottom of the screen.
class StandInMobileAds final : public MobileAds, public std::enable_shared_from_this<StandInMobileAds> {
public:
    /// The advert on screen.
    struct Showing {
        AdType type = AdType::Interstitial;
        std::string unitId;
        /// Seconds left before it can close.
        float countdown = 0;
    };

    StandInAdsSettings settings;
    /// What it was asked, one line a call ("load Interstitial unit", "show Rewarded unit", "banner unit").
    std::vector<std::string> requests;

    void Initialize(std::function<void(AdapterStatus)> done) override;
    void Load(AdType type, const std::string& unitId, const std::string& keyword,
              std::function<void(std::shared_ptr<MobileAd>)> loaded, std::function<void(std::string)> failed) override;
    std::shared_ptr<MobileBanner> CreateBanner(const std::string& unitId) override;

    /// The full-screen advert on screen, if any.
    const std::shared_ptr<Showing>& showing() const { return current; }
    /// Whether a banner is on screen.
    bool IsBannerShown() const { return bannerShown; }
    /// Closes the advert on screen once its countdown is over (its close button).
    void Close();

    /// The templates the placeholder page and the banner strip are drawn from, where they are loaded.
    static constexpr const char* pageTemplate = "StandInAdvertPage";
    static constexpr const char* bannerTemplate = "StandInAdvertBanner";
    /// The drawn page and banner; none while nothing shows or without their templates.
    const std::shared_ptr<Engine::GameObject>& pageView() const { return page; }
    const std::shared_ptr<Engine::GameObject>& bannerView() const { return banner; }

private:
    class Ad;
    class Banner;
    friend class Ad;
    friend class Banner;

    // Spreads the fill evenly: the n-th answered load fills when the running share first reaches a new whole.
    bool NextLoadFills();
    Enumerator AnswerLoad(float delay, std::function<void()> answer);
    Enumerator CountDown(std::shared_ptr<Showing> shown, std::shared_ptr<Ad> ad, std::function<void()> onRewarded);
    // Takes its own copies: the close button passes the members this clears.
    void Finish(std::shared_ptr<Ad> ad, std::function<void()> onRewarded);
    void OpenPage(const Showing& shown);
    void UpdatePage(const Showing& shown) const;
    void ShowBanner(bool shown);

    std::int32_t loads = 0;
    std::int32_t fills = 0;
    std::shared_ptr<Showing> current;
    std::shared_ptr<Ad> currentAd;
    std::function<void()> currentReward;
    bool bannerShown = false;
    std::shared_ptr<Engine::GameObject> page;
    std::shared_ptr<Engine::GameObject> banner;
};

} // namespace Korvane::Advertising
