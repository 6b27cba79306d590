/*
 * Shows one catalogue pack as a ticket and, for a rewarded-advert pack, switches between a watch
 * button, a no-advert state and a countdown. SetInfo finds the pack and fills icon and count once,
 * then picks the state from the store data and the advert conditions. While the next view is still
 * ahead, a coroutine rewrites the time each second and calls SetInfo again when it runs out. A
 * flag and a run number shared by these methods decide which coroutine may go on, and disabling
 * the ticket ends it.
 */
#include "game/meta/shop/StoreTicket.h"

#include "engine/platform/Debug.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/shop/StoreConditions.h"
#include "game/meta/store/StoreData.h"

#include <cstdio>

using Korvane::Store::StoreConditions;

void StoreTicket::SetInfo() {
    const auto* self = gameObject().get();
    // A failed lookup leaves shopPack null, so the next call tries again and logs again. Once
    // found, the pack, icon and count are not read anew, even if storeID changes.
    if (!shopPack) {
        shopPack = Korvane::Store::StoreItem::storage().GetItemByID<Korvane::Store::StorePack>(storeID);
        if (!shopPack) {
            Engine::Debug::LogError("The store ticket names the pack " + storeID + ", which the catalogue lacks");
            return;
        }
        if (!shopPack->iconName.empty())
            if (const auto image = img_icon.Get<Engine::UI::Image>(self))
                if (const auto sprite = Engine::UI::SpriteSheet::FindSprite(shopPack->iconName))
                    image->SetSprite(sprite);
        if (!shopPack->items.empty())
            if (const auto first =
                    std::dynamic_pointer_cast<Korvane::Store::StorePackItemCount>(shopPack->items.front()))
                if (const auto label = labelCount.Get<Korvane::UI::LabelFormat>(self))
                    label->Set("value", std::to_string(first->count));
    }
    SetupBuyButton();
}

// Needs shopPack for a rewarded-advert pack; for other packs, and for a null one, the type test
// fails and no part is touched. Of the button, the no-advert object and the timer, one is shown at
// a time.
void StoreTicket::SetupBuyButton() {
    if (!IsTicketAds()) return;
    const auto* self = gameObject().get();
    goFreeGrp.Show(self, true);
    const auto store = KMatchThree::Meta::PlayerData::store();
    if (store->CanTodayAds(shopPack->ID())) {
        // The view is allowed again, so a countdown still waiting has to end before its timer
        // object is hidden.
        StopCountdown();
        goButtonTimer.Show(self, false);
        const bool watchable = StoreConditions::AdsEnabled() && StoreConditions::RewardedReady();
        goButtonNoAds.Show(self, !watchable);
        freeButton.Show(self, watchable);
        if (watchable)
            if (const auto button = freeButton.Get<Korvane::Button>(self)) {
                // The button keeps this action, so it refers to the pack weakly; a press after the
                // pack is gone does nothing.
                std::weak_ptr<Korvane::Store::StorePack> pack = shopPack;
                button->SetAction([pack] {
                    if (const auto held = pack.lock()) held->OnClick();
                });
            }
        return;
    }
    goButtonNoAds.Show(self, false);
    freeButton.Show(self, false);
    goButtonTimer.Show(self, true);
    // CheckAdsTime measures against nextAdsTime, so the date is set first; the direct call then
    // writes the text at once instead of a second later.
    nextAdsTime = store->GetNextAdsDate(shopPack->ID());
    CheckAdsTime();
    // The flag keeps repeated SetInfo calls from starting a second countdown. An inactive ticket
    // starts none; OnEnable comes back here once it is shown.
    if (!counting && isActiveAndEnabled()) {
        counting = true;
        Korvane::Coroutines::GlobalCoroutine::Run(Countdown(++countdownRun));
    }
}

bool StoreTicket::IsTicketAds() const {
    return std::dynamic_pointer_cast<Korvane::Store::StorePackRewardedVideo>(shopPack) != nullptr;
}

bool StoreTicket::IsTimerOn() const {
    const auto timer = goButtonTimer.Object(gameObject().get());
    return timer && timer->activeSelf();
}

bool StoreTicket::CheckAdsTime() {
    // Time left is judged in ticks but shown in whole seconds: with 0.4 seconds left the text
    // already reads "00:00:00" while the result is still true, and the next check ends the
    // countdown.
    const Korvane::TimeSpan left{nextAdsTime.ticks - KMatchThree::Meta::MetaClock::Now().ticks};
    const auto label = labelTimer.Get<Korvane::UI::LabelFormat>(gameObject().get());
    if (left.count() > 0) {
        if (label) label->Set("value", TimeLeftText(left));
        return true;
    }
    if (label) label->Set("value", "00:00:00");
    return false;
}

std::string StoreTicket::TimeLeftText(Korvane::TimeSpan left) {
    // Hours are not wrapped at 24: 90061 seconds give 25 hours, 1 minute and 1 second, so
    // "25:01:01".
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void StoreTicket::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    if (const std::string* id = fields.Find("storeID")) storeID = *id;
    img_icon.Read(fields, "img_icon");
    labelCount.Read(fields, "labelCount");
    goFreeGrp.Read(fields, "goFreeGrp");
    freeButton.Read(fields, "freeButton");
    goButtonTimer.Read(fields, "goButtonTimer");
    labelTimer.Read(fields, "labelTimer");
    goButtonNoAds.Read(fields, "goButtonNoAds");
}

void StoreTicket::OnEnable() {
    Behaviour::OnEnable();
    // Before the first SetInfo there is no pack, and nothing is set up here.
    if (shopPack) SetupBuyButton();
}

void StoreTicket::OnDisable() {
    StopCountdown();
    Behaviour::OnDisable();
}

// The run number is this countdown's own copy. After a stop and a restart counting is true again,
// but the older routine sees a different countdownRun and ends.
Korvane::Enumerator StoreTicket::Countdown(std::uint32_t run) {
    while (counting && run == countdownRun) {
        Korvane::Enumerator second(std::make_shared<Korvane::Coroutines::WaitTimeSpan>(1.0f));
        co_yield second;
        // The ticket may have been disabled or restarted during the wait, so both conditions are
        // tested again before its parts are touched.
        if (!counting || run != countdownRun) co_return;
        if (!CheckAdsTime()) {
            // Cleared before SetInfo, because SetupBuyButton starts a new countdown only while the
            // flag is off, and it needs one if the date still lies ahead.
            counting = false;
            SetInfo();
            co_return;
        }
    }
}

// The routine is not cancelled directly: it finds the changed number when its current wait ends.
void StoreTicket::StopCountdown() {
    counting = false;
    ++countdownRun;
}
