#pragma once

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/ui/events/EventHandlers.h"

#include <memory>

namespace Engine::UI {

class Graphic;

/// The colours a selectable tints its target graphic with, by state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool operator==(const ColorBlock&) const = default;
};

/// The base of the widgets: it can be switched off (by itself or by a canvas group above it),
/// follows the pointer and keyboard focus, and shows its state by tinting its target graphic.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    /// What the widget looks like now.
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() : Behaviour(false) {}

    /// Whether it takes input at all.
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value);
    /// True when it and every canvas group above it allow input.
    bool IsInteractable() const;
    /// The graphic tinted by state (the graphic on the same object unless set).
    std::shared_ptr<Graphic> targetGraphic() const;
    void SetTargetGraphic(const std::shared_ptr<Graphic>& value);
    /// The tints by state.
    const ColorBlock& colors() const { return colorBlock; }
    void SetColors(const ColorBlock& value);
    /// The state shown now.
    SelectionState currentSelectionState() const;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    /// Reads "interactable", "targetGraphic" (a path), "normalColor", "highlightedColor",
    /// "pressedColor", "selectedColor" and "disabledColor".
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    /// Tints the target graphic for the current state.
    void ApplyState() const;
    /// Resolves a reference from this component's object.
    std::shared_ptr<GameObject> Referenced(const ObjectReference& reference) const;
    /// The component of type C on a referenced object, or none.
    template <class C> std::shared_ptr<C> ReferencedComponent(const ObjectReference& reference) const {
        const auto object = Referenced(reference);
        return object ? object->GetComponent<C>() : nullptr;
    }

private:
    bool interactableValue = true;
    ObjectReference target;
    ColorBlock colorBlock;
    bool hovered = false;
    bool pressed = false;
    bool focused = false;
};

} // namespace Engine::UI
