/*
 * Redraws the store page from the player's keys and the current advert conditions. OnEnable and UI
 * refreshes both lead to Refresh, which resets the view and calls SetInfo; that collects the child
 * components on first need and then updates and shows or hides each one. What was collected is
 * kept for later redraws.
 */
#include "game/meta/shop/Store.h"

#include "framework/ui/popups/PopupPage.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/shop/StoreCard.h"
#include "game/meta/shop/StoreConditions.h"
#include "game/meta/shop/StoreTicket.h"
#include "game/meta/store/StoreData.h"

#include <algorithm>

using Korvane::Store::StoreConditions;

void StoreAdFreeCard::SetInfo(bool noAds) {
    if (const auto object = gameObject()) object->SetActive(!noAds);
    // The card is hidden by now, so its tickets are left as they are.
    if (noAds) return;
    for (const auto& ticket : storeAdFreeTickets)
        if (ticket) ticket->SetInfo();
}

void StoreTicketDailyFree::OnClickGetFree() {
    if (const auto popup = Korvane::PopupPages::PopupPage::ByID(popupID)) popup->Show();
}

void Store::Refresh() {
    isShowMore = false;
    goMore.Show(gameObject().get(), false);
    SetInfo();
}

void Store::SetInfo() {
    Collect();
    const auto* self = gameObject().get();
    const bool noAds = KMatchThree::Meta::PlayerData::store()->HasAccess("NoAds");
    goNoAds.Show(self, !noAds);
    if (storeAdFreeCard) storeAdFreeCard->SetInfo(noAds);
    for (const auto& card : storeCards) {
        if (!card) continue;
        card->SetInfo();
        // Set after the card's own SetInfo and on every redraw, so a card disappears on the
        // refresh that follows its sold-out key being granted.
        card->gameObject()->SetActive(!card->IsSoldOut());
    }
    if (dailyFreeTicket)
        dailyFreeTicket->gameObject()->SetActive(StoreConditions::IsReachable() && StoreConditions::AdsEnabled());
    const bool advertsWatchable = StoreConditions::AdsEnabled() && StoreConditions::RewardedReady();
    for (const auto& ticket : storeTickets) {
        if (!ticket) continue;
        // A ticket must be shown to set up and run its countdown; it is hidden afterwards when it
        // can offer nothing.
        ticket->gameObject()->SetActive(true);
        ticket->SetInfo();
        // Only advert tickets can be hidden. With no advert to watch, one whose countdown runs
        // stays to show the time left, and one without a countdown goes.
        const bool hidden = ticket->IsTicketAds() && !advertsWatchable && !ticket->IsTimerOn();
        ticket->gameObject()->SetActive(!hidden);
    }
}

void Store::OnClickMore() { Refresh(); }

void Store::Collect() {
    const auto object = gameObject();
    if (!object) return;
    if (storeCards.empty()) storeCards = object->GetComponentsInChildren<StoreCard>(true);
    // Has to be found before the tickets are gathered below, because its own list decides which of
    // them the page leaves out.
    if (!storeAdFreeCard) storeAdFreeCard = object->GetComponentInChildren<StoreAdFreeCard>(true);
    if (!dailyFreeTicket) dailyFreeTicket = object->GetComponentInChildren<StoreTicketDailyFree>(true);
    // A list that is already filled, by code or by an earlier call, is kept, so tickets added to
    // the tree later are not picked up.
    if (storeTickets.empty()) {
        // The ad-free card's tickets belong to it, not to the page.
        for (const auto& ticket : object->GetComponentsInChildren<StoreTicket>(true)) {
            const auto& adFree =
                storeAdFreeCard ? storeAdFreeCard->storeAdFreeTickets : std::vector<std::shared_ptr<StoreTicket>>{};
            if (std::find(adFree.begin(), adFree.end(), ticket) == adFree.end()) storeTickets.push_back(ticket);
        }
    }
}

void Store::SetFields(const Engine::FieldValues& fields) {
    UIPanel::SetFields(fields);
    goMore.Read(fields, "goMore");
    goNoAds.Read(fields, "goNoAds");
}

void Store::OnEnable() {
    UIPanel::OnEnable();
    Refresh();
}
