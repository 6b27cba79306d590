/*
 * Draws one pack card of the store page. The first SetInfo that finds the pack named by storeID
 * fills the icon and item slots; later calls reuse the pack and only set the button up again.
 * Slots pair itemIcons and labelItemCounts by index, so both lists need the same order in the
 * template.
 */
#include "game/meta/shop/StoreCard.h"

#include "engine/platform/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/text/Label.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/shop/StoreConditions.h"
#include "game/meta/shop/StoreGoodButton.h"
#include "game/meta/store/StoreData.h"

using Korvane::Store::ShopPart;

namespace {

std::vector<ShopPart> ReadParts(const Engine::FieldValues& fields, std::string_view key) {
    std::vector<ShopPart> parts;
    for (const auto& path : fields.List(key)) {
        parts.emplace_back();
        parts.back().SetPath(path);
    }
    return parts;
}

// An icon's parent holds the whole slot, so showing the parent brings back what FillSlots hid.
void ShowParent(const std::shared_ptr<Engine::GameObject>& object) {
    if (!object) return;
    if (const auto parent = object->transform()->parent())
        if (const auto parentObject = parent->gameObject()) parentObject->SetActive(true);
}

} // namespace

void StoreCard::SetInfo() {
    if (!shopPack) {
        shopPack = Korvane::Store::StoreItem::storage().GetItemByID<Korvane::Store::StorePack>(storeID);
        // Nothing is stored on failure, so the next redraw looks the pack up and logs again.
        if (!shopPack) {
            Engine::Debug::LogError("The store card names the pack " + storeID + ", which the catalogue lacks");
            return;
        }
        FillSlots();
    }
    SetupBuyButton();
}

void StoreCard::SetupBuyButton() {
    // Asked of the pack on every redraw rather than once, so the button can follow changes in the
    // player's state.
    if (const auto body = gameObject()->GetComponent<Korvane::Store::StoreGoodButton>())
        body->SetAction(shopPack->SetupButton());
}

void StoreCard::FillSlots() {
    const auto* self = gameObject().get();
    if (!shopPack->iconName.empty())
        if (const auto image = img_icon.Get<Engine::UI::Image>(self))
            if (const auto sprite = Engine::UI::SpriteSheet::FindSprite(shopPack->iconName)) image->SetSprite(sprite);
    // Every slot is hidden first and FillSlot shows those it fills, so a pack with fewer items
    // than the card has slots leaves no empty ones on show.
    for (const auto& part : itemIcons)
        if (const auto object = part.Object(self))
            if (const auto parent = object->transform()->parent())
                if (const auto parentObject = parent->gameObject()) parentObject->SetActive(false);
    // Slot 0 is kept for coins, wherever they stand in the pack. With three icons, a pack of
    // booster A x2, 500 "Coin" and booster B x1 gives "500" in slot 0, "x2" in slot 1 and "x1" in
    // slot 2; a third booster would not be drawn.
    std::size_t nextBooster = 1;
    for (const auto& item : shopPack->items) {
        const auto count = std::dynamic_pointer_cast<Korvane::Store::StorePackItemCount>(item);
        if (!count) continue;
        if (count->itemID == "Coin") {
            FillSlot(0, coinSprite, std::to_string(count->count));
            continue;
        }
        const std::string icon = Korvane::Store::StoreConditions::BoosterIcon(count->itemID);
        // An item without a booster icon takes no slot, so the next booster moves up. It is still
        // part of what the pack grants.
        if (icon.empty() || nextBooster >= itemIcons.size()) continue;
        FillSlot(nextBooster++, icon, "x" + std::to_string(count->count));
    }
}

bool StoreCard::IsSoldOut() const {
    const auto store = KMatchThree::Meta::PlayerData::store();
    // Sold out is a key in the player's store data, made of the prefix and this card's storeID.
    // Without store data the card counts as available.
    return store && store->HasAccess(soldOutPrefix + storeID);
}

void StoreCard::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    if (const std::string* id = fields.Find("storeID")) storeID = *id;
    img_icon.Read(fields, "img_icon");
    // An absent or empty list keeps the parts already set, for example by code.
    if (const auto icons = ReadParts(fields, "itemIcons"); !icons.empty()) itemIcons = icons;
    if (const auto counts = ReadParts(fields, "labelItemCounts"); !counts.empty()) labelItemCounts = counts;
}

void StoreCard::FillSlot(std::size_t slot, const std::string& sprite, const std::string& count) const {
    const auto* self = gameObject().get();
    // Icon and label are bounded separately, so a card with fewer labels than icons still shows
    // the icon.
    if (slot < itemIcons.size()) {
        const auto object = itemIcons[slot].Object(self);
        if (const auto image = object ? object->GetComponent<Engine::UI::Image>() : nullptr)
            if (const auto found = Engine::UI::SpriteSheet::FindSprite(sprite)) image->SetSprite(found);
        ShowParent(object);
    }
    if (slot < labelItemCounts.size())
        if (const auto label = labelItemCounts[slot].Get<Engine::UI::Label>(self)) label->SetText(count);
}
