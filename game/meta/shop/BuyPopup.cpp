/*
 * Keeps one sale at a time in the popup's members. SetBooster looks up the pack, copies its price
 * and count into those members and draws the labels. OnClickBuy later works from the same members:
 * it compares the price with the inventory, spends, grants through Redeem, closes and reports
 * back. Since the popup object is reused from one booster to the next, each SetBooster has to
 * replace the whole sale before the popup is shown.
 */
#include "game/meta/shop/BuyPopup.h"

#include "engine/platform/Debug.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/text/Label.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/gameplay/boosters/Booster.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/shop/CoinInfo.h"
#include "game/meta/shop/ShopGrant.h"
#include "game/meta/store/Inventory.h"

using Korvane::Store::StorePackCurrency;
using Korvane::Store::StorePackItemCount;

bool BuyPopup::Open(const Booster& booster, const std::string& title, const std::string& description,
                    std::function<void(bool)> onReturn) {
    // The cast gives null both when no popup has this ID and when the one found is of another
    // class; either way onReturn is dropped without being run.
    const auto popup = std::dynamic_pointer_cast<BuyPopup>(PopupPage::ByID(popupID));
    if (!popup) {
        Engine::Debug::LogWarning("There is no booster popup to sell " + booster.ID + " in");
        return false;
    }
    // Filled before it is shown, so that the popup does not appear with the previous booster's
    // title and price.
    popup->SetBooster(booster, title, description, std::move(onReturn));
    popup->Show();
    return true;
}

void BuyPopup::SetBooster(const std::shared_ptr<KMatchThree::Core::Booster>& booster, const std::string& title,
                          const std::string& description, std::function<void(bool)> onReturn) {
    if (!booster) return;
    SetBooster(Booster{booster->ID(), booster->iconName}, title, description, std::move(onReturn));
}

void BuyPopup::SetBooster(const Booster& booster, const std::string& title, const std::string& description,
                          std::function<void(bool)> onReturn) {
    // Cleared first because the lookup below may find nothing, and OnClickBuy takes a null
    // shopPack as nothing to sell.
    shopPack.reset();
    currencyID.clear();
    currencyCount = 0;
    itemCount = 0;
    onBuyReturn = std::move(onReturn);
    if (!booster.iconName.empty())
        if (const auto sprite = Engine::UI::SpriteSheet::FindSprite(booster.iconName))
            if (const auto image = icon.Get<Engine::UI::Image>(gameObject().get())) image->SetSprite(sprite);
    SetValue(labelTitle, title);
    SetValue(labelDesc, description);

    shopPack = Korvane::Store::StoreItem::storage().GetItemByID<StorePackCurrency>(booster.ID);
    if (shopPack) {
        currencyID = shopPack->currencyID;
        currencyCount = shopPack->currencyCount;
        // The count shown comes from the first counted item whose ID is the booster's. A pack of
        // 50 "Coin" and 3 of the booster shows "x3", though Redeem grants both.
        for (const auto& item : shopPack->items)
            if (const auto count = std::dynamic_pointer_cast<StorePackItemCount>(item);
                count && count->itemID == booster.ID) {
                itemCount = count->count;
                break;
            }
    } else {
        Engine::Debug::LogWarning("The store has no coin pack " + booster.ID + " to sell the booster with");
    }
    // Without a pack the previous booster's price and card must not stay on show, or a press would
    // look like it bought something.
    SetText(labelPrice, shopPack ? std::to_string(currencyCount) : std::string());
    SetText(labelCount, shopPack ? "x" + std::to_string(itemCount) : std::string());
    ShowForSale(shopPack != nullptr);
}

bool BuyPopup::IsEnough() const {
    // The price itself is enough: at a price of 100, 100 coins pass and 99 do not. A missing
    // inventory counts as not enough, which OnClickBuy relies on before it dereferences the
    // inventory.
    const auto inventory = KMatchThree::Meta::PlayerData::inventory();
    return inventory && inventory->GetItemCount(currencyID) >= currencyCount;
}

void BuyPopup::OnClickBuy() {
    if (!shopPack) return;
    if (!IsEnough()) {
        // The pack and onBuyReturn are kept, so a player who comes back with more coins can press
        // Buy again.
        Korvane::Coroutines::GlobalCoroutine::Run(CoinInfo::OpenStore());
        return;
    }
    // Spending comes before Redeem because Redeem ends in a UI refresh; in the other order the
    // coin counters would redraw with the coins not yet taken.
    KMatchThree::Meta::PlayerData::inventory()->SpendItems(currencyID, currencyCount);
    KMatchThree::Meta::PlayerData::SetDirty();
    Redeem();
    Close();
    // Runs from a local copy, so an action that calls SetBooster again, and so replaces
    // onBuyReturn, does not destroy the function being executed.
    if (const auto action = onBuyReturn) action(true);
}

void BuyPopup::Redeem() {
    if (shopPack) Korvane::Store::ShopGrant::RedeemDirectly(*shopPack);
}

void BuyPopup::SetFields(const Engine::FieldValues& fields) {
    PopupPage::SetFields(fields);
    icon.Read(fields, "icon");
    labelTitle.Read(fields, "labelTitle");
    labelDesc.Read(fields, "labelDesc");
    labelCount.Read(fields, "labelCount");
    labelPrice.Read(fields, "labelPrice");
    buyButton.Read(fields, "buyButton");
    goCard.Read(fields, "goCard");
    closeButton.Read(fields, "closeButton");
}

void BuyPopup::OnInitialize() {
    PopupPage::OnInitialize();
    // The buttons keep these actions, so they hold the popup weakly; a shared pointer here would
    // let its own buttons keep it alive. Locking holds it for the length of one press.
    const std::weak_ptr<BuyPopup> self = std::static_pointer_cast<BuyPopup>(shared_from_this());
    if (const auto button = buyButton.Get<Korvane::Button>(gameObject().get()))
        button->SetAction([self] {
            if (const auto popup = self.lock()) popup->OnClickBuy();
        });
    if (const auto button = closeButton.Get<Korvane::Button>(gameObject().get()))
        button->SetAction([self] {
            if (const auto popup = self.lock()) popup->OnClickClose();
        });
}

void BuyPopup::SetText(const Korvane::Store::ShopPart& part, const std::string& text) const {
    if (const auto label = part.Get<Engine::UI::Label>(gameObject().get())) label->SetText(text);
}

void BuyPopup::SetValue(const Korvane::Store::ShopPart& part, const std::string& text) const {
    if (const auto format = part.Get<Korvane::UI::LabelFormat>(gameObject().get())) format->Set("value", text);
}

void BuyPopup::ShowForSale(bool forSale) const {
    if (const auto button = buyButton.Get<Korvane::Button>(gameObject().get())) button->interactable(forSale);
    goCard.Show(gameObject().get(), forSale);
}
