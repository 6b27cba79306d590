/*
 * Builds pop-up pages that offer packs outside the store and shows them on the "Popup" host. A
 * build takes the goods from the subclass once, lays out a row for each and lets the row set
 * itself up from its good. Where the page closes on purchase, it hooks into the row's follow-up.
 * The two show functions do nothing beyond logging when the host is absent.
 */
#include "game/meta/shop/StoreItemOfferPage.h"

#include "engine/platform/Debug.h"
#include "framework/ui/composed/ComposedPage.h"
#include "framework/ui/composed/elements/ComposedContainer.h"
#include "framework/ui/composed/pages/AcceptPage.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/offers/Offer.h"
#include "game/meta/shop/StoreGoodButton.h"

namespace Korvane::Store {

StoreItemOfferPage::StoreItemOfferPage(std::string layoutName) : layoutName(std::move(layoutName)) {
    backgroundClose = true;
}

void StoreItemOfferPage::Building() {
    // GetGoods runs at the first build only. Later rebuilds reuse the list, so a pack stays on the
    // page after its purchase even if a new query would leave it out. An empty result is kept as
    // well, hence the separate flag instead of a test for an empty list.
    if (!goodsTaken) {
        goods = UnlockPackOffer::PageGoods(GetGoods());
        goodsTaken = true;
    }
    if (goods.empty()) return;
    // A single good sits directly on the page; two or more share one horizontal container.
    if (goods.size() == 1) {
        AddRow(goods.front(), nullptr);
        return;
    }
    const auto row = AddElement<ComposedPages::ComposedContainer>("ComposedHorizontalLayout");
    if (!row) return;
    for (const auto& good : goods)
        if (!AddRow(good, row)) break;
}

// Adds to the container when one is given, otherwise to the page itself. False means the element
// could not be made, which ends the loop in Building, as the same layout would be asked for again.
// An element without a row body still counts as added.
bool StoreItemOfferPage::AddRow(const std::shared_ptr<StoreGood>& good,
                                const std::shared_ptr<ComposedPages::ComposedElement>& into) {
    const auto container = std::dynamic_pointer_cast<ComposedPages::ComposedContainer>(into);
    const auto element =
        container ? container->AddElement<StoreItemComposed>(layoutName) : AddElement<StoreItemComposed>(layoutName);
    if (!element) return false;
    const auto body = element->Body();
    if (!body) return true;
    // The element may bring a body that served another page, so its old follow-up is dropped
    // before the new good is set up.
    body->afterBuy = {};
    body->Setup(*good);
    if (closeOnBuy) {
        // The callback lives in a row of this page; a weak reference keeps it from holding the
        // page alive, and a purchase that completes after the page is gone does nothing.
        const std::weak_ptr<Page> self = weak_from_this();
        body->afterBuy = [self] {
            if (const auto page = self.lock()) {
                page->isActual = false;
                page->Close();
            }
        };
    }
    return true;
}

UnlockPackOfferPage::UnlockPackOfferPage(std::string key, std::string layoutName)
    : StoreItemOfferPage(std::move(layoutName)), unlockKey(std::move(key)) {
    closeOnBuy = true;
}

std::vector<std::shared_ptr<StoreGood>> UnlockPackOfferPage::GetGoods() const {
    std::vector<std::shared_ptr<StoreGood>> found;
    // A vector of pack pointers does not convert to a vector of good pointers, so the elements are
    // moved over one by one.
    for (auto& pack : UnlockPackOffer::GetGoods(unlockKey)) found.push_back(std::move(pack));
    return found;
}

namespace {
// Null when the host is absent; the error names what could not be shown, and both callers then
// skip the page.
std::shared_ptr<ComposedPages::ComposedPage> PopupHost(const char* what) {
    auto host = ComposedPages::ComposedPage::ByID("Popup");
    if (!host) Engine::Debug::LogError(std::string("There is no composed-page host \"Popup\" to show ") + what + " in");
    return host;
}
} // namespace

void UnlockPackOfferPage::ShowFor(const std::string& unlockKey) {
    if (const auto host = PopupHost("the unlock offer"))
        host->Show(std::make_shared<UnlockPackOfferPage>(unlockKey, "StoreItemComposed"));
}

// When the host is absent, accept is dropped without being run, so the purchase it stands for does
// not go ahead.
void ShowConflictPage(const std::string& text, const std::string& ok, std::function<void()> accept) {
    if (const auto host = PopupHost("the pack conflict"))
        host->Show(std::make_shared<ComposedPages::AcceptPage>(text, ok, std::move(accept)));
}

} // namespace Korvane::Store
