/*
 * Tracks hover, press and focus for a widget and turns them into one tint on its target graphic.
 * Each event handler updates its flag and then calls ApplyState, which works out the current state
 * and looks up its colour. Interactability is computed afresh on each query from the widget's own
 * switch and the canvas groups above it, so it is not stored with the flags.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine::UI {

void Selectable::SetInteractable(bool value) {
    interactableValue = value;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!interactableValue) return false;
    // Starts at the widget's own object, so a group beside the widget counts as well.
    for (auto place = transform(); place; place = place->parent()) {
        const auto object = place->gameObject();
        if (!object) break;
        bool ignoreParents = false;
        for (const auto& group : object->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Checked before ignoreParents takes effect: a group that ignores its parents still
            // blocks the widgets under it when it is not interactable itself.
            if (!group->interactable()) return false;
            ignoreParents = ignoreParents || group->ignoreParentGroups();
        }
        // Breaks after all groups on this object were examined, so their order does not matter;
        // groups higher up no longer count.
        if (ignoreParents) break;
    }
    return true;
}

std::shared_ptr<GameObject> Selectable::Referenced(const ObjectReference& reference) const {
    const auto object = gameObject();
    return object ? reference.Resolve(*object) : nullptr;
}

std::shared_ptr<Graphic> Selectable::targetGraphic() const {
    if (auto referenced = ReferencedComponent<Graphic>(target)) return referenced;
    // The fallback applies when no path is set. A path that leads to no graphic gives null, so the
    // widget's own graphic is not tinted by mistake.
    return target.path().empty() ? GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(const std::shared_ptr<Graphic>& value) {
    target.Set(value ? value->gameObject() : nullptr);
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& value) {
    colorBlock = value;
    ApplyState();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a focused widget under the pointer shows Selected, not
    // Highlighted, and a disabled one hides all the other flags.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed) return SelectionState::Pressed;
    if (focused) return SelectionState::Selected;
    if (hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() const {
    const auto graphic = targetGraphic();
    if (!graphic) return;
    // Indexed by SelectionState, so the order here must match the enum's numbers, 0 for Normal to
    // 4 for Disabled.
    const Color colors[] = {colorBlock.normalColor, colorBlock.highlightedColor, colorBlock.pressedColor,
                            colorBlock.selectedColor, colorBlock.disabledColor};
    graphic->SetStateColor(colors[static_cast<int>(currentSelectionState())]);
}

void Selectable::OnDisable() {
    // The matching exit, release or deselect may not arrive while disabled; a stale flag would
    // show again on enabling.
    hovered = pressed = focused = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered = false;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press made while input is off is not remembered, so switching the widget on under a held
    // pointer does not show it as pressed.
    pressed = IsInteractable();
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed = false;
    ApplyState();
}

void Selectable::OnSelect(BaseEventData&) {
    focused = true;
    ApplyState();
}

void Selectable::OnDeselect(BaseEventData&) {
    focused = false;
    ApplyState();
}

void Selectable::SetFields(const FieldValues& fields) {
    // Each current value is passed as the fallback, and nothing is tinted here; OnEnable or a
    // later state change applies the colours.
    interactableValue = fields.Bool("interactable", interactableValue);
    if (const std::string* path = fields.Find("targetGraphic")) target.SetPath(*path);
    colorBlock.normalColor = fields.ColorValue("normalColor", colorBlock.normalColor);
    colorBlock.highlightedColor = fields.ColorValue("highlightedColor", colorBlock.highlightedColor);
    colorBlock.pressedColor = fields.ColorValue("pressedColor", colorBlock.pressedColor);
    colorBlock.selectedColor = fields.ColorValue("selectedColor", colorBlock.selectedColor);
    colorBlock.disabledColor = fields.ColorValue("disabledColor", colorBlock.disabledColor);
}

} // namespace Engine::UI
