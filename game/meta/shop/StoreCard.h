#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "game/meta/shop/ShopParts.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Store {
class StorePack;
}

/// A pack card of the store page: the pack's icon, slot by slot its coins (slot 0) and boosters, and its
/// buy button (the row body on the card) as the pack sets it up: a price, a free take or an advert.
class StoreCard : public Korvane::Behaviour {
public:
    /// The access key prefix that marks a pack as sold out.
    static constexpr const char* soldOutPrefix = "soldout_";
    /// The sprite of the coin slot.
    static constexpr const char* coinSprite = "ui/coin";

    /// The ID of the catalogue pack the card shows.
    std::string storeID;
    /// The pack's icon.
    Korvane::Store::ShopPart img_icon;
    /// The item slots' images and count texts; slot 0 is the coin slot.
    std::vector<Korvane::Store::ShopPart> itemIcons, labelItemCounts;
    /// The pack, looked up once.
    std::shared_ptr<Korvane::Store::StorePack> shopPack;

    /// Looks the pack up and fills the slots the first time; sets the buy button up every time, since the
    /// coins held decide whether a price buys.
    void SetInfo();
    /// Whether the store data holds the pack's sold-out key.
    bool IsSoldOut() const;

    /// Reads "storeID", "img_icon", "itemIcons" and "labelItemCounts" (lists of paths).
    void SetFields(const Engine::FieldValues& fields) override;

private:
    void FillSlots();
    void SetupBuyButton();
    void FillSlot(std::size_t slot, const std::string& sprite, const std::string& count) const;
};
