#include "game/screens/boosters/ReadyLevel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/pages/Page.h"
#include "game/board/bigblocks/BigBlock.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/content/LevelContent.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/levelscripts/goals/ColorCollectionGoal.h"
#include "game/levelscripts/goals/ContentCollectionGoal.h"
#include "game/levelscripts/goals/GoalIcons.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/levelscripts/views/GoalCounter.h"
#include "game/levelscripts/views/StarViews.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/screens/boosters/PreBoosterIcon.h"
#include "game/screens/views/DifficultyActive.h"

#include <algorithm>
#include <random>

namespace KMatchThree {
namespace {

void Bind(const std::shared_ptr<Engine::GameObject>& part, std::function<void()> action) {
    const auto button = part ? part->GetComponent<Korvane::Button>() : nullptr;
    if (button) button->onClick.Add(std::move(action));
}

// The palette colour the board will give a design colour. Settings that draw their colours at random
// would spend a draw of the game's generator, so they keep the design colour.
std::int32_t PaletteColor(const Core::LevelScriptBase& script, std::int32_t designColor) {
    if (!script.colorSettings || std::dynamic_pointer_cast<Core::RandomColorSettings>(script.colorSettings))
        return designColor;
    const auto colors = Korvane::Serialization::ISerializableExtensions::Clone(script.colorSettings);
    if (!colors) return designColor;
    if (!colors->colorPalette)
        colors->colorPalette = Korvane::Serialization::ISerializableExtensions::Clone(
            Core::LevelContent::GetDefault<Core::ItemColorPalette>());
    if (!colors->colorPalette) return designColor;
    colors->Initialize();
    const std::int32_t palette = colors->Convert(designColor);
    return palette < 0 ? designColor : palette;
}

} // namespace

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
    if (const auto goals = Part("Goals")) goalContainer = goals->GetComponent<Core::GoalContainer>();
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

void ReadyLevel::SetLevel(const std::shared_ptr<Core::LevelScriptBase>& level, bool bFailPopup, bool bEpisodePopup) {
    selectedLevel = level;
    IsFailPopup = bFailPopup;
    IsEpisodePopup = bEpisodePopup;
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
    if (IsFailPopup)
        PlayFailOnRunningCounters();
    else
        ShowGoalCounters();

    Core::LevelBooster::useBoosterIDs.clear();
    Core::LevelBooster::infiniteBoosterIDs.clear();
    Core::LevelBooster::freeBoosterIDs.clear();
    std::vector<std::shared_ptr<Core::LevelBooster>> boosters;
    for (const auto& item : Core::LevelContent::storage().items())
        if (const auto booster = std::dynamic_pointer_cast<Core::LevelBooster>(item)) boosters.push_back(booster);
    for (const auto& slot : boosterItems)
        if (slot && slot->gameObject()) slot->gameObject()->SetActive(false);

    const auto user = Meta::PlayerData::userData();
    const bool tutorialDone = user && user->HasEndTutorial(tutorialID);
    std::int32_t lowest = ::LevelManager::MaxLevel();
    std::int32_t highest = 0;
    std::size_t slot = 0;
    for (const auto& id : boosterIDs) {
        const auto found =
            std::find_if(boosters.begin(), boosters.end(),
                         [&id](const std::shared_ptr<Core::LevelBooster>& booster) { return booster->ID() == id; });
        if (found == boosters.end() || slot >= boosterItems.size()) continue;
        const bool locked = LevelOrder() < (*found)->openLevel && !tutorialDone;
        boosterItems[slot]->Show(*found, locked);
        lowest = std::min(lowest, (*found)->openLevel);
        highest = std::max(highest, (*found)->openLevel);
        ++slot;
    }
    if (lowest == LevelOrder() && !tutorialDone) Korvane::Coroutines::GlobalCoroutine::Run(UnlockTutorial());
    if (IsFailPopup) {
        if (const auto object = gameObject())
            if (const auto sound = object->GetComponent<Korvane::ContentSound>()) sound->Play("Fail");
        if (LevelOrder() >= highest && user && !user->CanFreeContinue()) OfferFreeBooster();
    }
    const std::int32_t difficulty = selectedLevel ? static_cast<std::int32_t>(selectedLevel->difficulty) : 0;
    for (const auto& marker : Korvane::Behaviour::GetAllByID<DifficultyActive>(Core::IDifficultyMarker::levelID))
        marker->SetActive(difficulty);
}

void ReadyLevel::OnDisable() {
    UIPanel::OnDisable();
    for (const auto& counter : counterBodies)
        if (counter) counter->Hide();
}

// The goals the level asks to collect, read from its design before any board exists.
void ReadyLevel::ShowGoalCounters() {
    const auto designs = selectedLevel ? selectedLevel->GetDesigns() : std::vector<std::shared_ptr<Core::Level>>{};
    const auto design = designs.empty() ? nullptr : designs.front();
    if (!design) return;
    for (const auto& record : design->extensions) {
        if (!record || !std::dynamic_pointer_cast<Core::CollectionGoal>(record->Reference)) continue;
        const auto size = record->GetVariable<Core::CollectionSizeVariable>();
        const bool all = size && size->colall;
        std::int32_t count = size ? (all ? 0 : size->colcount) : 0;
        std::shared_ptr<Engine::Sprite> icon;
        if (std::dynamic_pointer_cast<Core::ColorCollectionGoal>(record->Reference)) {
            const auto colored = record->GetVariable<Core::ColoredVariable>();
            const std::int32_t colorID = PaletteColor(*selectedLevel, colored ? colored->info.ID : 0);
            icon =
                Core::GoalIcons::Named(Core::GoalIcons::ChipSpriteName(colorID, selectedLevel->chipBody.value_or("")));
        } else if (std::dynamic_pointer_cast<Core::ContentCollectionGoal>(record->Reference)) {
            const auto named = record->GetVariable<Core::ContentIDVariable>();
            const std::string id = named && named->id ? *named->id : std::string();
            const auto prototype = Core::LevelContent::GetItem<Core::SlotContent>(id);
            if (all) {
                for (const auto& slot : design->slots)
                    if (slot)
                        for (const auto& piece : slot->Content())
                            if (piece && piece->ID() == id) ++count;
            }
            if (const auto layered = std::dynamic_pointer_cast<Core::ExtendAroundBlocker>(prototype))
                count *= layered->layersCount;
            icon = prototype ? Core::GoalIcons::Named(prototype->miniIcon) : nullptr;
        } else {
            continue;
        }
        const auto counter = goalContainer ? goalContainer->GetNewCounter() : nullptr;
        if (!counter) continue;
        counter->SetIcon(icon);
        counterBodies.push_back(counter);
        counter->Show();
        counter->SetCount(std::to_string(count));
    }
}

// The counters of the lost level still stand in the head-up display: the goals left open shake.
void ReadyLevel::PlayFailOnRunningCounters() const {
    for (const auto& container : Korvane::Behaviour::GetAll<Core::GoalContainer>()) {
        if (container == goalContainer || !container->gameObject() || !container->gameObject()->activeInHierarchy())
            continue;
        const auto parent = container->gameObject()->transform();
        for (int index = 0; index < parent->childCount(); ++index) {
            const auto child = parent->GetChild(index);
            const auto object = child ? child->gameObject() : nullptr;
            const auto counter = object && object->activeSelf() ? object->GetComponent<Core::GoalCounter>() : nullptr;
            if (counter && !(counter->ico_check && counter->ico_check->activeSelf())) counter->PlayFail();
        }
    }
}

Korvane::Enumerator ReadyLevel::UnlockTutorial() {
    Korvane::Enumerator pages = Korvane::UI::Page::WaitAnimation();
    if (pages) co_yield pages;
    for (const auto& slot : boosterItems)
        if (slot) slot->OnClickUse();
    SetActive("UnlockNotice", true);
    if (const auto user = Meta::PlayerData::userData()) user->AddEndTutorial(tutorialID);
}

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
    freeBoosterIndex = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(unseeded)];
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
    if (IsUseFreeBooster) {
        SetActive("FreeBooster/AlreadyGot", false);
        SetActive("FreeBooster/AlreadyGot", true);
        return;
    }
    if (!adverts().showRewardAds || freeBoosterIndex < 0) return;
    const std::weak_ptr<ReadyLevel> self = std::static_pointer_cast<ReadyLevel>(shared_from_this());
    adverts().showRewardAds([self](bool watched) {
        const auto panel = self.lock();
        if (!panel || !watched) return;
        panel->boosterItems[static_cast<std::size_t>(panel->freeBoosterIndex)]->OnClickFree();
        panel->IsUseFreeBooster = true;
        panel->UpdateFreeBoosterLook();
    });
}

void ReadyLevel::OnClickPlay() {
    if (!selectedLevel || Korvane::UI::Page::IsAnimating()) return;
    if (!IsFailPopup) {
        Core::PuzzleSpace::TryToStart(selectedLevel);
        return;
    }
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
        const auto close = [](bool started) {
            if (!started) Core::PuzzleSpace::Close();
        };
        if (adverts().showLevelAds)
            adverts().showLevelAds(close);
        else
            close(false);
        return;
    }
    if (const auto space = Core::PuzzleSpace::Current(); space && !space->IsDestroyed()) space->Destroy();
    if (IsEpisodePopup)
        Korvane::UI::Page::Back();
    else if (const auto lobby = Korvane::UI::Page::Get("Lobby"))
        lobby->Show();
}

void ReadyLevel::OnClickDone() { SetActive("UnlockNotice", false); }

void ReadyLevel::ClearToastMsg() {
    for (const auto& slot : boosterItems)
        if (slot) slot->ClearToastMsg();
}

} // namespace KMatchThree
