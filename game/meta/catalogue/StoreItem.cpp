/*
 * Holds the entries of the store catalogue and carries out what buying a pack does. A row asks a
 * pack for its button through SetupButton; a press runs OnClick or a direct redeem, and each
 * successful path ends in StorePack::Redeem, which grants keys and items to the player data and
 * refreshes the UI. Pages, toasts and adverts are reached through static function slots that other
 * layers fill, so an empty slot has to be expected at each call. Button actions and advert
 * callbacks capture the pack by pointer, so the pack must outlive them.
 */
#include "game/meta/catalogue/StoreItem.h"

#include "framework/core/extensions/TextFormat.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/labels/ReferenceValues.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Store {
namespace {

using KMatchThree::Meta::PlayerData;
using Localizations::Localization;

// The one slot behind storage() and ResetStorage. A reference taken from storage() must not be
// kept across a reset, which drops this owner of the catalogue.
std::shared_ptr<Serialization::Storage<StoreItem>>& Catalogue() {
    static std::shared_ptr<Serialization::Storage<StoreItem>> storage;
    return storage;
}

std::string Text(std::string_view key) { return Localization::localized(key); }

void Tell(const Purchased& purchased) {
    // Calling an empty std::function throws, and callers may pass no callback.
    if (purchased) purchased();
}

} // namespace

Serialization::Storage<StoreItem>& StoreItem::storage() {
    auto& storage = Catalogue();
    if (!storage)
        storage = std::make_shared<Serialization::Storage<StoreItem>>(
            "Store", Serialization::TextCatalog::StreamingAssets, true);
    return *storage;
}

void StoreItem::ResetStorage() { Catalogue().reset(); }

void StoreItem::InitializeOnLoad() {
    if (!Utilities::OnceAccess::GetAccess("StoreItem")) return;
    for (const auto& item : storage().items()) item->Initialize();
}

std::vector<std::string> StoreItem::GetKeys() {
    std::vector<std::string> keys;
    for (const auto& item : storage().items())
        for (auto& key : item->GetLocalizationKeys()) keys.push_back(std::move(key));
    return keys;
}

void StoreItem::Serialize(Serialization::Writer& writer) const {
    writer.Write("ID", id);
    writer.Write("storageElementFlags", flags);
}

void StoreItem::Deserialize(const Serialization::Reader& reader) {
    // Both fields are reset first, so that nothing from an earlier read of the same object can
    // remain.
    id.clear();
    flags = Serialization::StorageElementFlags::None;
    reader.Read("ID", id);
    reader.Read("storageElementFlags", flags);
}

void Currency::AddReferences() {
    for (const auto& currency : StoreItem::storage().Items<Currency>()) {
        const std::string id = currency->ID();
        // The count is looked up in the inventory at each request, while the symbol below is
        // copied once at registration. A currency with the ID "gold" gets the names "gold" and
        // "gold_symbol".
        UI::ReferenceValues::Add<std::int32_t>(id, [id] { return PlayerData::inventory()->GetItemCount(id); });
        UI::ReferenceValues::Add<std::string>(id + "_symbol", [symbol = currency->symbol] { return symbol; });
    }
}

void Currency::Serialize(Serialization::Writer& writer) const {
    StoreItem::Serialize(writer);
    writer.Write("symbol", symbol);
}

void Currency::Deserialize(const Serialization::Reader& reader) {
    StoreItem::Deserialize(reader);
    reader.Read("symbol", symbol);
}

std::string StoreGood::LocalizatedNameKey() const { return "Store/" + id + "/title"; }

std::string StoreGood::LocalizatedDetailsKey() const { return "Store/" + id + "/details"; }

std::string StoreGood::LocalizatedName() const { return Text(LocalizatedNameKey()); }

std::string StoreGood::LocalizatedDetails() const { return Text(LocalizatedDetailsKey()); }

bool StoreGood::HasAccess() const { return alwaysAccess || PlayerData::store()->HasAccess(id); }

std::function<void(const std::string&)>& StoreGood::showUnlockOffer() {
    static std::function<void(const std::string&)> show;
    return show;
}

BuyButton StoreGood::SetupLockButton() const {
    // Captures a copy of the ID, so the button does not depend on this object's lifetime. The slot
    // is read at the press, so a page installed after the button was built still opens.
    return {Text("Pages/Store/locked"), [key = id] {
                if (const auto& show = showUnlockOffer()) show(key);
            }};
}

std::vector<std::string> StoreGood::GetLocalizationKeys() const {
    return {"Pages/Store/locked", LocalizatedNameKey(), LocalizatedDetailsKey()};
}

void StoreGood::Serialize(Serialization::Writer& writer) const {
    StoreItem::Serialize(writer);
    writer.Write("group", group);
    writer.Write("bodyName", bodyName);
    writer.Write("icon", iconName);
    writer.Write("order", order);
    writer.Write("alwaysAccess", alwaysAccess);
}

void StoreGood::Deserialize(const Serialization::Reader& reader) {
    StoreItem::Deserialize(reader);
    reader.Read("group", group);
    bodyName.clear();
    reader.Read("bodyName", bodyName);
    reader.Read("icon", iconName);
    reader.Read("order", order);
    reader.Read("alwaysAccess", alwaysAccess);
}

void StorePackItemCount::Redeem(bool bUIRefesh) {
    PlayerData::inventory()->EarnItems(itemID, count);
    // The refresh comes after the items are earned, so that views read the new count.
    if (bUIRefesh) UI::UIRefresh::Invoke();
    PlayerData::SetDirty();
}

void StorePackItemCount::Serialize(Serialization::Writer& writer) const {
    writer.Write("itemID", itemID);
    writer.Write("count", count);
}

void StorePackItemCount::Deserialize(const Serialization::Reader& reader) {
    reader.Read("itemID", itemID);
    reader.Read("count", count);
}

void StorePack::Redeem() {
    // The keys go in before the items, because each item is asked to refresh the UI and those
    // refreshes should already see the new access. The refresh at the end also covers a pack
    // without items.
    PlayerData::store()->AddKeychain(id, unlocks);
    for (const auto& item : items) item->Redeem(true);
    PlayerData::SetDirty();
    UI::UIRefresh::Invoke();
}

bool StorePack::IsOwned() const {
    const auto store = PlayerData::store();
    // all_of is true for an empty list, so a pack with keys only is judged by its keys alone. A
    // single StorePackItemCount makes the result false, since its Has is false even when all keys
    // are held.
    const bool keysHeld =
        std::all_of(unlocks.begin(), unlocks.end(), [&](const std::string& key) { return store->HasAccess(key); });
    const bool itemsHeld =
        std::all_of(items.begin(), items.end(), [](const std::shared_ptr<StorePackItem>& item) { return item->Has(); });
    return keysHeld && itemsHeld;
}

BuyButton StorePack::SetupButton(Purchased purchased) {
    // IsOwned is virtual, so an advert pack is judged by its own, wider rule here.
    if (IsOwned()) return {Text("Store/own"), {}};
    return SetupBuyButton(std::move(purchased));
}

std::int32_t StorePack::SavingsPercent() const {
    // The default rounding mode rounds halves to even, as the price texts always did.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(savings) * 100.0));
}

std::string StorePack::SavingsText() const {
    // Written as a negated comparison, so that a NaN is turned away along with 0 and negative
    // values.
    if (!(savings > 0)) return {};
    return Extensions::TextFormat::Format(Text("Store/savings"), SavingsPercent());
}

std::vector<std::string> StorePack::GetLocalizationKeys() const {
    auto keys = StoreGood::GetLocalizationKeys();
    keys.emplace_back("Store/own");
    keys.emplace_back("Store/savings");
    return keys;
}

void StorePack::Serialize(Serialization::Writer& writer) const {
    StoreGood::Serialize(writer);
    writer.Write("offerOrder", offerOrder);
    writer.Write("unlocks", unlocks);
    writer.Write("items", items);
    writer.Write("savings", savings);
}

void StorePack::Deserialize(const Serialization::Reader& reader) {
    StoreGood::Deserialize(reader);
    reader.Read("offerOrder", offerOrder);
    // A record without this entry leaves the current list as it is; one that has it replaces the
    // list, leaving out empty keys.
    if (reader.FindEntry("unlocks")) {
        unlocks.clear();
        for (const auto& key : reader.ReadCollection<std::string>("unlocks"))
            if (!key.empty()) unlocks.push_back(key);
    }
    // Null items are dropped here because Redeem and IsOwned call into each item without a check.
    if (reader.FindEntry("items")) {
        items.clear();
        for (const auto& item : reader.ReadCollection<std::shared_ptr<StorePackItem>>("items"))
            if (item) items.push_back(item);
    }
    reader.Read("savings", savings);
}

bool StorePackCurrency::IsEnough() const { return PlayerData::inventory()->GetItemCount(currencyID) >= currencyCount; }

std::string StorePackCurrency::BuildPrice() const {
    const auto currency = StoreItem::storage().GetItemByID<Currency>(currencyID);
    if (!currency) return {};
    return Extensions::TextFormat::Format("{0}{1}", currencyCount, currency->symbol);
}

bool StorePackCurrency::Purchase() {
    if (!IsEnough()) {
        // The coins can drop between the row being built and the press (or the conflict page's accept).
        if (const auto& show = showNotEnough()) show();
        return false;
    }
    // The price is taken before Redeem, so the refreshes that Redeem triggers already show the
    // lowered balance.
    PlayerData::inventory()->SpendItems(currencyID, currencyCount);
    PlayerData::SetDirty();
    Redeem();
    return true;
}

std::function<void(const std::string&, const std::string&, std::function<void()>)>& StorePackCurrency::showConflict() {
    static std::function<void(const std::string&, const std::string&, std::function<void()>)> show;
    return show;
}

std::function<void()>& StorePackCurrency::showNotEnough() {
    static std::function<void()> show;
    return show;
}

void StorePackCurrency::OnClick(Purchased purchased) {
    // Kept as one action because it runs either at once or later from the conflict page. Purchase
    // checks the balance again at that time, and purchased is told only when it succeeds.
    auto buy = [this, purchased = std::move(purchased)] {
        if (Purchase()) Tell(purchased);
    };
    const auto store = PlayerData::store();
    // One held key is enough for a conflict: if the pack unlocks A and B and the player holds A,
    // the page opens. A pack without unlocks never conflicts. With no page installed, a
    // conflicting press buys nothing.
    const bool conflict =
        std::any_of(unlocks.begin(), unlocks.end(), [&](const std::string& key) { return store->HasAccess(key); });
    if (!conflict) {
        buy();
        return;
    }
    // Redeeming again would replace the chain the player already holds, so the player decides first.
    if (const auto& show = showConflict())
        show(Text("Popups/PackConflict/text"), Text("Popups/PackConflict/ok"), std::move(buy));
}

BuyButton StorePackCurrency::SetupBuyButton(Purchased purchased) {
    if (currencyCount <= 0) {
        // A free pack's keys mark it taken; without that check its coins could be taken for ever.
        const auto store = PlayerData::store();
        // The test for an empty list is needed because all_of is true on one: a free pack without
        // unlocks would otherwise be labelled as owned.
        if (!unlocks.empty() &&
            std::all_of(unlocks.begin(), unlocks.end(), [&](const std::string& key) { return store->HasAccess(key); }))
            return {Text("Store/own"), {}};
        return {Text("Store/take"), [this, purchased = std::move(purchased)] {
                    Redeem();
                    Tell(purchased);
                }};
    }
    // The callback is passed on as a copy, so the action can be pressed more than once, for
    // example after the player has turned down the conflict page.
    if (IsEnough()) return {BuildPrice(), [this, purchased = std::move(purchased)] { OnClick(purchased); }};
    // Too few coins: the price still shows, but the button has no action.
    return {BuildPrice(), {}};
}

std::vector<std::string> StorePackCurrency::GetLocalizationKeys() const {
    auto keys = StorePack::GetLocalizationKeys();
    keys.emplace_back("Store/take");
    keys.emplace_back("Popups/PackConflict/text");
    keys.emplace_back("Popups/PackConflict/ok");
    keys.emplace_back("Store/notEnough");
    return keys;
}

void StorePackCurrency::Serialize(Serialization::Writer& writer) const {
    StorePack::Serialize(writer);
    writer.Write("currencyID", currencyID);
    writer.Write("currencyCount", currencyCount);
}

void StorePackCurrency::Deserialize(const Serialization::Reader& reader) {
    StorePack::Deserialize(reader);
    reader.Read("currencyID", currencyID);
    reader.Read("currencyCount", currencyCount);
}

std::function<bool()>& StorePackRewardedVideo::isRewardedReady() {
    static std::function<bool()> ready;
    return ready;
}

std::function<void(std::function<void()>)>& StorePackRewardedVideo::showRewardAds() {
    static std::function<void(std::function<void()>)> show;
    return show;
}

std::function<void(const std::vector<std::pair<std::string, std::int32_t>>&)>& StorePackRewardedVideo::sendRewardLog() {
    static std::function<void(const std::vector<std::pair<std::string, std::int32_t>>&)> send;
    return send;
}

std::vector<std::string> StorePackRewardedVideo::GetKeys() { return {"Store/watchAds"}; }

namespace {
// Without an installed slot no advert counts as ready, so the button has no action and a press
// does nothing.
bool RewardedReady() {
    const auto& ready = StorePackRewardedVideo::isRewardedReady();
    return ready && ready();
}
} // namespace

void StorePackRewardedVideo::OnSuccess() {
    // The date is recorded before Redeem, so that the refreshes and the dirty mark made there come
    // after it.
    PlayerData::store()->SetAdsDate(id);
    SendRewardLog();
    Redeem();
    UI::UIRefresh::Invoke();
}

void StorePackRewardedVideo::SendRewardLog() const {
    const auto& send = sendRewardLog();
    if (!send) return;
    // Only StorePackItemCount grants are listed; others, such as a refill of lives, are left out.
    // A pack with no counted grants still sends an empty list.
    std::vector<std::pair<std::string, std::int32_t>> counted;
    for (const auto& item : items)
        if (const auto* count = dynamic_cast<const StorePackItemCount*>(item.get()))
            counted.emplace_back(count->itemID, count->count);
    send(counted);
}

bool StorePackRewardedVideo::IsOwned() const {
    if (StorePack::IsOwned()) return true;
    const auto store = PlayerData::store();
    // Holding all keys is enough here, whatever the items say. A pack with one held key and 100
    // coins fails the base test, as counted items are never held, but passes this one. The check
    // for an empty list keeps a pack without keys from counting as owned through this rule.
    return !unlocks.empty() &&
           std::all_of(unlocks.begin(), unlocks.end(), [&](const std::string& key) { return store->HasAccess(key); });
}

BuyButton StorePackRewardedVideo::SetupBuyButton(Purchased purchased) {
    // The label is the same either way; only the action depends on an advert being ready when the
    // button is built.
    if (RewardedReady())
        return {Text("Store/watchAds"), [this, purchased = std::move(purchased)] { OnClick(purchased); }};
    return {Text("Store/watchAds"), {}};
}

void StorePackRewardedVideo::OnClick(Purchased purchased) {
    // Asked again at the press, as the advert may no longer be ready since the button was built.
    if (!RewardedReady()) return;
    if (const auto& show = showRewardAds())
        show([this, purchased = std::move(purchased)] {
            // The reward is granted first, so whoever is told by purchased finds the pack already
            // redeemed.
            OnSuccess();
            Tell(purchased);
        });
}

} // namespace Korvane::Store

namespace Korvane::Features {

bool RefuelLivesStorePackItem::Has() const {
    const auto lives = LifeSystem::Get();
    // Without a lives system the grant counts as in effect, so it does not keep a pack from being
    // owned. The comparison also accepts a count above the maximum.
    return !lives || lives->Count() >= lives->lifeCount;
}

void RefuelLivesStorePackItem::Redeem(bool bUIRefesh) {
    if (const auto lives = LifeSystem::Get()) lives->SetFull();
    // The refresh runs when asked for, even if there was no lives system to fill.
    if (bUIRefesh) UI::UIRefresh::Invoke();
}

} // namespace Korvane::Features
