#pragma once

#include "framework/ui/composed/ComposedElement.h"
#include "framework/ui/scroll/IVirtualizedScrollItem.h"
#include "framework/ui/scroll/VirtualizedScroll.h"
#include "framework/ui/scroll/VirtualizedScrollItemBody.h"
#include "game/meta/shop/ShopParts.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane::Store {

class StoreGood;
struct BuyButton;

/// The row body of a store list and of the offer pages: a good's icon, title and details, its buy
/// button (or the text shown when there is nothing to do) and the savings badge of discounted packs.
class StoreGoodButton : public UI::VirtualizedScrollItemBody {
public:
    /// The parts, each optional.
    ShopPart icon, title, details, cost, buy, noAction, savings;
    /// Runs once a purchase made through the row has gone through (an offer page closes itself there).
    std::function<void()> afterBuy;

    /// Fills the row from a good: name, details, icon, and for a pack its buy or owned button and savings.
    void Setup(StoreGood& good);
    /// Sets the buy button up: with an action it buys, without it shows the label and does nothing.
    void SetAction(const BuyButton& button);
    /// Hides the savings badge; run before the body is reused.
    void Rollout() override;

    /// Reads the parts' paths besides the body's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    void SetText(const ShopPart& part, const std::string& text) const;
};

/// A composed element holding one store row, used by the pages that propose goods outside the store.
class StoreItemComposed : public ComposedPages::ComposedElement {
public:
    /// The row body; the first one on the element when unset.
    Engine::ObjectReference button;
    /// The row body of the element.
    std::shared_ptr<StoreGoodButton> Body() const { return Part<StoreGoodButton>(button); }
    /// Reads "button".
    void SetFields(const Engine::FieldValues& fields) override;
};

/// A good of the catalogue as an item of a store list.
class StoreGoodListItem final : public UI::IVirtualizedScrollItem {
public:
    explicit StoreGoodListItem(std::shared_ptr<StoreGood> good) : good(std::move(good)) {}
    /// The good shown.
    const std::shared_ptr<StoreGood> good;
    void SetupBody(const std::shared_ptr<UI::VirtualizedScrollItemBody>& body) override;
    std::string GetBodyPrefabName() const override;
};

/// A scrolling list of the catalogue's goods of one group (every group when empty), by order.
class StoreList : public UI::VirtualizedScroll {
public:
    /// The group shown; empty shows every good.
    std::string group;
    /// The goods of the group, by order ascending (catalogue order among equals).
    static std::vector<std::shared_ptr<StoreGood>> Goods(const std::string& group);
    /// Reads "group" besides the scroll's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;
};

} // namespace Korvane::Store
