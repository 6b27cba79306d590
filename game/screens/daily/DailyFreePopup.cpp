/*
 * Hands out the day's free gifts one rewarded advert at a time and shows how many are left.
 * Opening reads the count and the reset time from the player's store data, then a coroutine
 * refreshes the countdown and the button each second. A finished advert counts the gift in the
 * store first, and only then does the gauge coroutine animate the step and open the chest. The
 * member dailyFreeCount mirrors the store and drives label, gauge, marks and button, so it is set
 * before any of them is refreshed. The giving flag blocks a second claim until the chest is done.
 */
#include "game/screens/daily/DailyFreePopup.h"

#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/StoreData.h"
#include "game/screens/daily/RewardedAdvert.h"
#include "game/screens/parts/PopupClose.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/rewards/ChestRewardPopup.h"
#include "game/screens/views/CountdownText.h"

#include <algorithm>

using namespace KMatchThree::Screens;
namespace {

using Korvane::Store::StoreData;

// The gauge fills in a fifth of a second.
constexpr float gaugeSpeed = 5;

// Splits at commas and strips spaces around each ID, so "a, b,c" gives "a", "b" and "c". Empty
// entries are kept: an empty text gives one empty ID, and "a,b," gives three with the last one
// empty.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma, find returns npos and the minimum turns it into the text's end;
        // start then becomes size + 1, which ends the loop.
        const std::size_t end = std::min(text.find(',', start), text.size());
        std::string id = text.substr(start, end - start);
        id.erase(0, id.find_first_not_of(' '));
        id.erase(id.find_last_not_of(' ') + 1);
        ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

} // namespace

std::shared_ptr<DailyFreePopup> DailyFreePopup::Find() {
    return std::dynamic_pointer_cast<DailyFreePopup>(PopupPage::ByID(popupID));
}

void DailyFreePopup::SetFields(const Engine::FieldValues& fields) {
    PopupPage::SetFields(fields);
    if (popupPageID.empty()) popupPageID = popupID;
    maskPath = fields.Text("goUIMask", maskPath);
    gaugePath = fields.Text("imgGauge", gaugePath);
    timerPath = fields.Text("labelTimer", timerPath);
    remainPath = fields.Text("labelRemainCount", remainPath);
    buttonPath = fields.Text("btnGet", buttonPath);
    checksPath = fields.Text("goCheck", checksPath);
    buttonMaskPath = fields.Text("goBtnMask", buttonMaskPath);
    closePath = fields.Text("btnClose", closePath);
    // Only a list of exactly as many IDs as there are packs replaces the defaults; a shorter or
    // longer one changes none of them.
    if (const auto ids = SplitIds(fields.Text("packIDs")); ids.size() == packIDs.size())
        std::copy(ids.begin(), ids.end(), packIDs.begin());
}

void DailyFreePopup::OnInitialize() {
    PopupPage::OnInitialize();
    FindParts();
}

void DailyFreePopup::FindParts() {
    const auto owner = gameObject();
    // The search runs once, as soon as there is an owner. Both OnInitialize and Open call this, so
    // whichever comes first does the work and the button is bound a single time.
    if (partsFound || !owner) return;
    partsFound = true;
    FindObject(*owner, maskPath, goUIMask);
    FindPart(*owner, gaugePath, imgGauge);
    FindPart(*owner, timerPath, labelTimer);
    FindPart(*owner, remainPath, labelRemainCount);
    FindPart(*owner, buttonPath, btnGet);
    if (goCheck.empty()) goCheck = ChildrenOf(*owner, checksPath);
    FindObject(*owner, buttonMaskPath, goBtnMask);
    BindClose(*this, closePath);
    if (btnGet) {
        const std::weak_ptr<DailyFreePopup> self = std::static_pointer_cast<DailyFreePopup>(shared_from_this());
        btnGet->SetAction([self] {
            if (const auto popup = self.lock()) popup->OnClickGet();
        });
    }
}

void DailyFreePopup::OnDisable() {
    PopupPage::OnDisable();
    if (timer) Korvane::Coroutines::GlobalCoroutine::Stop(timer);
    timer = nullptr;
}

// RefreshCount has to precede UpdateTimer, which subtracts the current time from the nextAdsTime
// it loads. The popup is shown before the countdown starts, because Timer ends itself once its
// object is inactive.
void DailyFreePopup::Open() {
    FindParts();
    RefreshCount();
    UpdateTimer();
    Show();
    if (timer) Korvane::Coroutines::GlobalCoroutine::Stop(timer);
    timer = Timer();
    Korvane::Coroutines::GlobalCoroutine::Run(timer);
    SetShown(goUIMask, false);
}

void DailyFreePopup::RefreshCount() {
    const auto store = KMatchThree::Meta::PlayerData::store();
    // The result is not used: the call lets the store notice a new day, so it comes before the
    // reset time and the count are read.
    store->CanTodayDailyFree();
    nextAdsTime = store->GetNextAdsDate(StoreData::dailyFreeDateId);
    dailyFreeCount = store->GetDailyFreeCount();
    UpdateCount(false);
}

// Brings button, label and gauge in line with dailyFreeCount. With a maximum of 3 and one gift
// taken the label reads "(2 / 3)". An animated update also needs rewardID set beforehand, since
// Gauge gives out that pack.
void DailyFreePopup::UpdateCount(bool animated) {
    CheckButton();
    if (labelRemainCount)
        labelRemainCount->Set("value", "(" + std::to_string(StoreData::MAX_DailyFree - dailyFreeCount) + " / " +
                                           std::to_string(StoreData::MAX_DailyFree) + ")");
    Korvane::Coroutines::GlobalCoroutine::Run(Gauge(animated));
}

void DailyFreePopup::CheckButton() {
    // The advert's readiness can change at any time, so UpdateTimer repeats this check on each
    // tick and the button follows without being tapped.
    const bool enabled = dailyFreeCount < StoreData::MAX_DailyFree && RewardedAdvert::IsReady();
    if (btnGet) btnGet->interactable(enabled);
    SetShown(goBtnMask, !enabled);
}

void DailyFreePopup::UpdateTimer() {
    const Korvane::TimeSpan remaining{nextAdsTime.ticks - KMatchThree::Meta::MetaClock::Now().ticks};
    // Once the reset time has passed, the count and the next reset time are read again; the label
    // shows zero for this tick.
    if (remaining.count() <= 0) {
        RefreshCount();
        if (labelTimer) labelTimer->Set("value", CountdownText::Clock(Korvane::TimeSpan{0}));
    } else if (labelTimer) {
        labelTimer->Set("value", CountdownText::Clock(remaining));
    }
    CheckButton();
}

Korvane::Enumerator DailyFreePopup::Timer() {
    while (true) {
        UpdateTimer();
        Korvane::Enumerator second = Korvane::Coroutines::WaitRel(1.0f);
        co_yield second;
        const auto owner = gameObject();
        // A hidden popup ends its own countdown here, even when OnDisable has not stopped it.
        if (!owner || !owner->activeInHierarchy()) co_return;
    }
}

void DailyFreePopup::OnClickGet() {
    if (giving || dailyFreeCount >= StoreData::MAX_DailyFree || !RewardedAdvert::IsReady()) return;
    const std::weak_ptr<DailyFreePopup> self = std::static_pointer_cast<DailyFreePopup>(shared_from_this());
    RewardedAdvert::Show([self] {
        const auto popup = self.lock();
        // The advert ends later than the tap, so the giving flag is tested again in case another
        // gift has started meanwhile.
        if (!popup || popup->giving) return;
        const auto store = KMatchThree::Meta::PlayerData::store();
        // The day may have turned while the advert played.
        store->CanTodayDailyFree();
        // The count before this gift is also the index of its pack: with one gift taken, before is
        // 1 and packIDs[1] is the second pack. It must be read before SetDailyFree counts the new
        // gift.
        const std::int32_t before = store->GetDailyFreeCount();
        if (before >= StoreData::MAX_DailyFree) return;
        popup->rewardID = popup->packIDs[static_cast<std::size_t>(before)];
        store->SetDailyFree();
        popup->dailyFreeCount = store->GetDailyFreeCount();
        popup->UpdateCount(true);
    });
}

void DailyFreePopup::SetGaugeWidth(float width) {
    const auto rect = imgGauge ? imgGauge->rectTransform() : nullptr;
    // Only the width changes; the height is passed back as it was.
    if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void DailyFreePopup::UpdateChecks() {
    for (std::size_t mark = 0; mark < goCheck.size(); ++mark)
        SetShown(goCheck[mark], static_cast<std::int32_t>(mark) < dailyFreeCount);
}

// Moves the gauge to the current count. The plain form sets the width and the marks without a
// yield; the animated form also gives out rewardID, so it must run only after a gift has been
// counted.
Korvane::Enumerator DailyFreePopup::Gauge(bool animated) {
    SetShown(goUIMask, true);
    const float target = static_cast<float>(dailyFreeCount) * gaugeStep;
    if (!animated) {
        SetGaugeWidth(target);
        SetShown(goUIMask, false);
        UpdateChecks();
        co_return;
    }
    giving = true;
    // The count already includes the new gift, so the animation starts one step lower: for the
    // second gift the width goes from 174 to 348.
    const float from = static_cast<float>(dailyFreeCount - 1) * gaugeStep;
    for (float t = 0; t < 1;) {
        // The minimum makes t end at exactly 1, so the last width is the target itself. After 0.1
        // seconds t is 0.5, which for the second gift is a width of 261.
        t = std::min(1.0f, t + Engine::Time::UnscaledDeltaTime() * gaugeSpeed);
        SetGaugeWidth(from + (target - from) * t);
        if (t < 1) co_yield nullptr;
    }
    const auto chest = ChestRewardPopup::Find();
    if (chest) {
        // Flag and token are shared because the handler and this coroutine both use them. The
        // handler also needs its own token to unsubscribe, and that is known only after Add
        // returns.
        auto finished = std::make_shared<bool>(false);
        auto token = std::make_shared<std::uint64_t>(0);
        const std::weak_ptr<ChestRewardPopup> weakChest = chest;
        chest->SetInfo(rewardID, nullptr, rewardIndex, false);
        *token = chest->onFinishOpen.Add([weakChest, token, finished] {
            *finished = true;
            if (const auto popup = weakChest.lock()) popup->onFinishOpen.Remove(*token);
        });
        // Opened after the handler is in place, so the end of the opening cannot be missed.
        chest->OpenPopup();
        while (!*finished) co_yield nullptr;
    } else if (const auto pack =
                   Korvane::Store::StoreItem::storage().GetItemByID<Korvane::Store::StorePack>(rewardID)) {
        // Without the reward popup the counted gift is still handed out.
        pack->Redeem();
    }
    // The new gift's mark appears only now, after the chest has finished.
    UpdateChecks();
    SetShown(goUIMask, false);
    giving = false;
}
