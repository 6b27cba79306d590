/*
 * Fills store rows with catalogue goods and builds the scrolling list that holds them. The list
 * turns each good of its group into an item; the item names the body prefab and, when given a
 * body, passes its good to the row's setup. The row writes its texts and icon, then asks a pack
 * for its button state and wires the click. Bodies are reused, so each setup has to overwrite or
 * clear what the former good left.
 */
#include "game/meta/shop/StoreGoodButton.h"

#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"
#include "game/meta/catalogue/StoreItem.h"

#include <algorithm>

namespace Korvane::Store {

void StoreGoodButton::Setup(StoreGood& good) {
    const auto* self = gameObject().get();
    SetText(title, good.LocalizatedName());
    SetText(details, good.GetDetails());
    if (const auto image = icon.Get<Engine::UI::Image>(self)) {
        // An empty or unfound sprite name disables the image, so a reused row does not go on
        // showing the former good's icon.
        const auto sprite = good.iconName.empty() ? nullptr : Engine::UI::SpriteSheet::FindSprite(good.iconName);
        image->SetSprite(sprite);
        image->SetEnabled(sprite != nullptr);
    }
    // Goods that are not packs stop here: their button, cost and savings parts stay as they are.
    auto* pack = dynamic_cast<StorePack*>(&good);
    if (!pack) return;
    // Only a purchase that went through runs the row's follow-up: a press with too few coins, or one that opens the
    // conflict page and is never accepted, leaves an offer page open.
    const std::weak_ptr<StoreGoodButton> row = std::static_pointer_cast<StoreGoodButton>(shared_from_this());
    // The row is held weakly, since a strong reference would let the button's action keep its own
    // row alive. afterBuy is looked up when the purchase completes, not now, so it may be assigned
    // after Setup, as the offer page does.
    SetAction(pack->SetupButton([row] {
        if (const auto held = row.lock(); held && held->afterBuy) held->afterBuy();
    }));
    const std::string badge = pack->SavingsText();
    savings.Show(self, pack->savings > 0);
    if (const auto object = savings.Object(self))
        if (const auto label = object->GetComponentInChildren<Engine::UI::Label>(true)) label->SetText(badge);
}

void StoreGoodButton::SetAction(const BuyButton& button) {
    const auto* self = gameObject().get();
    const auto framework = buy.Get<Button>(self);
    // With a noAction part the two objects swap places; without one the buy object stays visible
    // and its cost text carries the label.
    const bool hasNoAction = noAction.Object(self) != nullptr;
    if (button.action) {
        buy.Show(self, true);
        noAction.Show(self, false);
        SetText(cost, button.label);
        if (framework) framework->SetAction(button.action);
        return;
    }
    // The former good's click handler has to go, or a reused row would still buy that good.
    if (framework) framework->onClick.Clear();
    if (hasNoAction) {
        buy.Show(self, false);
        noAction.Show(self, true);
        SetText(noAction, button.label);
    } else {
        SetText(cost, button.label);
    }
}

// Setup reaches the savings badge for packs only, so a badge left visible here would show up on a
// good that is no pack.
void StoreGoodButton::Rollout() {
    VirtualizedScrollItemBody::Rollout();
    savings.Show(gameObject().get(), false);
}

void StoreGoodButton::SetFields(const Engine::FieldValues& fields) {
    VirtualizedScrollItemBody::SetFields(fields);
    icon.Read(fields, "icon");
    title.Read(fields, "title");
    details.Read(fields, "details");
    cost.Read(fields, "cost");
    buy.Read(fields, "buy");
    noAction.Read(fields, "noAction");
    savings.Read(fields, "savings");
}

void StoreGoodButton::SetText(const ShopPart& part, const std::string& text) const {
    if (const auto label = part.Get<Engine::UI::Label>(gameObject().get())) label->SetText(text);
}

void StoreItemComposed::SetFields(const Engine::FieldValues& fields) {
    ComposedElement::SetFields(fields);
    ReadPath(fields, "button", button);
}

void StoreGoodListItem::SetupBody(const std::shared_ptr<UI::VirtualizedScrollItemBody>& body) {
    if (const auto row = std::dynamic_pointer_cast<StoreGoodButton>(body); row && good) row->Setup(*good);
}

// The scroll asks for this name to choose the row's prefab, so each good decides its own layout
// through bodyName.
std::string StoreGoodListItem::GetBodyPrefabName() const { return good ? good->bodyName : std::string(); }

std::vector<std::shared_ptr<StoreGood>> StoreList::Goods(const std::string& group) {
    std::vector<std::shared_ptr<StoreGood>> goods;
    for (auto& good : StoreItem::storage().Items<StoreGood>())
        if (group.empty() || good->group == group) goods.push_back(std::move(good));
    // The sort is stable to keep catalogue order among equals: orders 2, 1a, 1b become 1a, 1b, 2.
    std::stable_sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    return goods;
}

void StoreList::SetFields(const Engine::FieldValues& fields) {
    VirtualizedScroll::SetFields(fields);
    if (const std::string* value = fields.Find("group")) group = *value;
}

// The goods are read once here, so a group assigned later does not change the rows by itself.
void StoreList::OnInitialize() {
    VirtualizedScroll::OnInitialize();
    std::vector<std::shared_ptr<StoreGoodListItem>> items;
    for (auto& good : Goods(group)) items.push_back(std::make_shared<StoreGoodListItem>(std::move(good)));
    SetList(items);
}

} // namespace Korvane::Store
