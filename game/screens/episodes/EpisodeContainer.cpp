/*
 * Fills and animates one episode row. SetInfo works out the row's level range, compares it with
 * the next level to play, and sets gauge, count, icon and button from that, always leaving the row
 * rolled up. RollingOut and RollingUp are routines for the owner to run afterwards; they use the
 * range SetInfo stored and switch the level buttons on before the opening clips and off after the
 * closing ones. A tap on the head only passes the row's index to the owner's callback, which
 * decides what rolls.
 */
#include "game/screens/episodes/EpisodeContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/screens/episodes/EpisodeButton.h"

#include <algorithm>
#include <string>

namespace KMatchThree {
namespace {

std::shared_ptr<Engine::GameObject> Child(const std::shared_ptr<Engine::GameObject>& root, const std::string& path) {
    const auto found = root && root->transform() ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

template <class C>
std::shared_ptr<C> ChildComponent(const std::shared_ptr<Engine::GameObject>& root, const std::string& path) {
    const auto child = Child(root, path);
    return child ? child->GetComponent<C>() : nullptr;
}

} // namespace

void EpisodeContainer::OnInitialize() {
    Korvane::Behaviour::OnInitialize();
    const auto root = gameObject();
    label = ChildComponent<Korvane::UI::LabelFormat>(root, "Head/Number");
    animator = root ? root->GetComponent<Korvane::ContentAnimator>() : nullptr;
    buttons.clear();
    levels = Child(root, "Levels");
    if (levels)
        for (const auto& button : levels->GetComponentsInChildren<EpisodeButton>(true)) buttons.push_back(button);
    ico_progress.clear();
    // The five icons are stored in the order of the Icon values, which index this list directly; a
    // missing child stays as null so the later ones do not shift.
    for (int icon = 0; icon < 5; ++icon) ico_progress.push_back(Child(root, "Head/Icon" + std::to_string(icon)));
    progressGauge = ChildComponent<Engine::UI::Image>(root, "Head/Gauge/Fill");
    labClearCount = ChildComponent<Engine::UI::Label>(root, "Head/ClearCount");
    buttonSelect = ChildComponent<Korvane::Button>(root, "Head");
    const std::weak_ptr<EpisodeContainer> self = std::static_pointer_cast<EpisodeContainer>(shared_from_this());
    if (buttonSelect)
        buttonSelect->onClick.Add([self] {
            if (const auto row = self.lock()) row->OnClick();
        });
}

bool EpisodeContainer::SetInfo(std::int32_t episodeIndex, std::function<void(std::int32_t)> callback) {
    onClick = std::move(callback);
    index = episodeIndex;
    if (label) {
        label->Set("value", std::to_string(index + 1));
        // A row made after the launch is not among the labels the UI refresh redraws: it draws its own.
        if (const auto text = label->gameObject() ? label->gameObject()->GetComponent<Engine::UI::Label>() : nullptr)
            text->SetText(label->GetText());
    }
    startNumber = index * levelsPerEpisode + 1;
    // The end is exclusive and cut at the catalogue. With 50 levels, index 0 covers 1 up to 21 and
    // index 2 starts at 41 and ends at min(61, 51) = 51, a count of 10.
    lastNumber = std::min(index * levelsPerEpisode + levelsPerEpisode + 1, ::LevelManager::MaxLevel() + 1);
    const std::int32_t count = lastNumber - startNumber;
    const std::int32_t next = ::LevelManager::lastLevelOrder() + 1;
    const bool current = startNumber <= next && next < lastNumber;
    const auto progress = Meta::PlayerData::levelProgress();
    std::int32_t threeStars = 0;
    for (std::size_t button = 0; button < buttons.size(); ++button)
        if (progress && progress->GetBestStar(startNumber + static_cast<std::int32_t>(button)) == 3) ++threeStars;
    for (const auto& icon : ico_progress)
        if (icon) icon->SetActive(false);
    // The starting values describe an episode already passed: full gauge, every level cleared. The
    // locked and current branches replace them.
    float fill = 1;
    std::int32_t cleared = count;
    if (next < startNumber) {
        fill = 0;
        cleared = 0;
        shownIcon = Locked;
    } else if (current) {
        // With a range of 21 to 41 and next level 25, four levels are cleared: the gauge stands at
        // 0.2 and the text reads "4 / 20".
        cleared = next - startNumber;
        fill = count > 0 ? static_cast<float>(cleared) / static_cast<float>(count) : 0;
        shownIcon = Current;
    } else {
        // 14 three-star levels give FewThreeStars, 15 to 19 ManyThreeStars, and 20 AllThreeStars.
        shownIcon = threeStars < 15 ? FewThreeStars : threeStars < 20 ? ManyThreeStars : AllThreeStars;
    }
    // An episode that starts beyond the next level cannot be tapped open.
    if (buttonSelect) buttonSelect->interactable(next >= startNumber);
    if (progressGauge) progressGauge->SetFillAmount(fill);
    if (labClearCount) labClearCount->SetText(std::to_string(cleared) + " / " + std::to_string(count));
    if (shownIcon < ico_progress.size() && ico_progress[shownIcon]) ico_progress[shownIcon]->SetActive(true);
    if (animator) animator->Play("Roll_Up");
    SetUnrolled(false);
    return current;
}

// Without an animator this ends at once, so the rolling routines still go on to their remaining
// steps.
Korvane::Enumerator EpisodeContainer::PlayClip(const char* clip) {
    if (!animator) co_return;
    Korvane::Enumerator playing = animator->PlayAndWait(clip);
    co_yield playing;
}

Korvane::Enumerator EpisodeContainer::RollingOut() {
    // The buttons find their parts when they first wake, which their shown row lets them do.
    SetUnrolled(true);
    // Each button's level follows from its position. Positions past the catalogue are passed on
    // too, and the button hides itself: with 50 levels, the eleventh button of index 2 gets 51.
    for (std::size_t button = 0; button < buttons.size(); ++button)
        if (buttons[button]) buttons[button]->SetInfo(startNumber + static_cast<std::int32_t>(button));
    Korvane::Enumerator rolling = PlayClip("Rolling_Out");
    co_yield rolling;
    Korvane::Enumerator rolled = PlayClip("Roll_Out");
    co_yield rolled;
}

Korvane::Enumerator EpisodeContainer::RollingUp() {
    Korvane::Enumerator rolling = PlayClip("Rolling_Up");
    co_yield rolling;
    Korvane::Enumerator rolled = PlayClip("Roll_Up");
    co_yield rolled;
    // The buttons go only after both clips have ended; hiding them earlier would empty the row
    // while it still rolls.
    SetUnrolled(false);
}

Korvane::Enumerator EpisodeContainer::RollUp() {
    Korvane::Enumerator rolled = PlayClip("Roll_Up");
    co_yield rolled;
}

bool EpisodeContainer::IsUnrolled() const { return levels && levels->activeSelf(); }

// The list lays its rows out one under the other, so an unrolled row grows by its buttons.
void EpisodeContainer::SetUnrolled(bool unrolled) {
    if (levels) levels->SetActive(unrolled);
    const auto root = gameObject();
    // The preferred height is 110 rolled up and 110 + 700 = 810 unrolled.
    if (const auto element = root ? root->GetComponent<Engine::UI::LayoutElement>() : nullptr)
        element->SetPreferredHeight(unrolled ? rolledHeight + levelsHeight : rolledHeight);
}

void EpisodeContainer::OnClick() {
    if (onClick) onClick(index);
}

} // namespace KMatchThree
