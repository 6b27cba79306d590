#pragma once

#include "framework/ui/advertising/AdType.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Advertising {

/// A loaded full-screen advert of the mobile advertising SDK. Its notifications may arrive on any thread.
class MobileAd {
public:
    virtual ~MobileAd() = default;
    /// Whether the advert may still be shown.
    virtual bool CanShow() const = 0;
    /// Shows it; onRewarded (rewarded adverts only) hears the earned reward.
    virtual void Show(std::function<void()> onRewarded) = 0;
    /// Frees it; no notification follows.
    virtual void Destroy() = 0;

    /// The full-screen content closed.
    std::function<void()> onClosed;
    /// The advert could not be shown.
    std::function<void(std::string)> onFailedToShow;
};

/// An adaptive banner at the bottom of the screen. Its notifications may arrive on any thread.
class MobileBanner {
public:
    virtual ~MobileBanner() = default;
    /// Loads and shows it.
    virtual void Load() = 0;
    /// Takes it off the screen without freeing it.
    virtual void Hide() = 0;
    /// Frees it.
    virtual void Destroy() = 0;

    std::function<void()> onLoaded;
    std::function<void(std::string)> onLoadFailed;
    std::function<void()> onClicked;
    /// A tap opened the banner's own full-screen page.
    std::function<void()> onOpened;
};

/// The mobile advertising SDK as the game uses it.
class MobileAds {
public:
    /// An SDK adapter's name and readiness.
    using AdapterStatus = std::vector<std::pair<std::string, bool>>;

    virtual ~MobileAds() = default;
    /// Starts the SDK; done hears the adapters' readiness.
    virtual void Initialize(std::function<void(AdapterStatus)> done) = 0;
    /// Loads an advert of the kind for the unit; exactly one of loaded and failed is heard.
    virtual void Load(AdType type, const std::string& unitId, const std::string& keyword,
                      std::function<void(std::shared_ptr<MobileAd>)> loaded,
                      std::function<void(std::string)> failed) = 0;
    /// A banner for the unit, not yet loaded.
    virtual std::shared_ptr<MobileBanner> CreateBanner(const std::string& unitId) = 0;

    /// The SDK in use; the stand-in network unless another is installed.
    static const std::shared_ptr<MobileAds>& Current();
    /// Installs an SDK (tests); none goes back to the stand-in.
    static void SetCurrent(std::shared_ptr<MobileAds> sdk);
};

} // namespace Korvane::Advertising
