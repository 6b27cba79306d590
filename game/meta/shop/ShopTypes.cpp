/*
 * Connects the shop to the rest of the game in two steps: it installs the hooks through which
 * store goods open pages, then registers the component classes under their template names. The
 * hooks are replaced on each call, while the classes are registered once.
 */
#include "game/meta/shop/ShopTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/shop/BuyPopup.h"
#include "game/meta/shop/CoinInfo.h"
#include "game/meta/shop/Store.h"
#include "game/meta/shop/StoreCard.h"
#include "game/meta/shop/StoreGoodButton.h"
#include "game/meta/shop/StoreItemOfferPage.h"
#include "game/meta/shop/StoreTicket.h"

namespace KMatchThree {

void RegisterShopTypes() {
    // The pages a press in a store row may open; installed on every call, so a registration after a reset of the
    // hooks installs them again.
    Korvane::Store::StoreGood::showUnlockOffer() = [](const std::string& key) {
        Korvane::Store::UnlockPackOfferPage::ShowFor(key);
    };
    Korvane::Store::StorePackCurrency::showConflict() = [](const std::string& text, const std::string& ok,
                                                           std::function<void()> accept) {
        Korvane::Store::ShowConflictPage(text, ok, std::move(accept));
    };
    auto& registry = Korvane::TypeRegistry::Instance();
    // "CoinInfo" stands for the whole list: once it is found, none of the lines below run again. A
    // new type therefore belongs below this check, and "CoinInfo" has to stay registered here.
    if (registry.Find("CoinInfo")) return;
    registry.Register<CoinInfo, Korvane::Behaviour>("CoinInfo");
    registry.Register<BuyPopup, Korvane::PopupPages::PopupPage>("BuyPopup");
    registry.Register<StoreCard, Korvane::Behaviour>("StoreCard");
    registry.Register<StoreTicket, Korvane::Behaviour>("StoreTicket");
    registry.Register<StoreAdFreeCard, Korvane::Behaviour>("StoreAdFreeCard");
    registry.Register<StoreTicketDailyFree, Korvane::Behaviour>("StoreTicketDailyFree");
    registry.Register<Store, Korvane::UIPanel>("Store");
    // The name string is what a template has to match, so the types named with their namespace are
    // found only by the full name.
    registry.Register<Korvane::Store::StoreGoodButton, Korvane::UI::VirtualizedScrollItemBody>(
        "Korvane.Store.StoreGoodButton");
    registry.Register<Korvane::Store::StoreItemComposed, Korvane::ComposedPages::ComposedElement>(
        "Korvane.Store.StoreItemComposed");
    registry.Register<Korvane::Store::StoreList, Korvane::UI::VirtualizedScroll>("Korvane.Store.StoreList");
}

} // namespace KMatchThree
