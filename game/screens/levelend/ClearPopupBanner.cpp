/*
 * Offers a reward for watching an advert and keeps the strip's count, countdown and button in step
 * with the store. SetInfo starts a showing and the routine Timer, which refreshes the strip each
 * second while its object is active. A press runs OnClickGet, then the advert, then GiveReward,
 * which opens the reward popup behind a mask. IsGetReward limits a showing to one reward and is
 * cleared by the next SetInfo, while the count itself is read from the store.
 */
#include "game/screens/levelend/ClearPopupBanner.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/StoreData.h"
#include "game/screens/parts/ScreenAdverts.h"
#include "game/screens/rewards/ChestRewardPopup.h"
#include "game/screens/views/CountdownText.h"

namespace KMatchThree {

using Korvane::Store::StoreData;
using Screens::CountdownText;

std::shared_ptr<Engine::GameObject> ClearPopupBanner::Part(const std::string& path) const {
    const auto object = gameObject();
    const auto child = object && object->transform() ? object->transform()->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void ClearPopupBanner::SetValue(const std::string& path, const std::string& value) const {
    const auto object = Part(path);
    if (const auto format = object ? object->GetComponent<Korvane::UI::LabelFormat>() : nullptr)
        format->Set("value", value);
}

void ClearPopupBanner::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    rewardID = fields.Text("rewardID", rewardID);
    limitCount = fields.Int("limitCount", limitCount);
}

void ClearPopupBanner::SetInfo() {
    // SetInfo runs for each showing, but the handler may be added just once; a second one would
    // make one press call OnClickGet twice.
    if (!bound) {
        bound = true;
        const auto get = Part("Get");
        if (const auto button = get ? get->GetComponent<Korvane::Button>() : nullptr) {
            const std::weak_ptr<ClearPopupBanner> self = std::static_pointer_cast<ClearPopupBanner>(shared_from_this());
            // The handler holds the banner weakly, so the button does not keep it alive.
            button->onClick.Add([self] {
                if (const auto banner = self.lock()) banner->OnClickGet();
            });
        }
    }
    limitCount = 5;
    IsGetReward = false;
    if (const auto mask = Part("Mask")) mask->SetActive(false);
    RefreshCount();
    UpdateTimer();
    Korvane::Coroutines::GlobalCoroutine::Run(Timer());
}

void ClearPopupBanner::RefreshCount() {
    const auto store = Meta::PlayerData::store();
    // Without a store the count and reset time stay as they were.
    if (!store) return;
    store->CanTodayBannerRewardView();
    nextAdsTime = store->GetNextAdsDate(StoreData::bannerRewardViewDateId);
    bannerRewardViewCount = store->GetBannerRewardViewCount();
    UpdateCount();
}

void ClearPopupBanner::UpdateCount() {
    SetValue("Remain",
             "(" + std::to_string(limitCount - bannerRewardViewCount) + " / " + std::to_string(limitCount) + ")");
    CheckButton();
}

void ClearPopupBanner::UpdateTimer() {
    const Korvane::TimeSpan remaining{nextAdsTime.ticks - Meta::MetaClock::Now().ticks};
    // Once the reset time is reached, the count and the next reset time are read again. The label
    // shows zero for this tick, and a new countdown appears from the next one.
    if (remaining.count() <= 0) {
        RefreshCount();
        SetValue("Timer", CountdownText::Clock(Korvane::TimeSpan{0}));
    } else {
        SetValue("Timer", CountdownText::Clock(remaining));
    }
    // Checked on each tick even if the count is unchanged, because an advert can become ready or
    // unready at any moment.
    CheckButton();
}

bool ClearPopupBanner::IsButtonEnabled() const {
    return bannerRewardViewCount < limitCount && ScreenAdverts::IsRewardedReady() && !IsGetReward;
}

void ClearPopupBanner::CheckButton() {
    const bool enabled = IsButtonEnabled();
    const auto get = Part("Get");
    if (const auto button = get ? get->GetComponent<Korvane::Button>() : nullptr) button->interactable(enabled);
    // The cover is the exact opposite of the button's state, so the two must be set together.
    if (const auto cover = Part("Get/Mask")) cover->SetActive(!enabled);
}

Korvane::Enumerator ClearPopupBanner::Timer() {
    while (true) {
        const auto owner = gameObject();
        // Hiding the strip ends the routine for good; showing it again needs a new SetInfo to
        // restart the countdown.
        if (!owner || !owner->activeInHierarchy()) co_return;
        UpdateTimer();
        Korvane::Enumerator second = std::make_shared<Korvane::Coroutines::WaitRel>(1.0f);
        co_yield second;
    }
}

void ClearPopupBanner::OnClickGet() {
    // Asked again at the press, as the advert may have gone since the last tick.
    if (!IsButtonEnabled()) return;
    const std::weak_ptr<ClearPopupBanner> self = std::static_pointer_cast<ClearPopupBanner>(shared_from_this());
    ScreenAdverts::ShowRewardAds([self](bool watched) {
        const auto banner = self.lock();
        // Drops an advert not watched to the end, a banner that has gone, and a repeated callback.
        // The flag is set right after, before the view is counted, so one showing counts one view.
        if (!banner || !watched || banner->IsGetReward) return;
        banner->IsGetReward = true;
        if (const auto store = Meta::PlayerData::store()) {
            store->SetBannerRewardView();
            banner->bannerRewardViewCount = store->GetBannerRewardViewCount();
        }
        // Rewrites the remaining count and also disables the button, since IsGetReward is now
        // true.
        banner->UpdateCount();
        Korvane::Coroutines::GlobalCoroutine::Run(banner->GiveReward());
    });
}

// A reward the popup cannot show never reports its end; the mask then goes at once.
Korvane::Enumerator ClearPopupBanner::GiveReward() {
    const auto mask = Part("Mask");
    if (mask) mask->SetActive(true);
    const auto popup = ChestRewardPopup::Find();
    if (popup) {
        popup->SetInfo(rewardID, nullptr, 2, false);
        if (popup->IsExistReward()) {
            const auto finished = std::make_shared<bool>(false);
            // Shared because the handler is made before Add returns its token, and it needs the
            // token to remove itself after the first opening.
            const auto token = std::make_shared<std::uint64_t>(0);
            const std::weak_ptr<ChestRewardPopup> weakPopup = popup;
            *token = popup->onFinishOpen.Add([finished, token, weakPopup] {
                *finished = true;
                if (const auto shown = weakPopup.lock()) shown->onFinishOpen.Remove(*token);
            });
            popup->OpenPopup();
            while (!*finished && !weakPopup.expired()) co_yield nullptr;
        }
    }
    // Reached on each path, with or without a reward to show, so the strip does not stay masked.
    if (mask) mask->SetActive(false);
}

} // namespace KMatchThree
