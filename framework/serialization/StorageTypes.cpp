#include "framework/serialization/StorageTypes.h"

#include "framework/core/OnLaunchAttribute.h"
#include "framework/core/TypeRegistry.h"
#include "framework/serialization/GameData.h"
#include "framework/serialization/GameParameters.h"
#include "framework/serialization/GameSettings.h"
#include "framework/serialization/ProjectSettings.h"
#include "framework/serialization/PropertyStorage.h"
#include "framework/serialization/Storage.h"
#include "framework/serialization/TextData.h"

namespace Korvane::Serialization {

void RegisterStorageTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    types.Register<GameData, ISerializable>("Korvane.Serialization.GameData");
    types.Register<GameData::Module, ISerializable>("Korvane.Serialization.GameData+Module");
    types.Register<GameSettings, ISerializable>("Korvane.Serialization.GameSettings");
    types.Register<SettingsModule, ISerializable>("Korvane.Serialization.SettingsModule");
    types.Register<Storage<>, ISerializable>("Korvane.Serialization.Storage");
    types.Register<IPropertyStorage, ISerializable>("Korvane.Serialization.IPropertyStorage");
    types.Register<Core::ProjectSettings, IPropertyStorage>("Korvane.Core.ProjectSettings");
    types.Register<GameParameters, IPropertyStorage>("Korvane.GameParameters");
    types.Register<GameParameters::Module, ISerializable>("Korvane.GameParameters+Module");
    types.Register<GameParametersGeneral, GameParameters::Module>("Korvane.GameParametersGeneral");

    // Lowest order, in this order: records, catalogues, then the current language.
    using Utilities::OnLaunchAttribute;
    OnLaunchAttribute::Register(OnLaunchAttribute::lowest, "Korvane.Serialization.PropertyStorage", "OnLaunch", [] {
        PropertyStorage::OnLaunch();
        return std::optional<Enumerator>();
    });
    OnLaunchAttribute::Register(OnLaunchAttribute::lowest, "Korvane.Serialization.Storage", "OnLaunch", [] {
        Storage<>::OnLaunch();
        return std::optional<Enumerator>();
    });

    TextData::RegisterCommands();
}

} // namespace Korvane::Serialization
