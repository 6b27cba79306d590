/*
 * Announces the storage classes to the type registry under fixed names, then registers their
 * launch steps and console commands. The function keeps no state of its own, so each call runs all
 * of these registrations again.
 */
#include "framework/serialization/stores/StorageTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/integrations/Integration.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/localization/LocalizationSettings.h"
#include "framework/serialization/localization/LocalizedText.h"
#include "framework/serialization/stores/GameData.h"
#include "framework/serialization/stores/GameParameters.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/serialization/stores/ProjectSettings.h"
#include "framework/serialization/stores/PropertyStorage.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/stores/TextData.h"

namespace Korvane::Serialization {

void RegisterStorageTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    // The names are plain strings that do not follow the C++ declarations, so renaming a class
    // leaves its registered name as it was. The second template argument is the base class; where
    // that base is itself registered here, its line comes before those of its derived classes, as
    // with IPropertyStorage and ProjectSettings. Keep that order when adding a class.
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
    types.Register<Localizations::LanguageContent, ISerializable>("Korvane.Localizations.LanguageContent");
    types.Register<Localizations::LocalizedText, ISerializable>("Korvane.Localizations.LocalizedText");
    types.Register<Localizations::LocalizationSettings, SettingsModule>("Korvane.Localizations.LocalizationSettings");
    using Integrations::Integration;
    types.Register<Integration, ISerializable>("Korvane.Integrations.Integration");
    // Each instantiation of the template is a class of its own, so the entry for Storage<> above
    // does not cover this one. A catalogue of another element class would need its own line, with
    // Storage<> as the base.
    types.Register<Storage<Integration>, Storage<>>("Korvane.Serialization.Storage<Korvane.Integrations.Integration>");

    // Lowest order, in this order: records, catalogues, then the current language.
    using Utilities::OnLaunchAttribute;
    // This step finishes its work within the call and has no routine to hand back, hence the empty
    // optional.
    OnLaunchAttribute::Register(OnLaunchAttribute::lowest, "Korvane.Serialization.PropertyStorage", "OnLaunch", [] {
        PropertyStorage::OnLaunch();
        return std::optional<Enumerator>();
    });
    // Passes the same order value as the steps before and after it, so only the sequence of these
    // calls tells the three apart.
    OnLaunchAttribute::Register(OnLaunchAttribute::lowest, "Korvane.Serialization.Storage", "OnLaunch", [] {
        Storage<>::OnLaunch();
        return std::optional<Enumerator>();
    });

    // Unlike its neighbours, this step passes on whatever Localization::OnLaunch returns, which
    // may be a routine.
    OnLaunchAttribute::Register(OnLaunchAttribute::lowest, "Korvane.Localizations.Localization", "OnLaunch",
                                [] { return Localizations::Localization::OnLaunch(); });

    // Takes its order from a constant of Integration, so a change to that constant moves this step
    // without any edit here.
    OnLaunchAttribute::Register(Integration::INITIALIZE_ORDER, "Korvane.Integrations.Integration", "InitializeOnLoad",
                                [] {
                                    Integration::InitializeOnLoad();
                                    return std::optional<Enumerator>();
                                });

    TextData::RegisterCommands();
    Localizations::Localization::RegisterCommands();
}

} // namespace Korvane::Serialization
