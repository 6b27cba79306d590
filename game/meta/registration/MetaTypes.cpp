/*
 * Connects the meta game's classes to the framework at start-up. RegisterMetaTypes is the entry:
 * it registers the save modules, adds the player data's launch step, installs the hooks of levels,
 * lives and boosters, and then calls the registration of catalogue, shop and map types. Each
 * registration ties a C++ type and its base to a text name. Most of the lambdas are only stored
 * here and look up their service when they are called, so that service need not exist yet.
 */
#include "game/meta/registration/MetaTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/ISerializable.h"
#include "framework/ui/labels/ReferenceValues.h"
#include "game/gameplay/boosters/BoosterServicesLink.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/launch/LaunchGlueTypes.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/lives/LevelLives.h"
#include "game/meta/lives/LifeBarView.h"
#include "game/meta/lives/LifePopups.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/lives/LifeSystemData.h"
#include "game/meta/map/MapTypes.h"
#include "game/meta/offers/Offer.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/meta/shop/ShopTypes.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"

#include <optional>

namespace KMatchThree {

namespace {

// The "Store", "Offers" and "Integrations" catalogues, their launch steps and the named values they provide.
void RegisterCatalogueTypes() {
    using namespace Korvane::Store;
    using Korvane::Serialization::ISerializable;
    using Korvane::Serialization::ISerializableID;
    using Korvane::Serialization::Storage;
    auto& registry = Korvane::TypeRegistry::Instance();
    // The second type is the base under which the first is registered. In this block a base stands
    // before the types derived from it, as StoreItem, InventoryItem and Currency do; keeping that
    // order makes the tree readable from top to bottom.
    registry.Register<StoreItem, ISerializableID>("Korvane.Store.StoreItem");
    registry.Register<InventoryItem, StoreItem>("Korvane.Store.InventoryItem");
    registry.Register<Currency, InventoryItem>("Korvane.Store.Currency");
    registry.Register<StoreGood, StoreItem>("Korvane.Store.StoreGood");
    registry.Register<StoreTopic, StoreGood>("Korvane.Store.StoreTopic");
    registry.Register<StorePack, StoreGood>("Korvane.Store.StorePack");
    registry.Register<StorePackCurrency, StorePack>("Korvane.Store.StorePackCurrency");
    registry.Register<StorePackRewardedVideo, StorePack>("Korvane.Store.StorePackRewardedVideo");
    // Pack contents form a tree of their own: StorePackItem is registered under ISerializable, not
    // under StoreItem, so an entry of a pack is not itself a catalogue item.
    registry.Register<StorePackItem, ISerializable>("Korvane.Store.StorePackItem");
    registry.Register<StorePackItemCount, StorePackItem>("Korvane.Store.StorePackItemCount");
    // The lives refill belongs to another namespace but derives from StorePackItem, so it can
    // stand wherever a pack entry is expected.
    registry.Register<Korvane::Features::RefuelLivesStorePackItem, StorePackItem>(
        "Korvane.Features.RefuelLivesStorePackItem");
    // The text name of a storage spells out its element type in full, so it has to change together
    // with the name of that element.
    registry.Register<Storage<StoreItem>, Storage<>>("Korvane.Serialization.Storage<Korvane.Store.StoreItem>");

    using namespace Korvane::Offers;
    registry.Register<Offer, ISerializableID>("Korvane.Offers.Offer");
    registry.Register<UXOffer, Offer>("Korvane.Offers.UXOffer");
    registry.Register<UXOfferComposedPage, UXOffer>("Korvane.Offers.UXOfferComposedPage");
    // Both store pack offers derive from offer types but carry names under "Korvane.Store". The
    // text is what identifies a type, so it should not be adjusted to match the block it stands
    // in.
    registry.Register<StorePackOffer, UXOffer>("Korvane.Store.StorePackOffer");
    registry.Register<StorePackPageOffer, StorePackOffer>("Korvane.Store.StorePackPageOffer");
    registry.Register<Storage<Offer>, Storage<>>("Korvane.Serialization.Storage<Korvane.Offers.Offer>");

    using Korvane::Features::LifeSystem;
    registry.Register<LifeSystem, Korvane::Integrations::Integration>("Korvane.Features.LifeSystem");

    using Korvane::Utilities::OnLaunchAttribute;
    // The empty optional tells the launcher that there is no routine to run on; the step's work is
    // done within the call. The player data's launch step does the same.
    OnLaunchAttribute::Register(0, "Korvane.Store.StoreItem", "InitializeOnLoad", [] {
        StoreItem::InitializeOnLoad();
        return std::optional<Korvane::Enumerator>{};
    });
    using Korvane::UI::ReferenceValues;
    ReferenceValues::RegisterLoader([] { Currency::AddReferences(); });
    ReferenceValues::RegisterLoader([] {
        // The loaders run before the integrations start, so the catalogue decides whether lives exist.
        if (!LifeSystem::FromCatalogue()) return;
        // The life system is fetched at each reading instead of being captured, since it may not
        // have started when the value is added. Until it exists both values read 0.
        ReferenceValues::Add<std::int32_t>("Lives", [] {
            const auto lives = LifeSystem::Get();
            return lives ? lives->Count() : 0;
        });
        ReferenceValues::Add<std::int32_t>("LiveSlots", [] {
            const auto lives = LifeSystem::Get();
            return lives ? lives->lifeCount : 0;
        });
    });
}

// The boosters below the meta game spend and count through the player's inventory.
void InstallBoosterInventory() {
    using Meta::PlayerData;
    // The functions are matched by position: count, spend, earn, mark as changed. Spend and earn
    // have the same signature, so swapping them would still compile and turn costs into gains. The
    // inventory is looked up on each call; while there is none, the count is 0 and spending or
    // earning does nothing.
    Core::BoosterServicesLink::InstallInventory({
        [](std::string_view id) {
            const auto held = PlayerData::inventory();
            return held ? held->GetItemCount(id) : 0;
        },
        [](std::string_view id, std::int32_t count) {
            if (const auto held = PlayerData::inventory()) held->SpendItems(id, count);
        },
        [](std::string_view id, std::int32_t count) {
            if (const auto held = PlayerData::inventory()) held->EarnItems(id, count);
        },
        [] { PlayerData::SetDirty(); },
    });
}

} // namespace

void RegisterMetaTypes() {
    using Korvane::Serialization::GameData;
    using Korvane::Serialization::ISerializable;
    auto& registry = Korvane::TypeRegistry::Instance();
    // The seven save modules, in the facade's order; a module's key in the save is its name after the last dot or "+".
    registry.Register<Meta::PlayerData::DataInfo, GameData::Module>("KMatchThree.Meta.PlayerData+DataInfo");
    // The text name decides the save key: "Korvane.Store.Inventory" is stored under "Inventory".
    // Renaming its last part would separate the module from its data in existing saves.
    registry.Register<Korvane::Store::Inventory, GameData::Module>("Korvane.Store.Inventory");
    registry.Register<Meta::LevelProgressModule, GameData::Module>("KMatchThree.Meta.LevelProgressModule");
    registry.Register<Korvane::Features::LifeSystemData, GameData::Module>("Korvane.Features.LifeSystemData");
    registry.Register<Korvane::Store::StoreData, GameData::Module>("Korvane.Store.StoreData");
    registry.Register<Korvane::Store::UserData, GameData::Module>("Korvane.Store.UserData");
    registry.Register<Korvane::Store::PassData, GameData::Module>("Korvane.Store.PassData");
    // Level and Keychain are parts nested in a module, not modules, so they are registered as
    // plain serializable types and get no save key of their own.
    registry.Register<Meta::LevelProgressModule::Level, ISerializable>("KMatchThree.Meta.LevelProgressModule+Level");
    registry.Register<Korvane::Store::StoreData::Keychain, ISerializable>("Korvane.Store.StoreData+Keychain");

    Korvane::Utilities::OnLaunchAttribute::Register(-899, "KMatchThree.Meta.PlayerData", "OnLaunch", [] {
        Meta::PlayerData::OnLaunch();
        return std::optional<Korvane::Enumerator>{};
    });
    LevelManager::InstallSpaceHooks();
    Korvane::Features::LoseLifePopup::InstallWarning();
    Korvane::Features::LevelLives::Install();
    // The registered name differs from the class name LifeBarView, so a search for one does not
    // find the other; keep the text when renaming the class.
    registry.Register<Korvane::Features::LifeBarView, Korvane::Behaviour>("Korvane.Features.LifeSystemBar");
    InstallBoosterInventory();
    RegisterLaunchGlueTypes();
    RegisterCatalogueTypes();
    RegisterShopTypes();
    RegisterMapTypes();
}

} // namespace KMatchThree
