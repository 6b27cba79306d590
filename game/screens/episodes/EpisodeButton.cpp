/*
 * Drives one level button from lookup to tap. OnInitialize gathers the parts by child path,
 * SetInfo turns a level number into a hidden, locked or open look and keeps the level, and a tap
 * runs a routine that hands that level to the entry panels before showing their page. SetInfo
 * draws on the parts already gathered, so it has to come after OnInitialize. Single parts that
 * were not found are skipped rather than treated as errors.
 */
#include "game/screens/episodes/EpisodeButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/screens/boosters/ReadyLevel.h"

#include "framework/core/routines/GlobalCoroutine.h"

#include <string>

namespace KMatchThree {
namespace {

std::shared_ptr<Engine::GameObject> Child(const std::shared_ptr<Engine::GameObject>& root, const std::string& path) {
    const auto found = root && root->transform() ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

void SetActive(const std::shared_ptr<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

void EpisodeButton::OnInitialize() {
    Korvane::Behaviour::OnInitialize();
    const auto root = gameObject();
    goNotOpenYet = Child(root, "NotOpenYet");
    goOpened = Child(root, "Opened");
    goBgDifficulty.clear();
    goStarOn.clear();
    for (int index = 0; index < 3; ++index) {
        // Difficulty children count from 0 and star children from 1, so index 0 finds
        // "Difficulty0" and "Star1". A child that is not found still takes its place as null,
        // which keeps index and meaning aligned.
        goBgDifficulty.push_back(Child(root, "Opened/Difficulty" + std::to_string(index)));
        goStarOn.push_back(Child(root, "Opened/Star" + std::to_string(index + 1)));
    }
    labelLavelNumber.clear();
    if (root)
        for (const auto& label : root->GetComponentsInChildren<Engine::UI::Label>(true))
            if (label->gameObject() && label->gameObject()->name() == "Number") labelLavelNumber.push_back(label);
    // The click handler holds the button weakly, so the handler does not keep it alive and a tap
    // after its end does nothing.
    const std::weak_ptr<EpisodeButton> self = std::static_pointer_cast<EpisodeButton>(shared_from_this());
    if (const auto button = root ? root->GetComponent<Korvane::Button>() : nullptr)
        button->onClick.Add([self] {
            if (const auto owner = self.lock()) owner->OnClickStart();
        });
}

// The lock is not stored apart: it is read from the look SetInfo chose, so a button without a
// "NotOpenYet" child never counts as locked.
bool EpisodeButton::IsLocked() const { return goNotOpenYet && goNotOpenYet->activeSelf(); }

void EpisodeButton::SetInfo(std::int32_t levelNumber) {
    const auto root = gameObject();
    if (levelNumber > ::LevelManager::MaxLevel()) {
        level = nullptr;
        SetActive(root, false);
        return;
    }
    SetActive(root, true);
    for (const auto& label : labelLavelNumber) label->SetText(std::to_string(levelNumber));
    level = ::LevelManager::GetCurrentLevel(levelNumber);
    // One level past the last order is open: with a last order of 41, level 42 opens and 43 is
    // locked. The level is already set by then, so a locked button has one too.
    if (levelNumber > ::LevelManager::lastLevelOrder() + 1) {
        SetActive(goNotOpenYet, true);
        SetActive(goOpened, false);
        return;
    }
    SetActive(goOpened, true);
    SetActive(goNotOpenYet, false);
    const auto difficulty = level ? static_cast<std::size_t>(level->difficulty) : 0;
    for (std::size_t index = 0; index < goBgDifficulty.size(); ++index)
        SetActive(goBgDifficulty[index], index == difficulty);
    const auto progress = Meta::PlayerData::levelProgress();
    const std::int32_t best = progress ? progress->GetBestStar(levelNumber) : 0;
    for (std::size_t index = 0; index < goStarOn.size() && static_cast<std::int32_t>(index) < best; ++index)
        SetActive(goStarOn[index], true);
}

void EpisodeButton::OnClickStart() {
    // The locked look alone would still let a tap open a level the player has not reached.
    if (IsLocked() || !level) return;
    Korvane::Coroutines::GlobalCoroutine::Run(Starting());
}

Korvane::Enumerator EpisodeButton::Starting() {
    while (Korvane::UI::Page::IsAnimating()) co_yield nullptr;
    // Read only after the wait, so a refill during the animation counts; the local copy then keeps
    // the same level through the load below.
    const auto chosen = level;
    if (!chosen) co_return;
    // A preview is loaded to the end before the panels receive the level.
    if (chosen->IsPreview()) {
        Korvane::Enumerator load = chosen->LoadCompletely();
        co_yield load;
    }
    for (const auto& panel : ReadyLevel::All()) panel->SetLevel(chosen, false, true);
    if (const auto page = Korvane::UI::Page::Get("LevelSelected")) {
        page->Show();
        Korvane::Enumerator shown = Korvane::UI::Page::WaitAnimation();
        co_yield shown;
    }
}

} // namespace KMatchThree
