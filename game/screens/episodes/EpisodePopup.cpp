/*
 * Builds the episode list and keeps one row unrolled. SetInfo makes the missing rows, refills the
 * kept ones, scrolls to the current row and starts its unrolling; a tap comes back through the
 * row's callback and runs Switching, which closes the open row before opening another. The
 * routines share two indices: selectedIndex names the open row, and UpdateIndex names the row that
 * the per-frame follower holds the scroll on. The content must have been found in OnInitialize
 * before SetInfo places rows under it.
 */
#include "game/screens/episodes/EpisodePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "game/meta/levels/LevelManager.h"
#include "game/screens/episodes/EpisodeContainer.h"

#include <algorithm>

namespace KMatchThree {

void EpisodePopup::SetFields(const Engine::FieldValues& fields) {
    UIPanel::SetFields(fields);
    rowTemplate = fields.Text("rowTemplate", rowTemplate);
}

void EpisodePopup::OnInitialize() {
    UIPanel::OnInitialize();
    const auto root = gameObject();
    scrollViewContent = root && root->transform() ? root->transform()->Find("Scroll/Content") : nullptr;
    const auto back = root && root->transform() ? root->transform()->Find("Back") : nullptr;
    if (const auto button = back ? back->gameObject()->GetComponent<Korvane::Button>() : nullptr)
        button->onClick.Add([] {
            if (const auto lobby = Korvane::UI::Page::Get("Lobby")) lobby->Show();
        });
}

void EpisodePopup::OnEnable() {
    UIPanel::OnEnable();
    Korvane::Coroutines::GlobalCoroutine::Run(Following());
}

// Runs once a frame while the panel is active and enabled, then ends; the next OnEnable starts a
// new one.
Korvane::Enumerator EpisodePopup::Following() {
    while (isActiveAndEnabled()) {
        FollowScroll();
        co_yield nullptr;
    }
}

void EpisodePopup::FollowScroll() {
    // Row 3 puts the content at a height of 3 * 122 = 366. At -1 the position is left alone, so
    // the list can be scrolled freely.
    if (UpdateIndex >= 0 && scrollViewContent)
        scrollViewContent->SetLocalPosition({0, static_cast<float>(UpdateIndex) * followRowHeight, 0});
}

void EpisodePopup::SetInfo() {
    // The index of the last row: 40 levels give 39 / 20 = 1 and 41 give 2. With no levels, -1 / 20
    // truncates to 0, which is why the loop also checks that the catalogue is not empty.
    const std::int32_t last = (::LevelManager::MaxLevel() - 1) / EpisodeContainer::levelsPerEpisode;
    std::int32_t currentIndex = -1;
    const std::weak_ptr<EpisodePopup> self = std::static_pointer_cast<EpisodePopup>(shared_from_this());
    for (std::int32_t idx = 0; idx <= last && ::LevelManager::MaxLevel() > 0; ++idx) {
        if (static_cast<std::size_t>(idx) >= episodeList.size()) {
            const auto row = Engine::Templates::Instantiate(rowTemplate, scrollViewContent);
            const auto container = row ? row->GetComponent<EpisodeContainer>() : nullptr;
            // A template that gives no row container ends the filling; the rows made so far stay
            // in use.
            if (!container) break;
            // A row made after the scene's launch joins the behaviours itself, its buttons with it.
            for (const auto& behaviour : row->GetComponentsInChildren<Korvane::Behaviour>(true))
                Korvane::Behaviour::Register(behaviour);
            row->SetActive(true);
            row->transform()->SetLocalPosition({});
            row->transform()->SetLocalRotation({});
            row->transform()->SetLocalScale({1, 1, 1});
            episodeList.push_back(container);
        }
        const bool current = episodeList[static_cast<std::size_t>(idx)]->SetInfo(idx, [self](std::int32_t index) {
            if (const auto list = self.lock()) list->OnClickEpisode(index);
        });
        if (current) currentIndex = idx;
    }
    // Once every episode is cleared none is current: the list opens where the player got to, the last one.
    if (currentIndex < 0) currentIndex = std::max(0, std::min(last, static_cast<std::int32_t>(episodeList.size()) - 1));
    if (scrollViewContent)
        scrollViewContent->SetLocalPosition({0, static_cast<float>(currentIndex) * openRowHeight, 0});
    // Every row filled above was left rolled up, so this one becomes the only open row. With an
    // empty list the index is 0, and the range check in Unroll stops there.
    Korvane::Coroutines::GlobalCoroutine::Run(Unroll(currentIndex));
}

Korvane::Enumerator EpisodePopup::Unroll(std::int32_t index) {
    selectedIndex = index;
    if (index < 0 || static_cast<std::size_t>(index) >= episodeList.size()) co_return;
    Korvane::Enumerator rolling = episodeList[static_cast<std::size_t>(index)]->RollingOut();
    co_yield rolling;
}

void EpisodePopup::OnClickEpisode(std::int32_t index) { Korvane::Coroutines::GlobalCoroutine::Run(Switching(index)); }

Korvane::Enumerator EpisodePopup::Switching(std::int32_t index) {
    // Taken before the wait, so the comparison below is with the row that was open when the tap
    // came.
    const std::int32_t open = selectedIndex;
    if (open >= 0 && static_cast<std::size_t>(open) < episodeList.size()) {
        Korvane::Enumerator rolling = episodeList[static_cast<std::size_t>(open)]->RollingUp();
        co_yield rolling;
    }
    // A tap on the open row only closes it: with row 2 open, tapping 2 leaves -1, while tapping 4
    // closes 2 and then unrolls 4.
    if (index == open) {
        selectedIndex = -1;
        co_return;
    }
    // Set before the unrolling so the follower holds the scroll on the row while it grows, and
    // cleared afterwards to release the scroll.
    UpdateIndex = index;
    Korvane::Enumerator unroll = Unroll(index);
    co_yield unroll;
    UpdateIndex = -1;
}

} // namespace KMatchThree
