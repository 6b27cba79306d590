#pragma once

#include "framework/serialization/stores/GameSettings.h"

namespace Korvane::Advertising {

/// The player's advert switches in the device settings.
class AdvertsSettings final : public Serialization::SettingsModule {
public:
    /// Interstitials (and, with it, rewarded adverts) may be shown.
    bool adsEnabled = true;
    /// Rewarded adverts may be shown even with adsEnabled off.
    bool rewardedAdsEnabled = true;

    /// Stores a changed value and marks the settings for writing.
    void SetADsEnabled(bool value);
    /// Stores a changed value and marks the settings for writing.
    void SetRewardedAdsEnable(bool value);

    /// The module of the settings store; a fresh one (both switches on) before the store is loaded.
    static std::shared_ptr<AdvertsSettings> Current();

    /// Writes "ad" and "rewardedAds".
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Advertising
