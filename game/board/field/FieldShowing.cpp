/*
 * Places the board on screen and slides it in and out, through routines that yield until a
 * placement exists. GetTransform fits the board into a usable area of uiAreaRects, and
 * PlacementOrFallback adds the camera's view for when no area exists at all. Showing fills
 * uiAreaRects and, after its slide, listens to the areas' changes; Hiding drops both before
 * sliding out, so OnUIRectChanged moves the board only in between.
 */
#include "game/board/field/Field.h"
#include "game/board/field/FieldBoosterHooks.h"

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/ui/pages/Page.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/placement/UIAreaRect.h"
#include "game/board/slots/Slots.h"

namespace KMatchThree {
namespace {

using Korvane::Enumerator;
using Easing = Korvane::Utilities::EasingFunctions::Easing;

bool IsUsable(const std::shared_ptr<Core::UIAreaRect>& area) { return area && area->isActiveAndEnabled(); }

// How far beside its place the board stands before it slides in or after it slides out.
constexpr float slideOffset = 10.0f;

} // namespace

std::optional<Field::FieldTransform> Field::GetTransform(const std::shared_ptr<Core::UIAreaRect>& area) const {
    if (!slots || !slots->IsAlive()) return std::nullopt;
    // An unusable argument is no error: it counts as not given, and the list is searched instead.
    std::shared_ptr<Core::UIAreaRect> chosen = IsUsable(area) ? area : nullptr;
    if (!chosen && uiAreaRects)
        for (const auto& candidate : *uiAreaRects)
            if (IsUsable(candidate)) {
                chosen = candidate;
                break;
            }
    if (!chosen) return std::nullopt;
    const auto rect = chosen->WorldRect();
    // An area without a world rectangle ends the search; later candidates are not tried.
    if (!rect) return std::nullopt;
    return Core::FieldPlacement::Fit(*rect, slots->edge, chosen->camSizeRange);
}

void Field::OnUIRectChanged() {
    // A running move sets the root itself, so a change during it is ignored here.
    if (animate() || !root) return;
    if (const auto placement = GetTransform()) placement->Apply(*root);
}

void Field::RectClear() {
    if (uiAreaRects)
        for (const auto& area : *uiAreaRects)
            if (area) area->onChanged.Clear();
    uiAreaRects.reset();
}

float Field::SpaceDelta() const {
    const auto space = levelSpace();
    return space && space->time ? space->time->Delta : 0.0f;
}

Enumerator Field::Move(FieldTransform target, float duration, Easing easing) {
    // The weak pointer keeps the delta callback from holding the field alive; once the field is
    // gone, time stands still for the move.
    const std::weak_ptr<const Field> weak = std::static_pointer_cast<const Field>(shared_from_this());
    Enumerator move = placement.Move(root, target, duration, easing, [weak] {
        const auto field = weak.lock();
        return field ? field->SpaceDelta() : 0.0f;
    });
    co_yield move;
}

std::optional<Field::FieldTransform> Field::PlacementOrFallback() {
    if (auto placement = GetTransform()) return placement;
    // An area that exists but is inactive may still become usable, so the caller gets none and
    // keeps waiting.
    if (!Korvane::Behaviour::GetAllByID<Core::UIAreaRect>(Core::UIAreaRect::behaviourID).empty()) return std::nullopt;
    // A level screen without any board area would keep the board invisible and the level waiting for
    // ever: the board fills the camera's view instead.
    if (!slots || !slots->IsAlive()) return std::nullopt;
    if (!missingAreaLogged) {
        Engine::Debug::LogError("No screen area \"FieldRect\" to show the board in; it fills the camera's view");
        missingAreaLogged = true;
    }
    Engine::Rect view{-1, -1, 2, 2};
    if (camera) {
        const Engine::Vector2 centre = camera->position();
        // viewSize is taken as half extents: centre (1, 2) with (4, 3) gives a rectangle from (-3,
        // -1), 8 wide and 6 high.
        const Engine::Vector2 half = camera->viewSize();
        view = {centre.x - half.x, centre.y - half.y, half.x * 2, half.y * 2};
    }
    return Core::FieldPlacement::Fit(view, slots->edge, Korvane::Utilities::FloatRange(0.1f, 100.0f));
}

Enumerator Field::RefreshPositionSmooth() {
    std::optional<FieldTransform> target;
    while (!(target = PlacementOrFallback())) co_yield nullptr;
    Enumerator move = Move(*target, 1.0f, Easing::InOutQuad);
    co_yield move;
}

Enumerator Field::Showing() {
    Enumerator settle = Korvane::UI::Page::WaitAnimation();
    co_yield settle;
    uiAreaRects = Korvane::Behaviour::GetAllByID<Core::UIAreaRect>(Core::UIAreaRect::behaviourID);
    // Scale zero keeps the board unseen while the loop below waits for a placement.
    if (root) {
        root->SetPosition({0, 0, 0});
        root->SetLocalScale({0, 0, 0});
    }
    std::optional<FieldTransform> target;
    while (!(target = PlacementOrFallback())) co_yield nullptr;
    FieldTransform aside = *target;
    // A target at x = 2 makes the board start at x = 12.
    aside.position.x += slideOffset;
    if (root) aside.Apply(*root);
    // A simulation that waits for nothing shows nothing: the board takes its place at once, and no
    // pause holds the first turn back.
    const bool shown = !simulation || simulation->AllowToWait();
    Enumerator move = Move(*target, shown ? 0.5f : 0.0f, Easing::InCubic);
    co_yield move;
    const std::weak_ptr<Field> weak = std::static_pointer_cast<Field>(shared_from_this());
    FieldBoosterHooks::FillBoosterLists(weak.lock());
    if (uiAreaRects)
        for (const auto& area : *uiAreaRects) {
            if (!area) continue;
            // Clearing first leaves one listener per area when Showing runs again, but it also
            // drops listeners added by others.
            area->onChanged.Clear();
            area->onChanged.Add([weak] {
                if (const auto field = weak.lock()) field->OnUIRectChanged();
            });
        }
    // Catches up with area changes made during the slide, when no listener was attached yet.
    OnUIRectChanged();
    if (const auto space = levelSpace(); shown && space && space->time) {
        Enumerator pause = space->time->Wait(0.2f);
        co_yield pause;
    }
}

Enumerator Field::Hiding() {
    Enumerator settle = Korvane::UI::Page::WaitAnimation();
    co_yield settle;
    FieldBoosterHooks::ClearBoosterLists();
    std::optional<FieldTransform> target;
    while (!(target = PlacementOrFallback())) co_yield nullptr;
    // Must follow the wait above, because GetTransform reads uiAreaRects; from here on no area
    // change can pull the board back.
    RectClear();
    target->position.x -= slideOffset;
    Enumerator move = Move(*target, 0.5f, Easing::InCubic);
    co_yield move;
}

} // namespace KMatchThree
