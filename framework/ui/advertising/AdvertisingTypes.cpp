#include "framework/ui/advertising/AdvertisingTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/advertising/AdMobIntegration.h"
#include "framework/ui/advertising/Adverts.h"
#include "framework/ui/advertising/AdvertsSettings.h"
#include "framework/ui/advertising/EngineAdsIntegration.h"

#include <optional>

namespace Korvane::Advertising {

void RegisterAdvertisingTypes() {
    using Serialization::ISerializable;
    TypeRegistry& types = TypeRegistry::Instance();
    types.Register<AdIntegration, Integrations::Integration>("Korvane.Advertising.AdIntegration");
    types.Register<AdMobIntegration, AdIntegration>("Korvane.Advertising.AdMobIntegration");
    types.Register<EngineAdsIntegration, AdIntegration>("Korvane.Advertising.EngineAdsIntegration");
    types.Register<AdKey, ISerializable>("Korvane.Advertising.AdKey");
    types.Register<AppKey, ISerializable>("Korvane.Advertising.AppKey");
    types.Register<StandInAdsSettings, ISerializable>("Korvane.Advertising.StandInAdsSettings");
    types.Register<AdvertsSettings, Serialization::SettingsModule>("Korvane.Advertising.AdvertsSettings");

    Utilities::OnLaunchAttribute::Register(Adverts::INITIALIZE_ORDER, "Korvane.Adverts", "Initialize", [] {
        Adverts::Initialize();
        return std::optional<Enumerator>();
    });
}

} // namespace Korvane::Advertising
