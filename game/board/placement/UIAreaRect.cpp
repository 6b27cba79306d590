/*
 * Reports when a screen area's world rectangle changes. OnEnable records the starting rectangle
 * and placement, and Update compares against them each frame, first by the cheap placement mark
 * and only then by the rectangle itself. Listeners hear of a change through RaiseChanged, which
 * stays silent while the area is inactive or disabled.
 */
#include "game/board/placement/UIAreaRect.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/sprites/Image.h"

namespace KMatchThree::Core {
namespace {

// Null when the component has no game object or its transform is not a rectangle transform.
std::shared_ptr<Engine::RectTransform> RectOf(const Engine::Component& component) {
    const auto object = component.gameObject();
    return object ? std::dynamic_pointer_cast<Engine::RectTransform>(object->transform()) : nullptr;
}

} // namespace

std::optional<Engine::Rect> UIAreaRect::WorldRect() const {
    const auto rect = RectOf(*this);
    if (!rect) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    return Engine::Rect::Enclosing(corners);
}

void UIAreaRect::RaiseChanged() {
    if (isActiveAndEnabled()) onChanged.Invoke();
}

void UIAreaRect::Update() {
    const auto object = gameObject();
    const std::shared_ptr<Engine::Transform> transform = object ? object->transform() : nullptr;
    if (transform) {
        const Engine::Transform::PlacementMark placement = transform->Placement();
        // The mark is compared only together with the transform it was taken from, as it says
        // nothing about another one.
        if (transform.get() == lastTransform && placement == lastPlacement) return;
        lastTransform = transform.get();
        lastPlacement = placement;
    } else {
        // Forgets the old transform, so the next one found is measured afresh.
        lastTransform = nullptr;
    }
    const auto current = WorldRect();
    if (current == lastRect) return;
    // A rectangle that appears where there was none is recorded without an event; one that changes
    // or disappears raises it.
    const bool first = !lastRect;
    lastRect = current;
    if (!first) RaiseChanged();
}

void UIAreaRect::SetFields(const Engine::FieldValues& fields) {
    UIBehaviour::SetFields(fields);
    // The present values serve as fallbacks, so the defaults hold for keys that are not given.
    hideImage = fields.Bool("hideImage", hideImage);
    camSizeRange = Korvane::Utilities::FloatRange(fields.Float("camSizeRange.min", camSizeRange.min),
                                                  fields.Float("camSizeRange.max", camSizeRange.max));
}

void UIAreaRect::OnRegister() {
    UIBehaviour::OnRegister();
    // The flag is read here only, so it has to be set before registration to have an effect.
    if (!hideImage) return;
    if (const auto object = gameObject())
        if (const auto image = object->GetComponent<Engine::UI::Image>()) image->SetEnabled(false);
}

void UIAreaRect::OnEnable() {
    UIBehaviour::OnEnable();
    const auto rect = RectOf(*this);
    const auto object = gameObject();
    const auto canvas = object ? object->GetComponentInParent<Engine::Canvas>() : nullptr;
    const auto canvasRect = canvas ? RectOf(*canvas) : nullptr;
    // Without a canvas rectangle the position and screen size keep what was recorded before; the
    // area's own size below needs no canvas.
    if (canvasRect && rect) {
        const Engine::Vector3 local = canvasRect->InverseTransformPoint(rect->position());
        recordedPosition = {local.x, local.y};
        recordedScreenSize = canvasRect->sizeDelta();
    }
    if (rect) recordedSize = {rect->rect().width, rect->rect().height};
    // Taking the rectangle and its placement now keeps the first Update after enabling from
    // reporting a change when nothing has moved.
    lastRect = WorldRect();
    lastTransform = rect.get();
    if (rect) lastPlacement = rect->Placement();
}

} // namespace KMatchThree::Core
