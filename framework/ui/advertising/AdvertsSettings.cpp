/*
 * Stores the player's two advert switches as a settings module. Setters mark the module dirty only
 * on a real change, and Current finds the module through the game settings store.
 */
#include "framework/ui/advertising/AdvertsSettings.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Advertising {

void AdvertsSettings::SetADsEnabled(bool value) {
    // Setting the same value again causes no needless write.
    if (value == adsEnabled) return;
    adsEnabled = value;
    SetDirty();
}

void AdvertsSettings::SetRewardedAdsEnable(bool value) {
    if (value == rewardedAdsEnabled) return;
    rewardedAdsEnabled = value;
    SetDirty();
}

std::shared_ptr<AdvertsSettings> AdvertsSettings::Current() {
    const auto& store = Serialization::GameSettings::Instance();
    auto module = store ? store->GetModule<AdvertsSettings>() : nullptr;
    // The fallback is not added to the store, so each such call returns a separate object with
    // default values.
    return module ? module : std::make_shared<AdvertsSettings>();
}

void AdvertsSettings::Serialize(Serialization::Writer& writer) const {
    // Deserialize must use the same keys, or saved switches are not found.
    writer.Write("ad", adsEnabled);
    writer.Write("rewardedAds", rewardedAdsEnabled);
}

void AdvertsSettings::Deserialize(const Serialization::Reader& reader) {
    reader.Read("ad", adsEnabled);
    reader.Read("rewardedAds", rewardedAdsEnabled);
}

} // namespace Korvane::Advertising
