#pragma once

#include "framework/serialization/integrations/Integration.h"
#include "framework/ui/advertising/AdKey.h"
#include "framework/ui/advertising/AdvertCallback.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Advertising {

/// An advert network of the "Integrations" catalogue: its units, weight and kinds are content.
class AdIntegration : public Integrations::Integration {
public:
    /// Among ready networks the highest weight wins.
    std::int32_t weight = 0;
    /// The kinds the network serves; with none it never joins the advert manager.
    AdType typeMask = allAdTypes;
    std::vector<AppKey> appKeys;
    std::vector<AdKey> adKeys;

    /// The registry's start, then joins the advert manager when the network serves any kind.
    void Initialize() override;
    /// Writes the base keys, then "mask", "weight", "appKeys", "adKeys".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads the same keys; the two lists are replaced.
    void Deserialize(const Serialization::Reader& reader) override;

    /// Called by the manager every 10 seconds.
    virtual void OnUpdate() {}
    /// Whether an advert of the kind can be shown now.
    virtual bool IsReady(AdType type) const = 0;
    /// Whether an advert of the kind is being loaded.
    virtual bool IsLoading(AdType type) const = 0;
    /// The line the debug panel shows for the kind; empty shows nothing.
    virtual std::string LogState(AdType type) const;
    /// Shows an advert of the kind; onComplete pays a reward, callback hears the outcome.
    virtual void Show(AdType type, std::function<void()> onComplete, AdvertCallback callback) = 0;
    /// Starts serving: called once by the manager's StartAds.
    virtual void StartAds() = 0;

    /// The platform this build runs as.
    static AdPlatform GetPlatform() { return AdPlatform::Android; }
    /// Among this platform's keys of the kind: the one of that placement, else the first without one.
    std::optional<AdKey> GetAdKey(AdType type, const std::string& placeID) const;
    /// This platform's keys whose kind the network serves.
    std::vector<AdKey> GetSuitableAdKeys() const;
    /// This platform's first application id.
    std::optional<AppKey> GetAppKey() const;
    /// Whether this is a marker network that never really fills.
    bool IsUseless() const;
};

/// A network that loads adverts ahead of time.
class IAdIntegrationPreloadable {
public:
    virtual ~IAdIntegrationPreloadable() = default;
    /// Whether a load of the kind may start now.
    virtual bool IsReadyToPreload(AdType type) const = 0;
    /// Starts loading an advert of the kind.
    virtual void Preload(AdType type) = 0;
    /// Whether an advert of the kind is being loaded.
    virtual bool IsLoading(AdType type) const = 0;
    /// Whether an advert of the kind can be shown now.
    virtual bool IsReady(AdType type) const = 0;
};

/// Marks a network whose readiness does not count as an advert being available.
class IAdIntegrtaionUseless {
public:
    virtual ~IAdIntegrtaionUseless() = default;
};

} // namespace Korvane::Advertising
