/*
 * Runs the pass screen: it fills rows and gauge from the player's pass data, plays an opening that
 * moves from the stored popup values to the current ones, and shows the lobby when the page is
 * closed or the season ends. FindParts has to resolve the parts before they are used, so several
 * entry points call it and only the first call that has an object does the work. OnEnable starts
 * the opening and the countdown as coroutines, and the runs counter tells both whether their
 * showing is still the current one.
 */
#include "game/screens/pass/OrvantaPassPage.h"

#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/parts/PopupClose.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/pass/PassCountdown.h"
#include "game/screens/pass/PassGauge.h"
#include "game/screens/pass/PassIcon.h"
#include "game/screens/pass/PassItem.h"
#include "game/screens/pass/ZirelMapPopup.h"
#include "game/screens/views/WarningToast.h"

#include <algorithm>

using namespace KMatchThree::Screens;
using KMatchThree::Meta::PlayerData;
using Korvane::Store::PassData;

namespace {

// Serves both as the clip to play and as the name the animator's callback must receive before the
// sound starts.
constexpr const char* unlockClip = "Unlock";
constexpr const char* unlockSound = "Unlock";

bool IsOpen(const std::shared_ptr<Korvane::PopupPages::PopupPage>& popup) { return popup && popup->IsShown(); }

void EveryPage(void (OrvantaPassPage::*action)()) {
    for (const auto& page : Korvane::Behaviour::GetAllByID<OrvantaPassPage>(OrvantaPassPage::behaviourID))
        if (page) ((*page).*action)();
}

} // namespace

std::function<bool()>& OrvantaPassPage::bannerShown() {
    static std::function<bool()> shown;
    return shown;
}

std::shared_ptr<OrvantaPassPage> OrvantaPassPage::Find() {
    return Korvane::Behaviour::GetByID<OrvantaPassPage>(behaviourID);
}

// Levels 0 and 1 both give 0, since the result never goes below it; level 3 gives two row heights.
Engine::Vector3 OrvantaPassPage::GetContentPoistion(std::int32_t level) {
    return {0, std::max(rowHeight * static_cast<float>(level) - rowHeight, 0.0f), 0};
}

OrvantaPassPage::OrvantaPassPage() {
    parts.Add("passGauge", passGauge);
    parts.Add("goActivate", goActivate);
    parts.Add("goActivated", goActivated);
    parts.Add("goBonusTreasure", goBonusTreasure);
    parts.Add("restartPopup", restartPopup);
    parts.Add("howToPopup", howToPopup);
    parts.Add("unlockAnimtor", unlockAnimtor);
    // The key is the same as above because both components are looked up on the one object its
    // path names.
    parts.Add("unlockAnimtor", animator_unlock_callback);
    parts.Add("labelTimer", labelTimer);
    parts.Add("goToast", goToast);
    parts.Add("ToastMsg", ToastMsg);
    parts.Add("goUIBlocker", goUIBlocker);
    // These need more than a single component look-up, so FindParts and MakeRows resolve them by
    // hand; rowTemplate names a template to instantiate and not an object below the page.
    for (const char* path : {"passItems", "rowTemplate", "popupCloseButton", "scrollViewRect", "scrollViewContent",
                             "btnActivate", "btnInfo", "btnClose"})
        parts.Add(path);
}

void OrvantaPassPage::SetFields(const Engine::FieldValues& fields) {
    UIPanel::SetFields(fields);
    parts.Read(fields);
}

// The two hooks hold no page: they reach pages through the registry and the page id. A later page
// that installs them again therefore changes nothing, and no page is kept alive by them.
void OrvantaPassPage::OnInitialize() {
    UIPanel::OnInitialize();
    // The pass data re-fills every pass page when it initialises or starts a pass, and shows this page for a new one.
    PassData::onPassPagesInit() = [] { EveryPage(&OrvantaPassPage::Init); };
    PassData::onPassRestarted() = [] {
        // Filled before it is shown, so that OnEnable places the content by the new pass's level.
        EveryPage(&OrvantaPassPage::Init);
        if (const auto page = Korvane::UI::Page::Get(pageID)) page->Show();
    };
    FindParts();
}

// Gives the button at the path an action that calls a member of this page. The page is held
// weakly, so the button does not keep it alive, and an empty path or a missing button leaves
// nothing bound.
void OrvantaPassPage::Bind(const std::string& path, void (OrvantaPassPage::*action)()) {
    const auto owner = gameObject();
    std::shared_ptr<Korvane::Button> button;
    if (owner) FindPart(*owner, path, button);
    if (!button) return;
    const std::weak_ptr<OrvantaPassPage> self = std::static_pointer_cast<OrvantaPassPage>(shared_from_this());
    button->SetAction([self, action] {
        if (const auto page = self.lock()) ((*page).*action)();
    });
}

void OrvantaPassPage::FindParts() {
    const auto owner = gameObject();
    if (partsFound || !owner) return;
    // Set before the look-ups, so a part that is missing at this moment is not searched for again.
    partsFound = true;
    parts.Find(*owner);
    MakeRows();
    // Both popups share one path setting, but each resolves it from its own object.
    for (const auto& popup : {restartPopup, howToPopup})
        if (popup) BindClose(*popup, parts.Path("popupCloseButton"));
    if (const auto& viewPath = parts.Path("scrollViewRect"); !viewPath.empty())
        if (const auto view = Engine::ObjectReference::Find(*owner, viewPath)) {
            scrollViewRect = std::dynamic_pointer_cast<Engine::RectTransform>(view->transform());
            if (const auto scroll = view->GetComponent<Engine::UI::ScrollRect>()) {
                const std::weak_ptr<OrvantaPassPage> self =
                    std::static_pointer_cast<OrvantaPassPage>(shared_from_this());
                // Scrolling closes an open reward box by way of OnChangeValue.
                scroll->onValueChanged().Add([self](Engine::Vector2) {
                    if (const auto page = self.lock()) page->OnChangeValue();
                });
            }
        }
    if (const auto& contentPath = parts.Path("scrollViewContent"); !contentPath.empty())
        if (const auto content = Engine::ObjectReference::Find(*owner, contentPath))
            scrollViewContent = std::dynamic_pointer_cast<Engine::RectTransform>(content->transform());
    Bind(parts.Path("btnActivate"), &OrvantaPassPage::OnClickActivate);
    Bind(parts.Path("btnInfo"), &OrvantaPassPage::OnClickInfo);
    // The close button takes the same route as the end of the countdown, so both wait for the map
    // popup and end in the lobby.
    Bind(parts.Path("btnClose"), &OrvantaPassPage::EndSeason);
}

void OrvantaPassPage::MakeRows() {
    const auto owner = gameObject();
    if (!owner || !passItems.empty()) return;
    const auto& itemsPath = parts.Path("passItems");
    const auto list = itemsPath.empty() ? nullptr : Engine::ObjectReference::Find(*owner, itemsPath);
    if (!list) return;
    // Counting starts from the children already in the list: with 2 present, the first new row is
    // Tier3, placed at -2.5 row heights.
    std::size_t rows = list->transform()->Children().size();
    const auto& rowTemplate = parts.Path("rowTemplate");
    for (; !rowTemplate.empty() && rows < static_cast<std::size_t>(PassData::PASS_COUNT); ++rows) {
        const auto row = Engine::Templates::Instantiate(rowTemplate, list->transform());
        if (!row) break;
        row->SetName("Tier" + std::to_string(rows + 1));
        if (const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(row->transform()))
            rect->SetAnchoredPosition({0, -rowHeight * (static_cast<float>(rows) + 0.5f)});
    }
    for (const auto& child : list->transform()->Children())
        if (const auto row = child->GetComponent<PassItem>()) passItems.push_back(row);
}

void OrvantaPassPage::Init() {
    FindParts();
    const auto data = PlayerData::orvantaPassData();
    // Reads the popup values and not the current level and stars, so that Opening can later
    // animate from these to the present ones.
    pass_level = data->GetLevelPopup();
    star_count = data->GetStarPopup();
    if (passGauge) passGauge->SetGauge(false, pass_level, star_count);
    for (std::size_t row = 0; row < passItems.size(); ++row) {
        // Rows past PASS_COUNT are hidden without Init, which is why SetInfo tests IsInit before
        // it refreshes a row.
        const bool used = row < static_cast<std::size_t>(PassData::PASS_COUNT);
        if (used) passItems[row]->Init(static_cast<std::int32_t>(row));
        SetShown(passItems[row]->gameObject(), used);
    }
    strDaysLeft = Korvane::Localizations::Localization::localized("txt_days_left");
}

void OrvantaPassPage::SetInfo() {
    FindParts();
    if (scrollViewRect) {
        // The hook may be unset, and calling an empty std::function throws, so it is tested first;
        // without it no room is left for a banner.
        const float room = bannerShown() && bannerShown()() ? bannerRoom : 0;
        scrollViewRect->SetOffsetMin({scrollViewRect->offsetMin().x, room});
    }
    const bool premium = PlayerData::orvantaPassData()->IsActivatedPass();
    SetShown(goActivate, !premium);
    SetShown(goBonusTreasure, !premium);
    SetShown(goActivated, premium);
    for (const auto& row : passItems)
        if (row->IsInit) row->SetInfo();
}

void OrvantaPassPage::PlaceContent(float y) {
    if (scrollViewContent) scrollViewContent->SetAnchoredPosition({scrollViewContent->anchoredPosition().x, y});
}

void OrvantaPassPage::OnEnable() {
    UIPanel::OnEnable();
    FindParts();
    // The first row answers for the whole list, as a single Init call covers all the rows in use.
    if (passItems.empty() || !passItems.front()->IsInit) Init();
    if (restartPopup) restartPopup->Close(true);
    if (howToPopup) howToPopup->Close(true);
    SetShown(unlockAnimtor ? unlockAnimtor->gameObject() : nullptr, false);
    SetShown(goToast, false);
    HideAllBoxRewardInfo();
    SetInfo();
    PlaceContent(GetContentPoistion(pass_level).y);
    // A new number ends whatever an earlier showing still has running. If runs was 4, an opening
    // started then sees 5 at its next check and stops, so closing and reopening quickly does not
    // leave two openings moving the same rows.
    const std::uint64_t run = ++runs;
    closing = false;
    Korvane::Coroutines::GlobalCoroutine::Run(Opening(run));
    const std::weak_ptr<OrvantaPassPage> self = std::static_pointer_cast<OrvantaPassPage>(shared_from_this());
    Korvane::Coroutines::GlobalCoroutine::Run(PassCountdown::Run(
        PlayerData::orvantaPassData()->GetEndDate(), labelTimer, strDaysLeft,
        [self, run] {
            // True only while the page is alive, active and still in the showing that started this
            // countdown.
            const auto page = self.lock();
            return page && page->runs == run && page->isActiveAndEnabled();
        },
        [self] {
            if (const auto page = self.lock()) page->EndSeason();
        }));
}

void OrvantaPassPage::OnDisable() {
    // Makes the opening under way see that it is over. It then returns without lifting the blocker
    // or clearing opening, so both are reset here.
    ++runs;
    opening = false;
    SetShown(goUIBlocker, false);
    UIPanel::OnDisable();
}

// Plays the opening in steps: the page animation, the popups of a restarted pass, the gauge, then
// the unlocking, scrolling and locking of rows. When a check finds the run ended it returns
// without touching the blocker or opening, because by then these belong to OnDisable or to a newer
// run.
Korvane::Enumerator OrvantaPassPage::Opening(std::uint64_t run) {
    opening = true;
    SetShown(goUIBlocker, true);
    Korvane::Enumerator pages = Korvane::UI::Page::WaitAnimation();
    co_yield pages;
    const auto data = PlayerData::orvantaPassData();
    // The page closed or opened again: this opening is over.
    const auto ended = [this, run] { return run != runs; };
    if (ended()) co_return;
    if (!data->IsPlayingPass()) {
        SetShown(goUIBlocker, false);
        opening = false;
        co_return;
    }
    const std::int32_t season = data->GetSeasonNumber();
    // The level the rows show now, kept because record overwrites pass_level further down.
    const std::int32_t shown = pass_level;
    if (data->IsRestarted()) {
        // Lifted while the popups wait to be closed by the player, and put back before the
        // animated steps go on.
        SetShown(goUIBlocker, false);
        if (restartPopup) {
            restartPopup->Show();
            while (IsOpen(restartPopup) && !ended()) co_yield nullptr;
        }
        if (season == 1 && howToPopup) {
            co_yield nullptr;
            howToPopup->Show();
            while (IsOpen(howToPopup) && !ended()) co_yield nullptr;
        }
        if (ended()) co_return;
        SetShown(goUIBlocker, true);
        Korvane::Enumerator pause = Korvane::Coroutines::WaitRel(stepPause);
        co_yield pause;
    }
    // Shared with the gauge's callback, which may run after this coroutine has ended. Without a
    // gauge there is nothing to wait for.
    auto arrived = std::make_shared<bool>(!passGauge);
    const std::weak_ptr<OrvantaPassPage> self = std::static_pointer_cast<OrvantaPassPage>(shared_from_this());
    // Marks the new values as shown once the gauge has arrived. UpdatePopupValue comes before
    // GetLevelPopup so that pass_level takes what that call leaves. The data is updated even if
    // the page is gone by then.
    const auto record = [self, data, arrived] {
        *arrived = true;
        data->getStartCount = 0;
        data->UpdatePopupValue();
        if (const auto page = self.lock()) page->pass_level = data->GetLevelPopup();
    };
    if (passGauge)
        passGauge->SetGauge(true, data->GetLevel(), data->GetStar(), record);
    else
        record();
    while (!*arrived && !ended()) co_yield nullptr;
    if (ended()) co_return;
    // An unchanged level has nothing to unlock. The second test guards the index, since a level
    // equal to the number of rows has no row of its own.
    if (pass_level != shown && shown < static_cast<std::int32_t>(passItems.size())) {
        Korvane::Enumerator before = Korvane::Coroutines::WaitRel(stepPause);
        co_yield before;
        Korvane::Enumerator unlockRow = passItems[static_cast<std::size_t>(shown)]->UnlockAndWait();
        co_yield unlockRow;
        Korvane::Enumerator between = Korvane::Coroutines::WaitRel(stepPause);
        co_yield between;
        if (ended()) co_return;
        if (unlockAnimtor) {
            SetShown(unlockAnimtor->gameObject(), true);
            if (animator_unlock_callback)
                animator_unlock_callback->callback = [](const std::string& name) {
                    if (name != unlockClip) return;
                    if (const auto sound = Korvane::Utilities::ObjectTag::Get<Korvane::ContentSound>("Sound"))
                        sound->Play(unlockSound);
                };
            unlockAnimtor->Play(unlockClip);
        }
        Korvane::Enumerator after = Korvane::Coroutines::WaitRel(stepPause);
        co_yield after;
        const float from = GetContentPoistion(shown).y;
        const float to = GetContentPoistion(pass_level).y;
        // Going from level 0 to 1 skips the scroll, as both have position 0.
        if (from != to) {
            // The time grows with the tiers gained: from level 2 to 5 the content moves from one
            // row height to four in three times scrollSecondsPerTier.
            const float duration = static_cast<float>(pass_level - shown) * scrollSecondsPerTier;
            for (float elapsed = 0; elapsed < duration && !ended();) {
                // Capped at the duration so that the last step uses a factor of exactly 1,
                // whatever the length of the frame.
                elapsed = std::min(elapsed + Engine::Time::DeltaTime(), duration);
                PlaceContent(from + (to - from) * (elapsed / duration));
                if (elapsed < duration) co_yield nullptr;
            }
        }
        if (ended()) co_return;
        // Covers the rows gained, without the one at pass_level: from 2 to 5 these are the indexes
        // 2, 3 and 4.
        for (std::int32_t row = shown; row < pass_level && row < static_cast<std::int32_t>(passItems.size()); ++row)
            passItems[static_cast<std::size_t>(row)]->SetInfo();
        if (unlockAnimtor) {
            Korvane::Enumerator effect = unlockAnimtor->WaitPlaying();
            co_yield effect;
        }
        // The row at index pass_level is the next one to reach; at the top level there is none, so
        // the step is skipped.
        if (pass_level < PassData::PASS_COUNT && pass_level < static_cast<std::int32_t>(passItems.size())) {
            Korvane::Enumerator lockRow = passItems[static_cast<std::size_t>(pass_level)]->LockAndWait();
            co_yield lockRow;
        }
        if (ended()) co_return;
        SetShown(unlockAnimtor ? unlockAnimtor->gameObject() : nullptr, false);
    }
    SetShown(goUIBlocker, false);
    opening = false;
}

void OrvantaPassPage::OnClickInfo() {
    if (howToPopup) howToPopup->Show();
}

void OrvantaPassPage::OnClickActivate() {
    if (!zirelMapPopup) zirelMapPopup = ZirelMapPopup::Find();
    if (!zirelMapPopup) return;
    const std::weak_ptr<OrvantaPassPage> self = std::static_pointer_cast<OrvantaPassPage>(shared_from_this());
    // The callback needs the token that Add returns only after the callback has been made, so the
    // token sits in a shared box filled on return. With it the subscription removes itself when it
    // is first called.
    auto token = std::make_shared<std::uint64_t>(0);
    const std::weak_ptr<ZirelMapPopup> popup = zirelMapPopup;
    *token = zirelMapPopup->onActivate.Add([self, popup, token] {
        if (const auto shown = popup.lock()) shown->onActivate.Remove(*token);
        if (const auto page = self.lock()) page->OnActivate();
    });
    zirelMapPopup->OpenPopup();
}

void OrvantaPassPage::OnActivate() { SetInfo(); }

void OrvantaPassPage::ShowToast(bool bFree) {
    // Only the paid side without an active pass asks the player to activate; a free reward, or a
    // paid one with the pass active, gets the message about stars.
    const bool premiumOff = !bFree && !PlayerData::orvantaPassData()->IsActivatedPass();
    if (ToastMsg) {
        ToastMsg->localized = true;
        ToastMsg->localizationKey = premiumOff ? activateToastKey : moreStarsToastKey;
        ToastMsg->SetDirty();
    }
    // Shown again from hidden, so its clip starts over.
    SetShown(goToast, false);
    SetShown(goToast, true);
}

void OrvantaPassPage::ShowBoxRewardInfo(bool bFree, std::int32_t index) {
    // Called while the stored index and side still name the earlier box, so at most one box opened
    // this way stays open. An index out of range then leaves none open.
    HideBoxRewardInfo();
    if (index < 0 || index >= static_cast<std::int32_t>(passItems.size())) return;
    const auto& row = passItems[static_cast<std::size_t>(index)];
    if (const auto& icon = bFree ? row->passIcon_free : row->passIcon_active) icon->ShowBoxRewardInfo(true);
    // Stored one higher so that 0 can mean no box: index 4 is kept as 5, and HideBoxRewardInfo
    // turns it back into 4.
    showBoxRewarInfoIndex = index + 1;
    showBoxRewarInfoFree = bFree;
}

void OrvantaPassPage::HideBoxRewardInfo() {
    // Reads and clears the index in one step; with no box open, 0 becomes -1 and the next test
    // returns.
    const std::int32_t index = std::exchange(showBoxRewarInfoIndex, 0) - 1;
    if (index < 0 || index >= static_cast<std::int32_t>(passItems.size())) return;
    const auto& row = passItems[static_cast<std::size_t>(index)];
    if (const auto& icon = showBoxRewarInfoFree ? row->passIcon_free : row->passIcon_active)
        icon->ShowBoxRewardInfo(false);
}

// Goes through both icons of each row instead of the stored index, so it also closes boxes that
// were not opened through ShowBoxRewardInfo.
void OrvantaPassPage::HideAllBoxRewardInfo() {
    showBoxRewarInfoIndex = 0;
    for (const auto& row : passItems)
        for (const auto& icon : {row->passIcon_free, row->passIcon_active})
            if (icon) icon->ShowBoxRewardInfo(false);
}

void OrvantaPassPage::OnChangeValue() {
    if (showBoxRewarInfoIndex != 0) HideBoxRewardInfo();
}

void OrvantaPassPage::EndSeason() {
    // The close button and the countdown can both arrive here, and the flag lets only one Closing
    // run at a time.
    if (closing) return;
    closing = true;
    Korvane::Coroutines::GlobalCoroutine::Run(Closing());
}

// Holds the lobby back for as long as the map popup is shown. The flag is dropped before the lobby
// page appears, so a later call to EndSeason works again.
Korvane::Enumerator OrvantaPassPage::Closing() {
    if (!zirelMapPopup) zirelMapPopup = ZirelMapPopup::Find();
    while (zirelMapPopup && zirelMapPopup->IsShown()) co_yield nullptr;
    closing = false;
    if (const auto page = Korvane::UI::Page::Get(lobbyPageID)) page->Show();
}

std::shared_ptr<OrvantaPass> OrvantaPass::Instance() { return Korvane::Behaviour::Get<OrvantaPass>(); }

void OrvantaPass::OpenPassPage() {
    if (const auto page = Korvane::UI::Page::Get(OrvantaPassPage::pageID)) page->Show();
}

// Goes through the page so that its own refresh after an activation is set up here too.
void PassBonusTreasure::OnClickActivate() {
    if (const auto page = OrvantaPassPage::Find()) page->OnClickActivate();
}

void PassBonusTreasure::OnInitialize() {
    Behaviour::OnInitialize();
    const auto owner = gameObject();
    // The button is looked for on this same object; without one nothing is bound.
    const auto button = owner ? owner->GetComponent<Korvane::Button>() : nullptr;
    if (!button) return;
    const std::weak_ptr<PassBonusTreasure> self = std::static_pointer_cast<PassBonusTreasure>(shared_from_this());
    button->SetAction([self] {
        if (const auto treasure = self.lock()) treasure->OnClickActivate();
    });
}
