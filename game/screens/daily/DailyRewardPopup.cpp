/*
 * Runs the attendance popup: it shows which days are claimed, offers today's chest, and lets a
 * player who missed a day restart the cycle or watch an advert to continue it. SetInfo turns the
 * stored attendance into box looks, packs and the two flags the buttons rely on, so it has to run
 * before a claim. Both ways of claiming end in ChestRoutine, which opens the chest, records the
 * day when the reward is redeemed, updates the boxes and closes the popup. IsMissied carries the
 * choice between them: still set it means a restart, cleared it means the cycle goes on.
 */
#include "game/screens/daily/DailyRewardPopup.h"

#include "engine/scene/FieldValues.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/pages/Page.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/screens/daily/DailyRewardBox.h"
#include "game/screens/daily/DailyRewardInfo.h"
#include "game/screens/daily/RewardedAdvert.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/rewards/ChestRewardPopup.h"

using namespace KMatchThree::Screens;
namespace {

// The attendance reward's index in the reward log.
constexpr std::int32_t attendanceRewardIndex = 1;
// The pause after the chest went, and again before the popup closes.
constexpr float settleDelay = 0.5f;
// A gap of this many days after the first week is a missed day.
constexpr int missedGap = 2;

} // namespace

DailyRewardPopup::DailyRewardPopup() {
    for (std::size_t day = 0; day < days; ++day) {
        // The IDs count from 1, so day 0 has "first_day_reward_1" in the first cycle and
        // "day_reward_1" in later ones.
        rewardIDs_first7[day] = "first_day_reward_" + std::to_string(day + 1);
        rewardIDs[day] = "day_reward_" + std::to_string(day + 1);
    }
    parts.Add("uiMask", uiMask);
    // Names added without a member only have their path read; FindParts fetches it with Path and
    // does the lookup itself.
    parts.Add("rewardBoxes");
    parts.Add("goOpen", goOpen);
    parts.Add("goMissed", goMissed);
    parts.Add("goNoAdsToast", goNoAdsToast);
    parts.Add("labelContinue", labelContinue);
    for (const char* button : {"btnOpen", "btnRestart", "btnContinue", "btnInfo"}) parts.Add(button);
}

std::shared_ptr<DailyRewardPopup> DailyRewardPopup::Find() {
    return std::dynamic_pointer_cast<DailyRewardPopup>(PopupPage::ByID(popupID));
}

void DailyRewardPopup::SetFields(const Engine::FieldValues& fields) {
    PopupPage::SetFields(fields);
    if (popupPageID.empty()) popupPageID = popupID;
    parts.Read(fields);
}

void DailyRewardPopup::OnInitialize() {
    PopupPage::OnInitialize();
    FindParts();
}

// Ties a button to a member function through a weak pointer, so the button does not keep the popup
// alive. It uses shared_from_this, so it cannot be called from the constructor. A button that is
// not found is skipped.
void DailyRewardPopup::Bind(const std::string& path, void (DailyRewardPopup::*action)()) {
    const auto owner = gameObject();
    std::shared_ptr<Korvane::Button> button;
    if (owner) FindPart(*owner, path, button);
    if (!button) return;
    const std::weak_ptr<DailyRewardPopup> self = std::static_pointer_cast<DailyRewardPopup>(shared_from_this());
    button->SetAction([self, action] {
        if (const auto popup = self.lock()) ((*popup).*action)();
    });
}

void DailyRewardPopup::FindParts() {
    const auto owner = gameObject();
    if (partsFound || !owner) return;
    partsFound = true;
    parts.Find(*owner);
    // The children's order matters: the box at index 0 stands for the first day, and so on.
    if (rewardBoxes.empty())
        for (const auto& child : ChildrenOf(*owner, parts.Path("rewardBoxes")))
            if (const auto box = child->GetComponent<DailyRewardBox>()) rewardBoxes.push_back(box);
    Bind(parts.Path("btnOpen"), &DailyRewardPopup::OnClickOpenBox);
    // Open and restart share one action; OnClickOpenBox tells them apart by IsMissied.
    Bind(parts.Path("btnRestart"), &DailyRewardPopup::OnClickOpenBox);
    Bind(parts.Path("btnContinue"), &DailyRewardPopup::OnClickRewardContinue);
    Bind(parts.Path("btnInfo"), &DailyRewardPopup::OnClickInfo);
}

void DailyRewardPopup::SetInfo() {
    FindParts();
    if (!dailyRewardInfo)
        dailyRewardInfo = std::dynamic_pointer_cast<DailyRewardInfo>(PopupPage::ByID(DailyRewardInfo::popupID));
    const auto user = KMatchThree::Meta::PlayerData::userData();
    // Whole days since the last claim: 1 means it was yesterday, 2 means one day was skipped.
    const int gap =
        KMatchThree::Meta::MetaClock::DaysBetween(user->GetLastAttendDate(), KMatchThree::Meta::MetaClock::Today());
    IsFirstAttend7 = user->IsFristAttend7();
    const std::int32_t count = user->GetAttendCount();
    // The number of claimed days is also the 0-based index of the next one: after three claims,
    // boxes 0 to 2 are open and box 3 is next.
    currentRewardIndex = count;
    IsMissied = false;
    const bool attended = user->IsTodayAttend();
    auto& catalogue = Korvane::Store::StoreItem::storage();
    for (std::size_t day = 0; day < days; ++day) {
        const std::string& id = IsFirstAttend7 ? rewardIDs_first7[day] : rewardIDs[day];
        // Once today is claimed no box is marked as today's, and so none can be marked as missed
        // either.
        const bool isToday = !attended && static_cast<std::int32_t>(day) == currentRewardIndex;
        std::int32_t state = isToday ? DailyRewardBox::Today : DailyRewardBox::Plain;
        // A miss counts only after the first cycle and only with progress to lose. With three
        // claims and a gap of 2, box 3 gets the missed mark; with no claims yet the same gap
        // leaves box 0 as today's.
        if (!IsFirstAttend7 && isToday && gap >= missedGap && currentRewardIndex > 0) {
            state = DailyRewardBox::Missed;
            IsMissied = true;
        }
        rewardPacks[day] = catalogue.GetItemByID<Korvane::Store::StorePackCurrency>(id);
        if (day < rewardBoxes.size() && rewardBoxes[day]) {
            rewardBoxes[day]->SetInfo(static_cast<std::int32_t>(day), static_cast<std::int32_t>(day) < count, state);
            // A missing pack passes an empty name, which hides the pictures that an earlier call
            // may have left.
            rewardBoxes[day]->SetBoxIcon(rewardPacks[day] ? rewardPacks[day]->iconName : std::string());
        }
        if (dailyRewardInfo)
            dailyRewardInfo->SetInfo(static_cast<std::int32_t>(day),
                                     std::static_pointer_cast<Korvane::Store::StorePack>(rewardPacks[day]));
    }
    // The label names the day the player can continue with, counted from 1: index 3 shows "4".
    if (IsMissied && labelContinue) labelContinue->Set("value", std::to_string(currentRewardIndex + 1));
    // The missed panel and the open panel exclude each other.
    SetShown(goMissed, IsMissied);
    SetShown(goOpen, !IsMissied);
    SetShown(goNoAdsToast, false);
    SetShown(uiMask, false);
}

void DailyRewardPopup::OnClickOpenBox() {
    // Today's chest is given once: a second tap, or a popup left open from yesterday's claim, grants nothing.
    if (claiming || KMatchThree::Meta::PlayerData::userData()->IsTodayAttend()) return;
    if (IsMissied) {
        // The restart claims the first day instead. The old index is kept for ChestRoutine, which
        // closes the boxes up to it, and IsMissied stays set so that the routine records a
        // restart.
        missedIndex = currentRewardIndex;
        currentRewardIndex = 0;
    }
    Korvane::Coroutines::GlobalCoroutine::Run(ChestRoutine());
}

void DailyRewardPopup::OnClickRewardContinue() {
    if (claiming || KMatchThree::Meta::PlayerData::userData()->IsTodayAttend()) return;
    if (!RewardedAdvert::IsReady()) {
        // Switched off and on again, so its clip plays from the start.
        SetShown(goNoAdsToast, false);
        SetShown(goNoAdsToast, true);
        return;
    }
    const std::weak_ptr<DailyRewardPopup> self = std::static_pointer_cast<DailyRewardPopup>(shared_from_this());
    RewardedAdvert::Show([self] {
        const auto popup = self.lock();
        // Checked again because the advert ends later than the tap, and a claim may have begun in
        // between.
        if (!popup || popup->claiming) return;
        // Clearing the flag before the routine starts makes it record an ordinary attendance. The
        // index is left alone, so the player gets the missed day's own pack.
        popup->IsMissied = false;
        Korvane::Coroutines::GlobalCoroutine::Run(popup->ChestRoutine());
    });
}

void DailyRewardPopup::OnClickInfo() {
    if (!dailyRewardInfo)
        dailyRewardInfo = std::dynamic_pointer_cast<DailyRewardInfo>(PopupPage::ByID(DailyRewardInfo::popupID));
    if (dailyRewardInfo) dailyRewardInfo->Show();
}

// Plays one claim from the chest to the closed popup. Callers set currentRewardIndex and IsMissied
// first, as they decide the pack and how the day is recorded.
Korvane::Enumerator DailyRewardPopup::ChestRoutine() {
    claiming = true;
    SetShown(uiMask, true);
    const auto chest = ChestRewardPopup::Find();
    // The remainder keeps the index inside the array: a count equal to days would wrap to the
    // first pack.
    const auto& pack = rewardPacks[static_cast<std::size_t>(currentRewardIndex) % days];
    // Copied once, so the redeem handler and the box update below act on the same choice.
    const bool restart = IsMissied;
    // Starts as true when there is no reward popup, so the wait below ends at once instead of
    // lasting for ever.
    auto finished = std::make_shared<bool>(!chest);
    if (chest) {
        // A day whose pack is missing still claims the day with nothing in it, so the cycle never sticks.
        chest->SetInfo(pack ? pack->ID() : std::string(), pack, attendanceRewardIndex, true);
        // Each handler removes itself after its first call. The tokens are shared because a
        // handler is created before Add returns the token it needs.
        auto redeemToken = std::make_shared<std::uint64_t>(0);
        auto finishToken = std::make_shared<std::uint64_t>(0);
        const std::weak_ptr<ChestRewardPopup> weakChest = chest;
        *redeemToken = chest->onRedeem.Add([weakChest, redeemToken, restart] {
            const auto user = KMatchThree::Meta::PlayerData::userData();
            // The day is recorded when the reward is redeemed, not when the animation ends: a
            // restart resets the attendance, any other claim adds today.
            if (restart)
                user->ResetAttend();
            else
                user->AttendTody();
            if (const auto popup = weakChest.lock()) popup->onRedeem.Remove(*redeemToken);
        });
        *finishToken = chest->onFinishOpen.Add([weakChest, finishToken, finished] {
            *finished = true;
            if (const auto popup = weakChest.lock()) popup->onFinishOpen.Remove(*finishToken);
        });
        // Both handlers are added before the chest opens, so neither event can come too early for
        // them.
        chest->OpenPopup();
    }
    while (!*finished) co_yield nullptr;
    // The page animation has to end before the pause starts, so that the box changes where the
    // player can see it.
    Korvane::Enumerator pages = Korvane::UI::Page::WaitAnimation();
    co_yield pages;
    Korvane::Enumerator settle = Korvane::Coroutines::WaitRel(settleDelay);
    co_yield settle;
    const auto index = static_cast<std::size_t>(currentRewardIndex);
    if (index < rewardBoxes.size() && rewardBoxes[index])
        rewardBoxes[index]->SetInfo(currentRewardIndex, true, DailyRewardBox::Plain);
    // After a restart the boxes of the old cycle are closed again. With a missed index of 3 these
    // are boxes 3, 2 and 1; box 0 has just been opened as the new first day.
    if (restart)
        for (std::int32_t day = missedIndex; day >= 1; --day)
            if (static_cast<std::size_t>(day) < rewardBoxes.size() && rewardBoxes[static_cast<std::size_t>(day)])
                rewardBoxes[static_cast<std::size_t>(day)]->SetInfo(day, false, DailyRewardBox::Plain);
    SetShown(goOpen, false);
    SetShown(goMissed, false);
    SetShown(goNoAdsToast, false);
    Korvane::Enumerator closing = Korvane::Coroutines::WaitRel(settleDelay);
    co_yield closing;
    // The mask and the claiming flag last until the popup has been told to close, so the buttons
    // start no second claim during the pauses.
    Close();
    SetShown(uiMask, false);
    claiming = false;
}
