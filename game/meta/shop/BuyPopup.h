#pragma once

#include "framework/ui/popups/PopupPage.h"
#include "game/gameplay/boosters/BoosterScreens.h"
#include "game/meta/shop/ShopParts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Korvane::Store {
class StorePackCurrency;
}

/// The popup that sells one booster for coins from inside the level flow: the coin pack whose ID is
/// the booster's, its price and count, and a Buy button that spends the coins and grants the pack.
class BuyPopup : public Korvane::PopupPages::PopupPage, public KMatchThree::Core::IBoosterBuyPopup {
public:
    /// The popup's ID.
    static constexpr const char* popupID = "BuyBoosterPopup";
    /// The booster on sale: its item ID and the sprite of its icon (empty keeps the icon shown).
    struct Booster {
        std::string ID;
        std::string iconName;
    };

    /// The icon image.
    Korvane::Store::ShopPart icon;
    /// Label formats whose "value" is the title and the description.
    Korvane::Store::ShopPart labelTitle, labelDesc;
    /// Texts of the count bought ("x3") and of the price.
    Korvane::Store::ShopPart labelCount, labelPrice;
    /// The Buy button, disabled while there is nothing to sell.
    Korvane::Store::ShopPart buyButton;
    /// The close button.
    Korvane::Store::ShopPart closeButton;
    /// The card showing the pack, hidden while there is nothing to sell.
    Korvane::Store::ShopPart goCard;

    /// The currency paid and the price; empty and 0 without a pack.
    std::string currencyID;
    std::int32_t currencyCount = 0;
    /// How many of the booster the pack grants.
    std::int32_t itemCount = 0;
    /// The pack on sale; none when the catalogue has no coin pack of the booster's ID.
    std::shared_ptr<Korvane::Store::StorePackCurrency> shopPack;
    /// Told whether the booster was bought; run only after a purchase.
    std::function<void(bool)> onBuyReturn;

    /// Opens the registered popup on the booster; false when the scene has no such popup.
    static bool Open(const Booster& booster, const std::string& title, const std::string& description,
                     std::function<void(bool)> onReturn);
    /// Prepares the popup for a booster; without a matching coin pack nothing can be bought.
    void SetBooster(const Booster& booster, const std::string& title, const std::string& description,
                    std::function<void(bool)> onReturn);
    /// The boosters' way in: a held-none booster in the level or on the entry panel opens this popup.
    void SetBooster(const std::shared_ptr<KMatchThree::Core::Booster>& booster, const std::string& title,
                    const std::string& description, std::function<void(bool)> onReturn) override;
    /// Buys the pack, or opens the store page when the coins do not suffice (the popup stays open).
    void OnClickBuy();
    /// Whether the player holds the price.
    bool IsEnough() const;
    /// Grants the pack's keys and items with one UI refresh.
    void Redeem();
    /// Closes the popup without buying.
    void OnClickClose() { Close(); }

    /// Reads the parts' paths besides the popup's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Registers the popup and wires its Buy and close buttons.
    void OnInitialize() override;

private:
    void SetText(const Korvane::Store::ShopPart& part, const std::string& text) const;
    void SetValue(const Korvane::Store::ShopPart& part, const std::string& text) const;
    void ShowForSale(bool forSale) const;
};
