/*
 * Drives the map's level buttons: the body finds its labels and star objects, while the button
 * keeps the lock, plays the clips and opens the entry page. A click runs Select on the space's
 * coroutine, which prepares the shared entry page for this level before showing it. The start
 * button there leads back to StartLevel. Body and animator are picked up in OnAddToSpace; until
 * then the lock can change, but no clip or star follows.
 */
#include "game/meta/map/LevelButton.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/pages/Page.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/levelscripts/views/StarViews.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/progress/LevelProgressModule.h"

#include <algorithm>
#include <string_view>

namespace KMatchThree::Seasons {

namespace {

constexpr const char* entryPage = "LevelSelected";
constexpr const char* startButtonID = "StartLevel";

} // namespace

// The function is empty until one is assigned through the returned reference, and Select skips the
// step while it is.
std::function<void(const std::shared_ptr<Core::LevelScriptOrdered>&)>& LevelButton::fillEntryPanels() {
    static std::function<void(const std::shared_ptr<Core::LevelScriptOrdered>&)> fill;
    return fill;
}

void LevelButtonBody::SetStars(std::int32_t count) {
    count = std::clamp(count, 0, 3);
    for (std::size_t index = 0; index < stars.size(); ++index)
        if (stars[index]) stars[index]->SetActive(static_cast<std::int32_t>(index) < count);
}

void LevelButtonBody::Initialize() {
    SpaceObject::Initialize();
    const auto object = gameObject();
    if (!object) return;
    labels = object->GetComponentsInChildren<Korvane::UI::LabelFormat>(true);
    stars.clear();
    for (const std::string& path : starPaths) {
        const auto found = transform()->Find(path);
        // A path that is not found still takes a slot, so the later stars keep their index and
        // SetStars lights the right ones.
        stars.push_back(found ? found->gameObject() : nullptr);
    }
}

void LevelButtonBody::Rollout() {
    for (const auto& label : labels)
        if (label) label->SetText("");
}

void LevelButtonBody::SetFields(const Engine::FieldValues& fields) {
    SpaceObject::SetFields(fields);
    const std::string* text = fields.Find("stars");
    // Without the field the present paths stay. Initialize resolves the paths, so fields set after
    // it do not change the stars already found.
    if (!text) return;
    starPaths.clear();
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        starPaths.emplace_back(rest.substr(0, comma));
        // Splits at commas without trimming: "a,b" gives two paths, and a trailing comma adds
        // none.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
}

void LevelButton::Lock() {
    locked = true;
    if (animator) animator->Rewind(unlockClip);
}

void LevelButton::UnlockFast() {
    locked = false;
    // Jumps to the end of the clip that Lock rewinds to its start, so the unlocked look appears
    // without playing.
    if (animator) animator->RewindEnd(unlockClip);
}

void LevelButton::UnlockCurrent() {
    locked = false;
    if (animator) animator->Play(currentClip);
}

void LevelButton::SetStars(std::int32_t count) {
    if (buttonBody) buttonBody->SetStars(count);
}

void LevelButton::StartLevel() {
    if (level) Core::PuzzleSpace::TryToStart(level);
}

bool LevelButton::IsAvaliableForClick(int) const { return !locked; }

void LevelButton::OnClick(int) {
    if (locked) return;
    const auto owner = space();
    if (owner) owner->coroutine->Run(Select());
}

Korvane::Enumerator LevelButton::Select() {
    // The stars are shared between levels, so those of the previous selection are cleared first.
    // With a best result of 2, the stars numbered 1 and 2 are collected here and awarded after the
    // page's wait.
    for (const auto& star : Korvane::Behaviour::GetAll<Core::LevelCompleteStar>()) star->No();
    std::vector<std::shared_ptr<Core::LevelCompleteStar>> awarded;
    if (level) {
        level->OnSelect();
        const std::int32_t best = Meta::PlayerData::levelProgress()->GetBestStar(level->order);
        for (const auto& star : Korvane::Behaviour::GetAll<Core::LevelCompleteStar>())
            if (star->number <= best) awarded.push_back(star);
        // The entry panel shows whatever level it was given last: give it this one before it opens.
        if (const auto& fill = fillEntryPanels()) fill(level);
    }
    // The start button outlasts this selection, so it holds the level button weakly, and a press
    // does nothing once that is gone. The action is set before the page opens, so a press cannot
    // start the level selected earlier.
    const std::weak_ptr<GameEntity> self = weak_from_this();
    for (const auto& button : Korvane::Behaviour::GetAllByID<Korvane::Button>(startButtonID))
        button->SetAction([self] {
            if (const auto pressed = std::dynamic_pointer_cast<LevelButton>(self.lock())) pressed->StartLevel();
        });
    if (const auto page = Korvane::UI::Page::Get(entryPage)) {
        Korvane::Enumerator showing = page->ShowAndWait();
        co_yield showing;
    }
    for (const auto& star : awarded) star->Award();
}

void LevelButton::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    SpacePhysicalItem::OnAddToSpace(target);
    buttonBody = std::dynamic_pointer_cast<LevelButtonBody>(body);
    if (!buttonBody) return;
    // Read once, here, so the level has to be assigned before the button is added; without one the
    // number stays blank.
    const std::string number = level ? std::to_string(level->order) : std::string();
    for (const auto& label : buttonBody->labels)
        if (label) label->Set("number", number);
    SetStars(0);
    animator = buttonBody->GetComponent<Korvane::ContentAnimator>();
}

} // namespace KMatchThree::Seasons
