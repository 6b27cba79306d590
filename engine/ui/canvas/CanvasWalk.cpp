/*
 * Flattens a canvas's object tree into a list of graphics with their pixel matrix, clip and group
 * state. Collect works out the starting rectangle and what the groups above the canvas impose,
 * then Visit recurses from the canvas's object. The state is passed by value, so a mask or group
 * affects its own subtree and not its siblings.
 */
#include "engine/ui/canvas/CanvasWalk.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/GeometryClip.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

// Masks narrow the clip on the way down, while the screen rectangle stays whole for graphics that
// are not maskable.
struct WalkState {
    Rect clip;
    Rect screen;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Padding is taken off in local units: a width of 100 with left 10 and right 20 starts 10 further
// in and is 70 wide. The result is the upright box around the transformed corners, so a rotated
// mask clips to its bounding box.
Rect MaskPixels(const RectTransform& rect, const RectMask& mask, const Matrix4x4& toPixels) {
    const Rect local = rect.rect();
    const Vector4 pad = mask.padding();
    const Rect inner{local.x + pad.x, local.y + pad.y, local.width - pad.x - pad.z, local.height - pad.y - pad.w};
    const Vector3 corners[4] = {toPixels.MultiplyPoint({inner.xMin(), inner.yMin(), 0}),
                                toPixels.MultiplyPoint({inner.xMax(), inner.yMin(), 0}),
                                toPixels.MultiplyPoint({inner.xMax(), inner.yMax(), 0}),
                                toPixels.MultiplyPoint({inner.xMin(), inner.yMax(), 0})};
    return Rect::Enclosing(corners);
}

void Visit(const GameObject& object, const Matrix4x4& toPixels, WalkState state, bool isWalkRoot,
           std::vector<CanvasItem>& items) {
    // The object's own flag is enough, since Collect checked the ancestors and an inactive parent
    // ends its branch.
    if (!object.activeSelf() || !object.IsAlive()) return;
    const auto& components = object.GetAllComponents();
    for (const auto& component : components) {
        // The canvas being walked is exempt, or one that overrides sorting would stop its own
        // walk.
        if (!isWalkRoot)
            if (const auto* nested = dynamic_cast<const Canvas*>(component.get()))
                if (nested->enabled() && nested->overrideSorting()) return;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->enabled()) {
            // An ignoring group replaces what came from above: under a parent at 0.5, a group at
            // 0.5 gives 0.5 instead of 0.25.
            if (group->ignoreParentGroups()) {
                state.alpha = group->alpha();
                state.blocksRaycasts = group->blocksRaycasts();
                state.interactable = group->interactable();
            } else {
                state.alpha *= group->alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
                state.interactable = state.interactable && group->interactable();
            }
        }
    }
    // A separate loop, so that a group applies to its object's graphic even when it comes later in
    // the component list.
    for (const auto& component : components)
        if (auto* graphic = dynamic_cast<UI::Graphic*>(component.get()); graphic && graphic->enabled())
            items.push_back({graphic, toPixels, graphic->maskable() ? state.clip : state.screen, state.alpha,
                             state.blocksRaycasts, state.interactable});
    const auto place = object.transform();
    const auto rect = std::dynamic_pointer_cast<RectTransform>(place);
    // Masks are applied after the object's own graphic was added, which leaves that graphic
    // unclipped.
    for (const auto& component : components)
        if (const auto* mask = dynamic_cast<const RectMask*>(component.get()); mask && mask->enabled() && rect) {
            state.clip = UI::Intersect(state.clip, MaskPixels(*rect, *mask, toPixels));
            if (state.clip.width <= 0 || state.clip.height <= 0) return;
        }
    for (const auto& child : place->Children()) {
        const auto childPlace = child->transform();
        // The local transform is applied first and the parent's pixel matrix after it, so the
        // order of the product matters.
        const Matrix4x4 childToPixels =
            toPixels *
            Matrix4x4::TRS(childPlace->localPosition(), childPlace->localRotation(), childPlace->localScale());
        Visit(*child, childToPixels, state, false, items);
    }
}

} // namespace

void CanvasWalk::Collect(const Canvas& canvas, const Matrix4x4& worldToPixels, std::vector<CanvasItem>& items) {
    const auto object = canvas.gameObject();
    const auto place = canvas.transform();
    if (!object || !place || !object->activeInHierarchy()) return;
    const Rect target = canvas.TargetPixels();
    const auto view = canvas.drawingCamera();
    const float targetHeight = static_cast<float>(view ? view->targetHeight() : static_cast<int>(target.height));
    WalkState state;
    // Turns a rectangle measured from the bottom into one from the top: in a target 1080 high, a
    // viewport at y 100 with height 500 starts at 480.
    state.screen = {target.x, targetHeight - (target.y + target.height), target.width, target.height};
    state.clip = state.screen;
    // Groups above a nested canvas still fade and gate it.
    for (auto parent = place->parent(); parent; parent = parent->parent())
        if (const auto parentObject = parent->gameObject())
            for (const auto& group : parentObject->GetComponents<CanvasGroup>()) {
                if (!group->enabled()) continue;
                state.alpha *= group->alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
                state.interactable = state.interactable && group->interactable();
            }
    // Visit reads the groups on the canvas's own object. The loop above starts at the parent for
    // that reason, or an alpha of 0.5 would count twice.
    Visit(*object, worldToPixels * place->localToWorldMatrix(), state, true, items);
}

} // namespace Engine
