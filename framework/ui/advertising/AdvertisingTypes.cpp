/*
 * Ties each advert type to its base type and a text name in the shared type registry, in one pass.
 * The calls only describe types; no network or settings object is created here.
 */
#include "framework/ui/advertising/AdvertisingTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/advertising/AdMobIntegration.h"
#include "framework/ui/advertising/AdvertsSettings.h"
#include "framework/ui/advertising/EngineAdsIntegration.h"

namespace Korvane::Advertising {

void RegisterAdvertisingTypes() {
    using Serialization::ISerializable;
    TypeRegistry& types = TypeRegistry::Instance();
    // The shared network base goes in ahead of the two networks that name it as their base.
    types.Register<AdIntegration, Integrations::Integration>("Korvane.Advertising.AdIntegration");
    types.Register<AdMobIntegration, AdIntegration>("Korvane.Advertising.AdMobIntegration");
    types.Register<EngineAdsIntegration, AdIntegration>("Korvane.Advertising.EngineAdsIntegration");
    types.Register<AdKey, ISerializable>("Korvane.Advertising.AdKey");
    types.Register<AppKey, ISerializable>("Korvane.Advertising.AppKey");
    types.Register<StandInAdsSettings, ISerializable>("Korvane.Advertising.StandInAdsSettings");
    // Registered under SettingsModule, unlike the plain records above.
    types.Register<AdvertsSettings, Serialization::SettingsModule>("Korvane.Advertising.AdvertsSettings");
}

} // namespace Korvane::Advertising
