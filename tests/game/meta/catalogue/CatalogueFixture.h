#pragma once

#include "tests/game/meta/MetaFixture.h"

#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/ui/labels/ReferenceValues.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/launch/Launcher.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/offers/Offer.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"

#include <memory>
#include <string>
#include <string_view>

/// The meta fixture with the catalogues read from encrypted files of the content folder, as the game ships them,
/// and every hook the screens install cleared.
class CatalogueFixture : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        Forget();
    }
    void TearDown() override {
        Forget();
        MetaFixture::TearDown();
    }
    static void Forget() {
        using namespace Korvane::Store;
        StoreItem::ResetStorage();
        Korvane::Offers::Offer::ResetStorage();
        Korvane::Offers::UXOffer::ordered().clear();
        Korvane::Features::LifeSystem::Reset();
        StorePackCurrency::showConflict() = {};
        StorePackRewardedVideo::isRewardedReady() = {};
        StorePackRewardedVideo::showRewardAds() = {};
        StorePackRewardedVideo::sendRewardLog() = {};
        Korvane::Localizations::Localization::content(nullptr);
        // A launch run by a test may finish its post-load step; the next test starts unlaunched.
        KMatchThree::Launcher::Reset();
    }
    /// Ships a catalogue of that name holding the item blocks, of the given element class.
    void ShipCatalogue(std::string_view name, std::string_view elementClass, std::string_view items) {
        const std::string text = std::string(" {\n\"type\":\"Korvane.Serialization.Storage<") +
                                 std::string(elementClass) + ">\",\n\"items\":{\n" + std::string(items) + "\n}\n}";
        WriteFile(content / "Data" / (std::string(name) + ".ks"),
                  Korvane::Utilities::CryptUtils::Encrypt(text, Korvane::Serialization::Storage<>::KEY()));
        Korvane::Store::StoreItem::ResetStorage();
        Korvane::Offers::Offer::ResetStorage();
    }
    void ShipStore(std::string_view items) { ShipCatalogue("Store", "Korvane.Store.StoreItem", items); }
    /// A language table holding one text.
    static void Translate(std::string key, std::string text) {
        auto table = Korvane::Localizations::Localization::content();
        if (!table) table = std::make_shared<Korvane::Localizations::LanguageContent>();
        table->Set(std::move(key), std::move(text));
        Korvane::Localizations::Localization::content(table);
    }
    template <class T = Korvane::Store::StorePack> static std::shared_ptr<T> Pack(std::string_view id) {
        return Korvane::Store::StoreItem::storage().GetItemByID<T>(id);
    }
    static std::int32_t Coins() { return KMatchThree::Meta::PlayerData::inventory()->GetItemCount("Coin"); }
    static std::shared_ptr<Korvane::Store::StoreData> Keys() { return KMatchThree::Meta::PlayerData::store(); }
};
