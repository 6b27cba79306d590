#pragma once

#include "framework/ui/UIRefresh.h"
#include "framework/ui/composed/Page.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Store {

class StoreGood;

/// A composed page proposing up to three store goods outside the store, one row element each; a
/// UI refresh rebuilds it, so a bought row shows its owned state.
class StoreItemOfferPage : public ComposedPages::Page, public UI::IUIRefresh {
public:
    /// The element template of one good.
    std::string layoutName;
    /// The goods shown, fixed at the first build.
    std::vector<std::shared_ptr<StoreGood>> goods;
    /// Whether a press on a row's buy button also closes the page.
    bool closeOnBuy = false;

    /// A page of rows of that layout; a touch on the background closes it.
    explicit StoreItemOfferPage(std::string layoutName);
    /// The goods to propose.
    virtual std::vector<std::shared_ptr<StoreGood>> GetGoods() const = 0;

    /// True while the page is shown.
    bool visible() const override { return Page::visible(); }
    /// Rebuilds the page from the same goods.
    void Refresh() override { Page::Refresh(); }

protected:
    void Building() override;

private:
    bool AddRow(const std::shared_ptr<StoreGood>& good, const std::shared_ptr<ComposedPages::ComposedElement>& into);
    bool goodsTaken = false;
};

/// The page of the packs that grant a locked good's key.
class UnlockPackOfferPage final : public StoreItemOfferPage {
public:
    /// The key the packs grant.
    std::string unlockKey;
    UnlockPackOfferPage(std::string unlockKey, std::string layoutName);
    /// Every pack granting the key, by offer order.
    std::vector<std::shared_ptr<StoreGood>> GetGoods() const override;
    /// Shows the unlock page of a key on the composed-page host "Popup" with the "StoreItemComposed" rows.
    static void ShowFor(const std::string& unlockKey);
};

/// Shows, on the composed-page host "Popup", the page that asks before a pack whose key is already held is bought
/// again: the text and one button with the ok label, whose press closes the page and runs accept.
void ShowConflictPage(const std::string& text, const std::string& ok, std::function<void()> accept);

} // namespace Korvane::Store
