#pragma once

#include <functional>

namespace KMatchThree {

/// The adverts the screens ask for, which the advert policy installs. Without hooks adverts are off, rewarded
/// adverts come from the framework's advert hub and an interstitial ends at once as not shown.
struct ScreenAdverts {
    /// Whether the server lets the game show adverts (interstitials, resume adverts, banner).
    std::function<bool()> adsEnabled;
    /// Whether a rewarded advert can be shown now.
    std::function<bool()> isRewardedReady;
    /// Shows a rewarded advert; the callback hears whether it was watched to the end.
    std::function<void(std::function<void(bool)>)> showRewardAds;
    /// Requests an interstitial; the callback hears whether one started.
    std::function<void(std::function<void(bool)>)> showLevelAds;

    /// The installed adverts.
    static ScreenAdverts& installed();

    /// Whether adverts are on; off without a hook.
    static bool AdsEnabled();
    /// Whether a rewarded advert is ready; the framework's hub without a hook.
    static bool IsRewardedReady();
    /// A rewarded advert; without a hook the framework's, whose callback hears only success.
    static void ShowRewardAds(std::function<void(bool)> done);
    /// An interstitial; without a hook the callback hears false (not started) at once.
    static void ShowLevelAds(std::function<void(bool)> done);
};

} // namespace KMatchThree
