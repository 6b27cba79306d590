/*
 * Swings a set of interpolating rects towards 0 or 1, depending on whether the list of message
 * holders is empty. Entering the space and each change of that list call Refresh, which starts one
 * routine at most. The routine reads the list again every frame, so a change during a swing turns
 * it round without a second routine.
 */
#include "game/board/placement/FieldRectController.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/RectTransformLerp.h"
#include "framework/ui/pages/Page.h"
#include "game/board/placement/UIAreaRect.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

// The longest frame a swing takes into account, as the space clocks clamp theirs.
constexpr float maxStep = 0.05f;

} // namespace

void FieldRectController::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    GameEntity::OnAddToSpace(target);
    Refresh();
}

void FieldRectController::Refresh() {
    const auto target = space();
    if (animating || !target) return;
    // Raised before the routine is handed over, so further calls do nothing even while it still
    // waits for page animations; the routine lowers it when it ends.
    animating = true;
    target->coroutine->Run(Animation());
}

void FieldRectController::SetMessageState(const void* holder, bool state) {
    const auto found = std::find(messages.begin(), messages.end(), holder);
    // True when the holder is already in the wanted state. A holder is therefore listed once at
    // most, and a single removal undoes repeated adds.
    if ((found != messages.end()) == state) return;
    if (state)
        messages.push_back(holder);
    else
        messages.erase(found);
    Refresh();
}

std::vector<std::shared_ptr<Korvane::UI::RectTransformLerp>> FieldRectController::GetRects() {
    std::vector<std::shared_ptr<Korvane::UI::RectTransformLerp>> rects;
    // Areas without a game object or an interpolating rect are passed over, so the result may be
    // empty.
    for (const auto& area : Korvane::Behaviour::GetAllByID<UIAreaRect>(UIAreaRect::behaviourID)) {
        const auto object = area->gameObject();
        if (auto lerp = object ? object->GetComponent<Korvane::UI::RectTransformLerp>() : nullptr)
            rects.push_back(std::move(lerp));
    }
    return rects;
}

Korvane::Enumerator FieldRectController::Animation() {
    // A swing stopped half-way (the space destroyed) must not keep the controller busy.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{animating};
    // The wait comes before the swing takes its own token, which would otherwise be among the
    // animations waited for.
    Korvane::Enumerator settle = Korvane::UI::Page::WaitAnimation();
    co_yield settle;
    // Gathered once per swing, after the wait; areas that appear later are not moved by this
    // swing.
    const auto rects = GetRects();
    const auto busy = Korvane::UI::Page::NewActiveAnimation();
    while (true) {
        const float target = messages.empty() ? 0.0f : 1.0f;
        if (!rects.empty()) {
            // Real time: a paused space still makes room for a dialogue.
            const float step = swingSpeed * std::min(Engine::Time::UnscaledDeltaTime(), maxStep);
            // The min and max stop the time exactly on the target, which the equality test below
            // relies on: from 0.95 towards 1, the longest step of 3 * 0.05 = 0.15 gives 1, not
            // 1.1.
            currentRectTime = currentRectTime < target ? std::min(target, currentRectTime + step)
                                                       : std::max(target, currentRectTime - step);
            for (const auto& rect : rects) rect->Time(currentRectTime);
        }
        // With no rects this is true at once, so the swing ends in its first pass and
        // currentRectTime keeps its value.
        const bool arrived =
            std::all_of(rects.begin(), rects.end(), [target](const auto& rect) { return rect->Time() == target; });
        if (arrived || !IsAlive()) break;
        co_yield nullptr;
    }
    busy->Dispose();
}

} // namespace KMatchThree::Core
