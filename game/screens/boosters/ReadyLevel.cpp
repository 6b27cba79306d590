/*
 * Builds the panel shown before a level or after losing it, and routes its buttons to the level,
 * the pages and the adverts. SetLevel stores the level and mode first; OnEnable then resets the
 * booster choices, fills the slots and starts the unlock tutorial or the free offer where they
 * apply. The slots write choices into the shared LevelBooster lists and call back to the panels to
 * hide notices and toasts. Adverts are installed hooks shared by the panels, and each hook is
 * checked for being set before it is called.
 */
#include "game/screens/boosters/ReadyLevel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/pages/Page.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/levelscripts/views/StarViews.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/screens/boosters/PreBoosterIcon.h"

#include <algorithm>
#include <random>

namespace KMatchThree {
namespace {

// A part or button that is absent is skipped, so a panel layout without it still initializes.
void Bind(const std::shared_ptr<Engine::GameObject>& part, std::function<void()> action) {
    const auto button = part ? part->GetComponent<Korvane::Button>() : nullptr;
    if (button) button->onClick.Add(std::move(action));
}

} // namespace

ReadyLevel::Adverts& ReadyLevel::adverts() {
    static Adverts installed;
    return installed;
}

std::vector<std::shared_ptr<ReadyLevel>> ReadyLevel::All() {
    return Korvane::Behaviour::GetAllByID<ReadyLevel>(behaviourID);
}

std::shared_ptr<Engine::GameObject> ReadyLevel::Part(const std::string& path) const {
    const auto object = gameObject();
    const auto child = object && object->transform() ? object->transform()->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void ReadyLevel::SetActive(const std::string& part, bool on) const {
    if (const auto object = Part(part)) object->SetActive(on);
}

std::int32_t ReadyLevel::LevelOrder() const { return selectedLevel ? selectedLevel->order : 0; }

void ReadyLevel::OnInitialize() {
    UIPanel::OnInitialize();
    boosterItems.clear();
    // A slot that is absent leaves no gap: without Slot2, Slot3 takes index 1 and receives the
    // next booster.
    for (const char* name : {"Slots/Slot1", "Slots/Slot2", "Slots/Slot3"})
        if (const auto part = Part(name))
            if (auto slot = part->GetComponent<PreBoosterIcon>()) boosterItems.push_back(std::move(slot));
    const std::weak_ptr<ReadyLevel> self = std::static_pointer_cast<ReadyLevel>(shared_from_this());
    Bind(Part("Play"), [self] {
        if (const auto panel = self.lock()) panel->OnClickPlay();
    });
    Bind(Part("Close"), [self] {
        if (const auto panel = self.lock()) panel->OnClickClose();
    });
    Bind(Part("FreeBooster"), [self] {
        if (const auto panel = self.lock()) panel->OnClickFreeBooster();
    });
    Bind(Part("UnlockNotice/Done"), [self] {
        if (const auto panel = self.lock()) panel->OnClickDone();
    });
}

// Has to run before the panel is enabled, because OnEnable reads the level and the fail mode.
void ReadyLevel::SetLevel(std::shared_ptr<Core::LevelScriptBase> level, bool bFailPopup, bool bEpisodePopup) {
    selectedLevel = std::move(level);
    IsFailPopup = bFailPopup;
    IsEpisodePopup = bEpisodePopup;
    // Looks the number labels up by behaviour ID, not among this panel's children.
    for (const auto& format : Korvane::Behaviour::GetAllByID<Korvane::UI::LabelFormat>("SelectedNumber"))
        format->Set("value", std::to_string(LevelOrder()));
    if (IsFailPopup) return;
    const auto progress = Meta::PlayerData::levelProgress();
    const std::int32_t stars = progress ? progress->GetBestStar(LevelOrder()) : 0;
    for (const auto& star : Korvane::Behaviour::GetAll<Core::CompleteStar>()) star->SetActive(stars);
}

void ReadyLevel::OnEnable() {
    UIPanel::OnEnable();
    SetActive("Play", true);
    SetActive("FreeBooster", false);
    SetActive("UnlockNotice", false);
    SetActive("ReadyGroup", !IsFailPopup);
    SetActive("FailGroup", IsFailPopup);

    // Choices from an earlier showing must not carry over. This has to precede the tutorial below,
    // whose clicks fill the lists again.
    Core::LevelBooster::useBoosterIDs.clear();
    Core::LevelBooster::infiniteBoosterIDs.clear();
    Core::LevelBooster::freeBoosterIDs.clear();
    std::vector<std::shared_ptr<Core::LevelBooster>> boosters;
    for (const auto& item : Core::LevelContent::storage().items())
        if (const auto booster = std::dynamic_pointer_cast<Core::LevelBooster>(item)) boosters.push_back(booster);
    // Slots stay hidden unless a booster is found for them; Show makes the used ones active again.
    for (const auto& slot : boosterItems)
        if (slot && slot->gameObject()) slot->gameObject()->SetActive(false);

    const auto user = Meta::PlayerData::userData();
    const bool tutorialDone = user && user->HasEndTutorial(tutorialID);
    // Starting at the extremes lets the first booster found replace both values. Open levels 8, 10
    // and 12 give lowest 8 and highest 12.
    std::int32_t lowest = ::LevelManager::MaxLevel();
    std::int32_t highest = 0;
    std::size_t slot = 0;
    for (const auto& id : boosterIDs) {
        const auto found =
            std::find_if(boosters.begin(), boosters.end(),
                         [&id](const std::shared_ptr<Core::LevelBooster>& booster) { return booster->ID() == id; });
        // An ID missing from the catalogue does not use up a slot, so the next booster moves
        // forward.
        if (found == boosters.end() || slot >= boosterItems.size()) continue;
        // Once the tutorial is finished no slot is locked, whatever the level.
        const bool locked = LevelOrder() < (*found)->openLevel && !tutorialDone;
        boosterItems[slot]->Show(*found, locked);
        lowest = std::min(lowest, (*found)->openLevel);
        highest = std::max(highest, (*found)->openLevel);
        ++slot;
    }
    // With a lowest open level of 8, the tutorial runs on level 8 and not on 7 or 9, until it has
    // been recorded as finished.
    if (lowest == LevelOrder() && !tutorialDone) Korvane::Coroutines::GlobalCoroutine::Run(UnlockTutorial());
    if (IsFailPopup) {
        if (const auto object = gameObject())
            if (const auto sound = object->GetComponent<Korvane::ContentSound>()) sound->Play("Fail");
        // The free offer waits until the level has reached the highest open level: with 12 it can
        // appear on level 12 but not on 11. It also needs a loaded user who has no free continue.
        if (LevelOrder() >= highest && user && !user->CanFreeContinue()) OfferFreeBooster();
    }
}

Korvane::Enumerator ReadyLevel::UnlockTutorial() {
    // The clicks wait for the page's opening animation; an empty enumerator means there is nothing
    // to wait for.
    Korvane::Enumerator pages = Korvane::UI::Page::WaitAnimation();
    if (pages) co_yield pages;
    for (const auto& slot : boosterItems)
        if (slot) slot->OnClickUse();
    // Must follow the clicks, because a slot that gets chosen calls OnClickDone, which would hide
    // the notice again.
    SetActive("UnlockNotice", true);
    if (const auto user = Meta::PlayerData::userData()) user->AddEndTutorial(tutorialID);
}

// Offers one random slot for an advert, preferring boosters the player has run out of. With stocks
// 2, 0, 0 the draw is between indices 1 and 2; with 2, 1, 3 nothing is empty, so it covers 0, 1
// and 2.
void ReadyLevel::OfferFreeBooster() {
    if (!adverts().isRewardedReady || !adverts().isRewardedReady()) return;
    IsUseFreeBooster = false;
    std::vector<std::int32_t> candidates;
    for (std::size_t index = 0; index < boosterItems.size(); ++index)
        if (boosterItems[index] && boosterItems[index]->mBooster && boosterItems[index]->GetCount() == 0)
            candidates.push_back(static_cast<std::int32_t>(index));
    if (candidates.empty())
        for (std::size_t index = 0; index < boosterItems.size(); ++index)
            if (boosterItems[index] && boosterItems[index]->mBooster)
                candidates.push_back(static_cast<std::int32_t>(index));
    if (candidates.empty()) return;
    // Which slot is offered is not part of any game's rules: the engine's unseeded generator draws it.
    static std::minstd_rand unseeded{std::random_device{}()};
    // The distribution includes its upper bound, hence size minus one. The drawn value is a slot
    // index, not a position in candidates.
    freeBoosterIndex = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(unseeded)];
    // The offer borrows the picture the slot already shows, so the two match.
    const auto& offered = boosterItems[static_cast<std::size_t>(freeBoosterIndex)];
    const auto source = offered->Part("Icon");
    const auto from = source ? source->GetComponent<Engine::UI::Image>() : nullptr;
    const auto target = Part("FreeBooster/Icon");
    if (const auto image = target ? target->GetComponent<Engine::UI::Image>() : nullptr; image && from)
        image->SetSprite(from->sprite());
    SetActive("FreeBooster/AlreadyGot", false);
    SetActive("Play", false);
    SetActive("FreeBooster", true);
    UpdateFreeBoosterLook();
}

void ReadyLevel::UpdateFreeBoosterLook() {
    SetActive("FreeBooster/Dimmed", IsUseFreeBooster);
    SetActive("FreeBooster/Offer", !IsUseFreeBooster);
}

void ReadyLevel::OnClickFreeBooster() {
    // The booster was already granted in this offer. Switching the hint off and on enables it
    // afresh, even when it is still showing from the last click.
    if (IsUseFreeBooster) {
        SetActive("FreeBooster/AlreadyGot", false);
        SetActive("FreeBooster/AlreadyGot", true);
        return;
    }
    // An index of -1 means no slot has been offered yet.
    if (!adverts().showRewardAds || freeBoosterIndex < 0) return;
    const std::weak_ptr<ReadyLevel> self = std::static_pointer_cast<ReadyLevel>(shared_from_this());
    // The advert may end after the panel is gone, so the callback locks a weak reference. An
    // advert not watched to the end changes nothing, and the button can be pressed again.
    adverts().showRewardAds([self](bool watched) {
        const auto panel = self.lock();
        if (!panel || !watched) return;
        // The slot is granted first; the flag then blocks a second grant and switches the look to
        // dimmed.
        panel->boosterItems[static_cast<std::size_t>(panel->freeBoosterIndex)]->OnClickFree();
        panel->IsUseFreeBooster = true;
        panel->UpdateFreeBoosterLook();
    });
}

void ReadyLevel::OnClickPlay() {
    // Clicks during a page animation are ignored, so a level is not started in the middle of a
    // transition.
    if (!selectedLevel || Korvane::UI::Page::IsAnimating()) return;
    if (!IsFailPopup) {
        Core::PuzzleSpace::TryToStart(selectedLevel);
        return;
    }
    // Restarts when no interstitial started; with one started, this callback does nothing. Without
    // an installed hook the code below passes false, so the retry begins at once.
    const auto retry = [](bool started) {
        if (!started) Korvane::Coroutines::GlobalCoroutine::Run(Core::PuzzleSpace::Restarting());
    };
    if (adverts().showLevelAds)
        adverts().showLevelAds(retry);
    else
        retry(false);
}

void ReadyLevel::OnClickClose() {
    if (IsFailPopup) {
        // Same contract as the retry: the lost level is closed here only when no interstitial
        // started.
        const auto close = [](bool started) {
            if (!started) Core::PuzzleSpace::Close();
        };
        if (adverts().showLevelAds)
            adverts().showLevelAds(close);
        else
            close(false);
        return;
    }
    // On entry, a puzzle space still present is destroyed before the page changes; the check
    // avoids destroying it twice.
    if (const auto space = Core::PuzzleSpace::Current(); space && !space->IsDestroyed()) space->Destroy();
    if (IsEpisodePopup)
        Korvane::UI::Page::Back();
    else if (const auto lobby = Korvane::UI::Page::Get("Lobby"))
        lobby->Show();
}

// Serves the notice's own button and is also called by the slots after a choice or a free grant.
void ReadyLevel::OnClickDone() { SetActive("UnlockNotice", false); }

// A locked slot calls this on the panels before showing its own toast, so that one toast is
// visible at a time.
void ReadyLevel::ClearToastMsg() {
    for (const auto& slot : boosterItems)
        if (slot) slot->ClearToastMsg();
}

} // namespace KMatchThree
