#include "game/meta/registration/MetaTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "game/meta/launch/LaunchGlueTypes.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/lives/LifeSystemData.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"

#include <optional>

namespace KMatchThree {

void RegisterMetaTypes() {
    using Korvane::Serialization::GameData;
    using Korvane::Serialization::ISerializable;
    auto& registry = Korvane::TypeRegistry::Instance();
    // The seven save modules, in the facade's order; a module's key in the save is its name after the last dot or "+".
    registry.Register<Meta::PlayerData::DataInfo, GameData::Module>("KMatchThree.Meta.PlayerData+DataInfo");
    registry.Register<Korvane::Store::Inventory, GameData::Module>("Korvane.Store.Inventory");
    registry.Register<Meta::LevelProgressModule, GameData::Module>("KMatchThree.Meta.LevelProgressModule");
    registry.Register<Korvane::Features::LifeSystemData, GameData::Module>("Korvane.Features.LifeSystemData");
    registry.Register<Korvane::Store::StoreData, GameData::Module>("Korvane.Store.StoreData");
    registry.Register<Korvane::Store::UserData, GameData::Module>("Korvane.Store.UserData");
    registry.Register<Korvane::Store::PassData, GameData::Module>("Korvane.Store.PassData");
    registry.Register<Meta::LevelProgressModule::Level, ISerializable>("KMatchThree.Meta.LevelProgressModule+Level");
    registry.Register<Korvane::Store::StoreData::Keychain, ISerializable>("Korvane.Store.StoreData+Keychain");

    Korvane::Utilities::OnLaunchAttribute::Register(-899, "KMatchThree.Meta.PlayerData", "OnLaunch", [] {
        Meta::PlayerData::OnLaunch();
        return std::optional<Korvane::Enumerator>{};
    });
    LevelManager::InstallSpaceHooks();
    RegisterLaunchGlueTypes();
}

} // namespace KMatchThree
