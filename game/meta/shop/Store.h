#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/pages/UIPanel.h"
#include "game/meta/shop/ShopParts.h"

#include <memory>
#include <vector>

class StoreCard;
class StoreTicket;

/// The ad-free card of the store page, with its own tickets; hidden once "NoAds" is held.
class StoreAdFreeCard : public Korvane::Behaviour {
public:
    /// Its tickets.
    std::vector<std::shared_ptr<StoreTicket>> storeAdFreeTickets;
    /// Hidden when the player holds "NoAds"; else shown with every ticket set up.
    void SetInfo(bool noAds);
};

/// The store page's entry to the daily free gift.
class StoreTicketDailyFree : public Korvane::Behaviour {
public:
    /// The popup it opens.
    static constexpr const char* popupID = "DailyFreePopup";
    /// Opens the daily-free popup when the scene has it.
    void OnClickGetFree();
};

/// The store page: the pack cards, the rewarded-advert tickets, the daily free gift and the
/// ad-free card, redrawn whenever the page is enabled and on every UI refresh.
class Store : public Korvane::UIPanel, public Korvane::UI::IUIRefresh {
public:
    /// The pack cards.
    std::vector<std::shared_ptr<StoreCard>> storeCards;
    /// The daily free gift's ticket.
    std::shared_ptr<StoreTicketDailyFree> dailyFreeTicket;
    /// The tickets.
    std::vector<std::shared_ptr<StoreTicket>> storeTickets;
    /// The ad-free card.
    std::shared_ptr<StoreAdFreeCard> storeAdFreeCard;
    /// The shortened view's object, hidden while the full view shows.
    Korvane::Store::ShopPart goMore;
    /// Shown while the player does not hold "NoAds".
    Korvane::Store::ShopPart goNoAds;
    /// Whether the shortened view shows; the page always opens on the full view.
    bool isShowMore = false;

    /// Redraws the page.
    void Refresh() override;
    /// True while the page is active and enabled.
    bool visible() const override { return Behaviour::visible(); }
    /// Draws every card and ticket from the player's keys and the advert conditions.
    void SetInfo();
    /// Switches to the full view.
    void OnClickMore();
    /// Finds its cards, tickets and ad-free card among its children when none were set by code.
    void Collect();

    /// Reads "goMore" and "goNoAds" besides the panel's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
};
