/*
 * Offers a player to go on with a level for a free continue, an advert or coins, and passes the
 * answer to PuzzleSpace::Continue. OnEnable settles the price and which offer is visible each time
 * the panel appears, and the click handlers rely on the canFreeContinue and price it stored. Each
 * way of paying is booked before Continue is called.
 */
#include "game/screens/levelend/ContinueLevel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/pages/Page.h"
#include "game/board/run/PuzzleRun.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"
#include "game/screens/parts/PanelPress.h"
#include "game/screens/parts/ScreenAdverts.h"

#include <algorithm>

namespace KMatchThree {

std::int32_t ContinueLevel::PriceAfter(std::int32_t paidContinues) {
    // The price rises by priceStep for each paid continue and stays level after priceSteps of
    // them; a negative count costs the base price.
    return basePrice + priceStep * std::clamp(paidContinues, 0, priceSteps);
}

std::shared_ptr<Engine::GameObject> ContinueLevel::Part(const std::string& path) const {
    const auto object = gameObject();
    const auto child = object && object->transform() ? object->transform()->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void ContinueLevel::SetActive(const std::string& path, bool on) const {
    if (const auto object = Part(path)) object->SetActive(on);
}

void ContinueLevel::SetValue(const std::string& path, const std::string& value) const {
    const auto object = Part(path);
    if (const auto format = object ? object->GetComponent<Korvane::UI::LabelFormat>() : nullptr)
        format->Set("value", value);
}

void ContinueLevel::OnInitialize() {
    UIPanel::OnInitialize();
    const auto self = std::static_pointer_cast<ContinueLevel>(shared_from_this());
    Screens::BindPress(self, Part("Card/Coin"), &ContinueLevel::OnClickContinue);
    Screens::BindPress(self, Part("Card/Advert"), &ContinueLevel::OnClickFreeCountinue);
    Screens::BindPress(self, Part("Card/Refuse"), &ContinueLevel::OnClickClose);
}

void ContinueLevel::OnEnable() {
    UIPanel::OnEnable();
    const auto user = Meta::PlayerData::userData();
    canFreeContinue = user && user->CanFreeContinue();
    // Worked out on each appearance, because the run's continue count may have grown since the
    // last one.
    price = PriceAfter(Core::PuzzleRun::continueCount);
    SetValue("Card/Coin/Price", std::to_string(price));
    SetValue("Card/Advert/Price", std::to_string(price));
    const auto store = Meta::PlayerData::store();
    // A free continue comes first, then the advert, then coins. The advert needs adverts enabled,
    // one ready and some of the day's allowance left; if any of these fails, the coin button is
    // shown.
    if (!canFreeContinue && ScreenAdverts::AdsEnabled() && ScreenAdverts::IsRewardedReady() && store &&
        store->CanTodayContinueAds()) {
        const std::int32_t left = advertsPerDay - store->GetFreeContinueCount();
        SetValue("Card/Advert/Count", "(" + std::to_string(left) + "/" + std::to_string(advertsPerDay) + ")");
        SetActive("Card/Coin", false);
        SetActive("Card/Advert", true);
        return;
    }
    // Both buttons are set explicitly on either path, which undoes what an earlier appearance
    // left.
    SetActive("Card/Advert", false);
    SetActive("Card/Coin", true);
    SetActive("Card/Coin/Free", canFreeContinue);
    // The coin belongs to the price: beside the free marking it would peek out from under it.
    SetActive("Card/Coin/Icon", !canFreeContinue);
    SetActive("Card/Coin/Price", !canFreeContinue);
}

void ContinueLevel::OnClickContinue() {
    const auto user = Meta::PlayerData::userData();
    // The free continue is used up before the coin balance is looked at, so it costs nothing even
    // with an empty purse.
    if (canFreeContinue && user) {
        user->UserFreeContinue();
        canFreeContinue = false;
        // The second argument is true for the free and advert ways and false when coins were paid.
        Core::PuzzleSpace::Continue(true, true, coinMoves);
        return;
    }
    const auto inventory = Meta::PlayerData::inventory();
    // With too few coins nothing is spent and Continue is not called, so the offer stays open. The
    // balance is read at each press, so coins bought in the store count at the next one.
    if (!inventory || inventory->GetItemCount(coinID) < price) {
        Korvane::Coroutines::GlobalCoroutine::Run(ShowStore());
        return;
    }
    inventory->SpendItems(coinID, price);
    // Coins spent are a player-visible change like every coin purchase: the cloud copy must hear of it.
    Meta::PlayerData::SetDirty();
    Core::PuzzleSpace::Continue(true, false, coinMoves);
}

void ContinueLevel::OnClickFreeCountinue() {
    // The callback uses nothing of the panel, so it works even if the panel has gone. An advert
    // not watched leaves the offer as it was.
    ScreenAdverts::ShowRewardAds([](bool watched) {
        if (!watched) return;
        if (const auto store = Meta::PlayerData::store()) store->SetFreeContinue();
        Core::PuzzleSpace::Continue(true, true, advertMoves);
    });
}

// A refusal is an answer too: Continue is called with false and no moves.
void ContinueLevel::OnClickClose() { Core::PuzzleSpace::Continue(false, false, 0); }

Korvane::Enumerator ContinueLevel::ShowStore() {
    // If the store page does not exist, the routine ends at once and the press has no effect.
    if (const auto page = Korvane::UI::Page::Get(storePage)) {
        Korvane::Enumerator shown = page->ShowAndWait();
        co_yield shown;
    }
}

} // namespace KMatchThree
