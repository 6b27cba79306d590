#pragma once

#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/stores/StorageElementFlags.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Store {

/// An entry of the "Store" catalogue: a currency, a good shown in store lists, a heading or a pack.
class StoreItem : public Serialization::ISerializableID, public Serialization::IStorageElementExtraData {
public:
    /// The catalogue "Store" (read-only content folder, encrypted), loaded at first use.
    static Serialization::Storage<StoreItem>& storage();
    /// Forgets the catalogue, so the next use reads it again (for tests).
    static void ResetStorage();
    /// Launch step: calls Initialize on every entry once per process.
    static void InitializeOnLoad();
    /// Every localization key the catalogue's entries list.
    static std::vector<std::string> GetKeys();

    std::string ID() const override { return id; }
    void ID(std::string value) override { id = std::move(value); }
    Serialization::StorageElementFlags storageElementFlags() const override { return flags; }
    void storageElementFlags(Serialization::StorageElementFlags value) override { flags = value; }
    /// Run once at launch; nothing by default.
    virtual void Initialize() {}
    /// The localization keys of the entry; none by default.
    virtual std::vector<std::string> GetLocalizationKeys() const { return {}; }

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

protected:
    std::string id;
    Serialization::StorageElementFlags flags = Serialization::StorageElementFlags::None;
};

/// A countable item of the inventory, counted under its ID.
class InventoryItem : public StoreItem {};

/// A currency of the inventory.
class Currency final : public InventoryItem {
public:
    /// Shown after a price.
    std::string symbol;

    /// Registers, for every currency of the catalogue, its count and its symbol as named global values.
    static void AddReferences();

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// Told once a purchase has gone through (the pack is redeemed); a press that buys nothing never tells it.
using Purchased = std::function<void()>;

/// What a store row's buy button shows and does; no action leaves it without effect.
struct BuyButton {
    /// The text on the button (or on the no-action text).
    std::string label;
    /// What a press does; none when there is nothing to do.
    std::function<void()> action;
};

/// An entry shown as a row of a store list.
class StoreGood : public StoreItem {
public:
    /// The sprite asset of the row's icon; empty shows none.
    std::string iconName;
    /// The store lists that pick this good.
    std::string group;
    /// Sort key within a list.
    std::int32_t order = 0;
    /// The row template.
    std::string bodyName;
    /// Available without an access key.
    bool alwaysAccess = false;

    /// "Store/{ID}/title".
    std::string LocalizatedNameKey() const;
    /// "Store/{ID}/details".
    std::string LocalizatedDetailsKey() const;
    /// The title in the current language (the key when missing).
    std::string LocalizatedName() const;
    /// The details in the current language (the key when missing).
    std::string LocalizatedDetails() const;
    /// The row's details text.
    virtual std::string GetDetails() const { return LocalizatedDetails(); }
    /// Whether the good is always available or its ID is a held access key.
    bool HasAccess() const;
    /// The button of a good the player has no access to: it opens the packs that grant the key.
    BuyButton SetupLockButton() const;
    /// Opens the page listing the packs that unlock a key; installed by the screens, none does nothing.
    static std::function<void(const std::string& unlockKey)>& showUnlockOffer();

    std::vector<std::string> GetLocalizationKeys() const override;
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// A heading row of a store list.
class StoreTopic final : public StoreGood {};

/// One grant of a pack.
class StorePackItem : public Serialization::ISerializable {
public:
    /// Whether the grant is already fully in effect.
    virtual bool Has() const = 0;
    /// Grants it; a UI refresh follows when asked.
    virtual void Redeem(bool bUIRefesh) = 0;
    void Serialize(Serialization::Writer&) const override {}
    void Deserialize(const Serialization::Reader&) override {}
};

/// A count of an inventory item.
class StorePackItemCount final : public StorePackItem {
public:
    /// The inventory item granted.
    std::string itemID;
    /// How many; 0 or less grants nothing.
    std::int32_t count = 100;

    /// Never: countable grants never make a pack owned.
    bool Has() const override { return false; }
    void Redeem(bool bUIRefesh) override;
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// The unit of every reward: access keys to store and items to grant.
class StorePack : public StoreGood {
public:
    /// The access keys the pack grants.
    std::vector<std::string> unlocks;
    /// The grants, redeemed in list order.
    std::vector<std::shared_ptr<StorePackItem>> items;
    /// A fraction shown as a percentage; 0 shows none.
    float savings = 0;
    /// Sort key among the packs offered for one access key.
    std::int32_t offerOrder = 0;

    /// Stores the pack's keys as the chain of its ID, grants its items, marks the player data and refreshes the UI.
    void Redeem();
    /// Whether every unlock is held and every item is in effect (a pack of neither counts as owned).
    virtual bool IsOwned() const;
    /// The keys the pack grants.
    const std::vector<std::string>& GetAccessKeys() const { return unlocks; }
    /// The row's button: "Store/own" without action when owned, else the pack's own buy button, whose press tells
    /// purchased (when given) once the pack is bought.
    BuyButton SetupButton(Purchased purchased = {});
    /// The buy button of a pack that is not owned.
    virtual BuyButton SetupBuyButton(Purchased purchased) = 0;
    /// What a press on the buy button does; purchased (when given) is told once the pack is bought, which may be
    /// later (after an accept page or an advert) or never.
    virtual void OnClick(Purchased purchased) = 0;
    /// A press on the buy button that nobody waits on.
    void OnClick() { OnClick(Purchased{}); }
    /// The nearest whole percentage of the savings, halves to even.
    std::int32_t SavingsPercent() const;
    /// The savings text, or none when the pack has no savings.
    std::string SavingsText() const;

    std::vector<std::string> GetLocalizationKeys() const override;
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// A pack bought with a currency.
class StorePackCurrency final : public StorePack {
public:
    /// The currency paid.
    std::string currencyID;
    /// The price; 0 or less makes the pack free.
    std::int32_t currencyCount = 0;

    /// Whether the inventory holds the price.
    bool IsEnough() const;
    /// The price and the currency's symbol; empty without such a currency.
    std::string BuildPrice() const;
    /// Spends the price and redeems the pack; reports false, changes nothing and tells the player when the coins
    /// do not suffice.
    bool Purchase();
    /// Opens the conflict page when a key is already held (nothing is redeemed until the player accepts), else buys.
    void OnClick(Purchased purchased) override;
    using StorePack::OnClick;
    /// A free pack is taken with "Store/take"; once every key it unlocks is held it shows "Store/own" and does nothing.
    BuyButton SetupBuyButton(Purchased purchased) override;
    /// Shows the conflict page with its text, button label and accept action; installed by the screens.
    static std::function<void(const std::string& text, const std::string& ok, std::function<void()> accept)>&
    showConflict();
    /// Tells the player that the coins do not suffice; installed by the layer that shows toasts.
    static std::function<void()>& showNotEnough();

    std::vector<std::string> GetLocalizationKeys() const override;
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// A pack paid with one watched rewarded advert.
class StorePackRewardedVideo final : public StorePack {
public:
    /// Whether a rewarded advert is ready; none answers no.
    static std::function<bool()>& isRewardedReady();
    /// Shows a rewarded advert and runs the action on success; none shows nothing.
    static std::function<void(std::function<void()> onSuccess)>& showRewardAds();
    /// Records the pack's counted items as the reward log and sends it; none sends nothing.
    static std::function<void(const std::vector<std::pair<std::string, std::int32_t>>& items)>& sendRewardLog();
    /// "Store/watchAds".
    static std::vector<std::string> GetKeys();

    /// The advert pack is next allowed tomorrow 00:00 local; the reward log goes out and the pack is redeemed.
    void OnSuccess();
    /// Sends the counted items of the pack as the reward log.
    void SendRewardLog() const;
    bool IsOwned() const override;
    BuyButton SetupBuyButton(Purchased purchased) override;
    /// Shows a rewarded advert when one is ready; purchased is told after the advert's reward.
    void OnClick(Purchased purchased) override;
    using StorePack::OnClick;
};

} // namespace Korvane::Store

namespace Korvane::Features {

/// Fills the lives to the maximum.
class RefuelLivesStorePackItem final : public Store::StorePackItem {
public:
    /// The lives are full, or there is no lives system.
    bool Has() const override;
    void Redeem(bool bUIRefesh) override;
};

} // namespace Korvane::Features
