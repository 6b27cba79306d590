/*
 * Drives the home screen: it finds the scene's parts by path, fills them from the player's
 * progress, and runs a queue of lobby events. OnInitialize caches the parts and binds the buttons,
 * OnEnable calls SetInfo on each showing, and SetInfo starts LobbyEvents when asked to. The
 * coroutines run on the global runner and pause on page animations, popups and star flights, while
 * uiMask holds the taps until the events end. current_level links the two halves: SetInfo chooses
 * it and StartLevel opens it. Scene parts may be absent, so most steps test for null first.
 * LobbyLevel at the end is a separate, smaller component with its own current_level.
 */
#include "game/screens/lobby/Lobby.h"

#include "engine/display/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelWorld.h"
#include "game/levelscripts/space/IDifficultyMarker.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/levelscripts/views/StarViews.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/meta/shop/CoinInfo.h"
#include "game/meta/store/Inventory.h"
#include "game/screens/boosters/ReadyLevel.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/episodes/EpisodePopup.h"
#include "game/screens/links/ServerLinks.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/rewards/RewardItem.h"
#include "game/screens/views/LobbyPassViews.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace KMatchThree {
namespace {

using Korvane::UI::Page;
using Screens::ServerLinks;

// Gives null for a missing root, transform or path, so callers can chain lookups without testing
// each step.
std::shared_ptr<Engine::GameObject> Child(const std::shared_ptr<Engine::GameObject>& root, std::string_view path) {
    const auto found = root && root->transform() ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

template <class C>
std::shared_ptr<C> ChildComponent(const std::shared_ptr<Engine::GameObject>& root, std::string_view path) {
    const auto child = Child(root, path);
    return child ? child->GetComponent<C>() : nullptr;
}

void SetActive(const std::shared_ptr<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// The button keeps only a weak reference to its target, so a press after the target is gone does
// nothing and the binding does not keep the screen alive.
template <class Self>
void Bind(const std::shared_ptr<Engine::GameObject>& part, std::weak_ptr<Self> self, void (Self::*action)()) {
    const auto button = part ? part->GetComponent<Korvane::Button>() : nullptr;
    if (!button) return;
    button->onClick.Add([self, action] {
        if (const auto owner = self.lock()) (owner.get()->*action)();
    });
}

// The pass widgets are whatever components of the scene implement the lobby's interfaces.
template <class I> std::shared_ptr<I> FindImplementation(const std::shared_ptr<Engine::GameObject>& root) {
    if (!root) return nullptr;
    // The interfaces are not looked up as component types; every component is tried with a dynamic
    // cast and the first match wins.
    for (const auto& component : root->GetComponentsInChildren<Engine::Component>(true))
        if (auto found = std::dynamic_pointer_cast<I>(component)) return found;
    return nullptr;
}

void ShowLevelEntry(const std::shared_ptr<Core::LevelScriptOrdered>& level, bool fromEpisodes) {
    for (const auto& panel : ReadyLevel::All()) panel->SetLevel(level, false, fromEpisodes);
}

} // namespace

// The order is tied to the test window: field 0 is the level field, so field n stands for entry n
// - 1. Inserting or moving an entry changes what the numbered fields count and grant.
const std::vector<std::string>& Lobby::testItemIDs() {
    static const std::vector<std::string> ids = {"Coin",
                                                 "Ingame_HammerBooster",
                                                 "Ingame_PlusBooster",
                                                 "Ingame_SuffleBooster",
                                                 "Pre_RocketBooster",
                                                 "Pre_BombBooster",
                                                 "Pre_RainbowBooster"};
    return ids;
}

std::int32_t Lobby::BackgroundIndex(std::int32_t nextLevel) {
    // Subtracting 1 keeps level 20 with its own block: 19 / 20 is 0, while level 21 gives 20 / 20
    // = 1. Level 61 gives 3 % 3 = 0 and starts the cycle again. Anything below 1 counts as level
    // 1.
    return ((std::max(nextLevel, 1) - 1) / levelsPerBackground) % 3;
}

void Lobby::OnInitialize() {
    UIPanel::OnInitialize();
    const auto root = gameObject();
    uiMask = Child(root, "UIMask");
    goBg.clear();
    // A missing background is stored as null, not skipped, because SetInfo compares positions in
    // this list with the background index.
    for (const char* name : {"Backgrounds/Bg0", "Backgrounds/Bg1", "Backgrounds/Bg2"})
        goBg.push_back(Child(root, name));
    goBtnComingSoon = Child(root, "ComingSoon");
    goBtnStartLevel = Child(root, "StartLevel");
    goNextLevel = Child(root, "NextLevel");
    goNextHint = Child(root, "NextHint");
    goAllCleared = Child(root, "AllCleared");
    goTestMode = Child(root, "TestMode");
    goCheatWindow = Child(root, "CheatWindow");
    badgeDailyFree = Child(root, "BadgeDailyFree");
    coinInfo = ChildComponent<CoinInfo>(root, "CoinInfo");
    labelDpi = ChildComponent<Engine::UI::Label>(root, "CheatWindow/Dpi");
    input.clear();
    labelCount.clear();
    for (int index = 0; index < 8; ++index) {
        // Absent fields and labels are kept as null entries too, so a position here stays equal to
        // the number in the scene path.
        input.push_back(ChildComponent<Engine::UI::InputField>(root, "CheatWindow/Input" + std::to_string(index)));
        labelCount.push_back(ChildComponent<Engine::UI::Label>(root, "CheatWindow/Count" + std::to_string(index)));
    }
    if (const auto target = Child(root, "PassStarTarget")) passStarTarget = target->transform();
    getPassStars.clear();
    if (const auto stars = Child(root, "PassStars"))
        for (const auto& item : stars->GetComponentsInChildren<RewardItem>(true)) getPassStars.push_back(item);
    FindPassViews();
    // Pairs with the Remove in OnDestroy; the list calls back through Refresh and visible.
    Korvane::UI::UIRefresh::Add(std::static_pointer_cast<Lobby>(shared_from_this()));
    const std::weak_ptr<Lobby> self = std::static_pointer_cast<Lobby>(shared_from_this());
    Bind(goBtnStartLevel, self, &Lobby::OnClickStartLevel);
    Bind(Child(root, "Levels"), self, &Lobby::OnClickLevels);
    Bind(Child(root, "Setting"), self, &Lobby::OnClickSetting);
    if (coinInfo) Bind(coinInfo->gameObject(), std::weak_ptr<CoinInfo>(coinInfo), &CoinInfo::OnClick);
    // The test button and the window's Close button share one handler, which toggles the window.
    Bind(goTestMode, self, &Lobby::OnClickCheat);
    Bind(Child(root, "CheatWindow/Close"), self, &Lobby::OnClickCheat);
    Bind(Child(root, "CheatWindow/DataClear"), self, &Lobby::OnClickDataClear);
    Bind(Child(root, "CheatWindow/SaveData"), self, &Lobby::OnClickSaveData);
    // These handlers need their field number, which Bind cannot pass, so they are added by hand
    // with the same weak-reference guard.
    for (int index = 0; index < 8; ++index)
        if (const auto button = ChildComponent<Korvane::Button>(root, "CheatWindow/Apply" + std::to_string(index)))
            button->onClick.Add([self, index] {
                if (const auto lobby = self.lock()) lobby->OnClickTestApply(index);
            });
}

// Fills only the views still empty, so calling it again keeps those already found. The lobby's own
// tree is searched before the whole interface.
void Lobby::FindPassViews() {
    const auto root = gameObject();
    // The box sits in the lobby; the pass-over popup may stand beside it, over the whole interface.
    const auto top = root && root->transform() ? root->transform()->root() : nullptr;
    const auto interfaceRoot = top ? top->gameObject() : nullptr;
    if (!passBox) passBox = FindImplementation<Core::IPassBox>(root);
    if (!passOverPopup) passOverPopup = FindImplementation<Core::IPassOverPopup>(root);
    if (!passOverPopup) passOverPopup = FindImplementation<Core::IPassOverPopup>(interfaceRoot);
}

void Lobby::OnDestroy() {
    // The refresh list outlives the screens: a lobby left on it would hold its pass box and labels past
    // the end of the run.
    Korvane::UI::UIRefresh::Remove(std::static_pointer_cast<Lobby>(shared_from_this()));
    UIPanel::OnDestroy();
}

void Lobby::OnEnable() {
    UIPanel::OnEnable();
    SetActive(goCheatWindow, false);
    SetActive(goTestMode, ServerLinks::Ask(ServerLinks::Installed().isTestMode));
    // Standing behind another page the lobby is only seen: that page takes the taps, and the events wait for the
    // lobby's own page.
    SetActive(uiMask, !standingBehind);
    SetInfo(!standingBehind);
}

void Lobby::OnDisable() {
    // Standing behind lasts for one showing. StandBehind has to be called before the lobby is
    // enabled, since OnEnable reads the flag, and clearing it here lets the next OnEnable raise
    // the mask and run the events.
    standingBehind = false;
    UIPanel::OnDisable();
}

void Lobby::OnLobbyPageShown() {
    if (!standingBehind || !isActiveAndEnabled()) return;
    // It comes in as the page brings in a hidden lobby, in the same order: its show holds the pages, the advert
    // its page brings waits for that, and its mask takes the taps until its events have run.
    SetVisible(false, true);
    SetVisible(true);
}

void Lobby::SetInfo(bool bCheckEvent) {
    const std::int32_t next = ::LevelManager::lastLevelOrder() + 1;
    const std::int32_t background = BackgroundIndex(next);
    for (std::size_t index = 0; index < goBg.size(); ++index)
        SetActive(goBg[index], static_cast<std::int32_t>(index) == background);
    // Cleared first, so that past the last level StartLevel finds nothing to open.
    current_level = nullptr;
    // Past the last level the number would name a level already won as the next one.
    const bool allCleared = next > ::LevelManager::MaxLevel();
    SetActive(goNextLevel, !allCleared);
    SetActive(goNextHint, !allCleared);
    SetActive(goAllCleared, allCleared);
    if (allCleared) {
        SetActive(goBtnStartLevel, false);
        SetActive(goBtnComingSoon, true);
    } else {
        SetActive(goBtnComingSoon, false);
        SetActive(goBtnStartLevel, true);
        current_level = ::LevelManager::GetCurrentLevel(next);
        // The difficulty markers are found by behaviour ID across the scene, then cast to the
        // interface; a behaviour under that ID that is not a marker is passed over.
        if (current_level)
            for (const auto& behaviour :
                 Korvane::Behaviour::GetAllByID<Korvane::Behaviour>(Core::IDifficultyMarker::lobbyID))
                if (const auto marker = std::dynamic_pointer_cast<Core::IDifficultyMarker>(behaviour))
                    marker->SetDifficulty(current_level->difficulty);
        for (const auto& format : Korvane::Behaviour::GetAllByID<Korvane::UI::LabelFormat>("LevelNumber"))
            format->Set("value", std::to_string(next));
    }
    Refresh();
    const auto pass = Meta::PlayerData::orvantaPassData();
    // With pass stars waiting to fly, the box is left as it is; LobbyEvents updates it after the
    // stars have landed, so the gain is not shown early.
    if (passBox && (!pass || pass->GetStarPopup() == 0)) passBox->SetInfo();
    const Engine::Vector3 target = passStarTarget ? passStarTarget->position() : Engine::Vector3{};
    // Hides the stars and presets their destination, so none left from an earlier showing is
    // visible before its flight.
    for (const auto& star : getPassStars) {
        if (star && star->gameObject()) star->gameObject()->SetActive(false);
        if (star) star->SetMovement(target.x, target.y, true);
    }
    if (bCheckEvent) {
        // Set before the coroutine starts, so IsRunningEvents is already true when SetInfo
        // returns.
        runningEvents = true;
        Korvane::Coroutines::GlobalCoroutine::Run(LobbyEvents());
    }
    ServerLinks::Call(ServerLinks::Installed().checkRanking);
}

bool Lobby::visible() const { return isActiveAndEnabled(); }

void Lobby::Refresh() { SetActive(badgeDailyFree, ServerLinks::Ask(ServerLinks::Installed().isDailyFreeOffered)); }

// Runs the events strictly one after another: page animation, daily reward, star flight or new
// pass, end of pass, and last the release of the taps. Each wait holds back all that follows, so
// an event placed after the mask is dropped would run while the player can already tap.
Korvane::Enumerator Lobby::LobbyEvents() {
    Korvane::Enumerator pages = Page::WaitAnimation();
    co_yield pages;
    const auto user = Meta::PlayerData::userData();
    // The daily reward starts once level 9 is cleared, that is with level 10 next, and only if
    // today's attendance is not yet taken.
    if (::LevelManager::lastLevelOrder() >= 9 && user && !user->IsTodayAttend()) {
        Korvane::Enumerator settle = Korvane::Coroutines::WaitRel(0.5f);
        co_yield settle;
        if (const auto daily = DailyRewardPopup::Find()) {
            daily->SetInfo();
            daily->Show();
            while (daily->gameObject() && daily->gameObject()->activeSelf()) co_yield nullptr;
        }
    }
    const auto pass = Meta::PlayerData::orvantaPassData();
    if (pass && pass->IsPlayingPass()) {
        // The count is clamped at both ends: a negative value becomes 0, and 7 waiting stars with
        // 5 star objects fly as 5.
        const std::size_t count =
            std::min(static_cast<std::size_t>(std::max(pass->GetStarPopup(), 0)), getPassStars.size());
        const Engine::Vector3 target = passStarTarget ? passStarTarget->position() : Engine::Vector3{};
        for (std::size_t index = 0; index < count; ++index) {
            const auto& star = getPassStars[index];
            if (!star || !star->gameObject()) continue;
            const auto transform = star->gameObject()->transform();
            // The previous flight moved this object, so its local transform is reset to start
            // again from its parent's origin.
            transform->SetLocalPosition({});
            transform->SetLocalRotation({});
            transform->SetLocalScale({1, 1, 1});
            star->gameObject()->SetActive(true);
            // Each star stands for 0.25 s before it leaves, and the next appears 0.05 s later, so
            // three stars set off at about 0.25, 0.55 and 0.85 s.
            Korvane::Enumerator before = Korvane::Coroutines::WaitRel(0.25f);
            co_yield before;
            star->SetMovement(target.x, target.y, true);
            star->StartMove({});
            Korvane::Enumerator after = Korvane::Coroutines::WaitRel(0.05f);
            co_yield after;
        }
        // A star counts as flying while its object is active, so the wait below relies on each
        // star being deactivated at the end of its move.
        const auto flying = [this] {
            return std::any_of(getPassStars.begin(), getPassStars.end(), [](const std::shared_ptr<RewardItem>& star) {
                return star && star->gameObject() && star->gameObject()->activeSelf();
            });
        };
        while (flying()) co_yield nullptr;
        if (passBox) {
            // The flag is shared with the callback, so it stays valid whenever the box reports
            // back. The events go on only after that report.
            const auto finished = std::make_shared<bool>(false);
            passBox->UpdateInfo([finished] { *finished = true; });
            while (!*finished) co_yield nullptr;
        }
    } else if (pass && ::LevelManager::lastLevelOrder() >= pass->GetOpenLevel()) {
        Korvane::Enumerator settle = Korvane::Coroutines::WaitRel(1.0f);
        co_yield settle;
        pass->StartNewPass(false);
    }
    if (pass && pass->IsEndPass()) {
        const auto remain = pass->GetRemainRewardList();
        // An empty list also sums to 0: with nothing left to collect the next pass starts at once
        // and the box is refilled. Otherwise the popup gets the remaining rewards, and no new pass
        // is started here.
        if (std::accumulate(remain.begin(), remain.end(), 0) <= 0) {
            pass->StartNewPass(false);
            if (passBox) passBox->SetInfo();
        } else if (passOverPopup) {
            passOverPopup->OpenPopup(remain);
        }
    }
    // Releases the mask OnEnable raised. Every path through the events has to reach this point, or
    // the lobby stays untappable.
    SetActive(uiMask, false);
    runningEvents = false;
}

void Lobby::OnClickStartLevel() { Korvane::Coroutines::GlobalCoroutine::Run(StartLevel()); }

Korvane::Enumerator Lobby::StartLevel() {
    while (Page::IsAnimating()) co_yield nullptr;
    // A local copy keeps the chosen level through the waits below, even if SetInfo changes
    // current_level meanwhile.
    const auto level = current_level;
    if (!level) co_return;
    // A preview is loaded in full before the entry panels receive it.
    if (level->IsPreview()) {
        Korvane::Enumerator load = level->LoadCompletely();
        co_yield load;
    }
    ShowLevelEntry(level, false);
    if (const auto page = Page::Get("LevelSelected")) {
        page->Show();
        Korvane::Enumerator shown = Page::WaitAnimation();
        co_yield shown;
    }
}

void Lobby::OnClickLevels() {
    const auto episodes = Korvane::Behaviour::GetAllByID<EpisodePopup>(EpisodePopup::behaviourID);
    if (episodes.empty()) return;
    // The list is filled before its page is shown, and only the first registered popup is used.
    episodes.front()->SetInfo();
    if (const auto page = Page::Get("EpisodeSelect")) page->Show();
}

void Lobby::OnClickSetting() {
    if (const auto popup = Korvane::PopupPages::PopupPage::ByID(SettingPopup::popupID)) popup->Show();
}

// Label 0 shows the last cleared level; label n shows the count of item n - 1, or 0 without an
// inventory.
void Lobby::RefreshCounts() {
    const auto inventory = Meta::PlayerData::inventory();
    for (std::size_t index = 0; index < labelCount.size(); ++index) {
        if (!labelCount[index]) continue;
        const std::int32_t value = index == 0  ? ::LevelManager::lastLevelOrder()
                                   : inventory ? inventory->GetItemCount(testItemIDs()[index - 1])
                                               : 0;
        labelCount[index]->SetText(std::to_string(value));
    }
}

void Lobby::OnClickCheat() {
    RefreshCounts();
    if (!goCheatWindow) return;
    const bool open = !goCheatWindow->activeSelf();
    goCheatWindow->SetActive(open);
    if (labelDpi) labelDpi->SetText("DPI : " + std::to_string(static_cast<int>(Engine::Screen::dpi())) + " / Software");
    // Closing refills the lobby and runs its events, which applying a level deliberately left out
    // by passing false.
    if (!open) SetInfo(true);
}

void Lobby::OnClickTestApply(int num) {
    if (num < 0 || static_cast<std::size_t>(num) >= input.size() || !input[static_cast<std::size_t>(num)]) return;
    const auto& field = input[static_cast<std::size_t>(num)];
    const std::string& text = field->text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one positive number: an empty field, "12a", "-5" or a value too large
    // for int is refused, and the text stays in the field.
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return;
    if (num == 0) {
        // The value names the next level to play: entering 21 gives levels 1 to 20 three stars
        // each.
        if (const auto progress = Meta::PlayerData::levelProgress())
            for (int level = 1; level < value; ++level) progress->SetBestStar(level, 3);
        SetInfo(false);
    } else if (const auto inventory = Meta::PlayerData::inventory()) {
        inventory->EarnItems(testItemIDs()[static_cast<std::size_t>(num - 1)], value);
        Korvane::UI::UIRefresh::Invoke();
    }
    RefreshCounts();
    field->SetText("");
}

void Lobby::OnClickDataClear() {
    SetActive(goCheatWindow, false);
    SettingPopup::ClearAndRestart();
}

void Lobby::OnClickSaveData() { ServerLinks::Call(ServerLinks::Installed().sendSave); }

void Lobby::OnClickDPI(bool bDpi) {
    const float dpi = Engine::Screen::dpi();
    if (bDpi) {
        // A screen up to 1080 high gets dpi / 420, so 420 dpi gives 1.0; a taller one gets 0.3 of
        // that.
        Engine::Screen::SetFixedDpiFactor(Engine::Screen::height() <= 1080 ? dpi / 420 : 0.3f * dpi / 420);
        return;
    }
    // The fractions are cut off: 1080 by 1920 becomes 723 by 1286.
    Engine::Screen::SetResolution(static_cast<int>(Engine::Screen::width() * 0.67f),
                                  static_cast<int>(Engine::Screen::height() * 0.67f));
}

std::shared_ptr<Core::LevelScriptOrdered> LobbyLevel::WorldLevel(const std::string& world, std::int32_t order) {
    for (const auto& found : Core::LevelWorld::all()) {
        // The search goes on through later worlds of the same name when one lacks the order.
        if (!found || found->name != world) continue;
        for (const auto& level : found->levels)
            if (level && level->order == order) return level;
    }
    return nullptr;
}

void LobbyLevel::OnEnable() {
    Korvane::Behaviour::OnEnable();
    const std::int32_t next = ::LevelManager::lastLevelOrder() + 1;
    // The B world is asked first, and the base world only fills in when B has no level of that
    // order.
    current_level = WorldLevel(b_world, next);
    if (!current_level) current_level = WorldLevel(default_world, next);
}

void LobbyLevel::OnClickStart() { Korvane::Coroutines::GlobalCoroutine::Run(Starting()); }

Korvane::Enumerator LobbyLevel::Starting() {
    const auto stars = Korvane::Behaviour::GetAll<Core::LevelCompleteStar>();
    // All stars are reset first and the earned ones awarded only after the page has come in, so
    // the awards happen in view.
    for (const auto& star : stars) star->No();
    std::vector<std::shared_ptr<Core::LevelCompleteStar>> kept;
    const auto level = current_level;
    if (level) {
        level->OnSelect();
        const auto progress = Meta::PlayerData::levelProgress();
        const std::int32_t best = progress ? progress->GetBestStar(level->order) : 0;
        // With a best result of 2, stars 1 and 2 are kept and star 3 stays unawarded.
        for (const auto& star : stars)
            if (star->number <= best) kept.push_back(star);
        // The action holds the level itself, so the button starts this one even if current_level
        // changes later.
        for (const auto& button : Korvane::Behaviour::GetAllByID<Korvane::Button>("StartLevel"))
            button->SetAction([level] { Core::PuzzleSpace::TryToStart(level); });
    }
    if (const auto page = Page::Get("LevelSelected")) {
        page->Show();
        Korvane::Enumerator shown = Page::WaitAnimation();
        co_yield shown;
    }
    for (const auto& star : kept) star->Award();
}

} // namespace KMatchThree
