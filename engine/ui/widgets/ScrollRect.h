#pragma once

#include "engine/platform/Signal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

/// Moves its content inside its viewport by drags and the wheel: the content can coast after a
/// release and, past an edge, is either stopped there (clamped) or pulled back (elastic).
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// What happens past the content's edges.
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() : Behaviour(true) {}

    std::shared_ptr<RectTransform> content() const;
    void SetContent(const std::shared_ptr<RectTransform>& value);
    /// The visible window (the scroll rectangle itself unless set).
    std::shared_ptr<RectTransform> viewport() const;
    void SetViewport(const std::shared_ptr<RectTransform>& value);
    bool horizontal() const { return axes[0]; }
    void SetHorizontal(bool value) { axes[0] = value; }
    bool vertical() const { return axes[1]; }
    void SetVertical(bool value) { axes[1] = value; }
    MovementType movementType() const { return movement; }
    void SetMovementType(MovementType value) { movement = value; }
    /// How fast an elastic edge pulls back (seconds to settle, roughly).
    float elasticity() const { return elastic; }
    void SetElasticity(float value) { elastic = value; }
    /// Whether the content coasts after a release.
    bool inertia() const { return coasting; }
    void SetInertia(bool value) { coasting = value; }
    /// The share of speed kept after one second of coasting.
    float decelerationRate() const { return deceleration; }
    void SetDecelerationRate(float value) { deceleration = value; }
    /// Canvas units moved per wheel step.
    float scrollSensitivity() const { return sensitivity; }
    void SetScrollSensitivity(float value) { sensitivity = value; }
    /// The coasting speed in canvas units per second.
    Vector2 velocity() const { return speed; }
    /// The position as fractions of the scrollable range: (0, 0) left and bottom, (1, 1) right and top.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    /// Stops coasting.
    void StopMovement() { speed = {}; }
    /// Raised with the normalized position after the content moved.
    Signal<Vector2>& onValueChanged() { return changed; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    /// Reads "content" and "viewport" (paths), "horizontal", "vertical", "movementType",
    /// "elasticity", "inertia", "decelerationRate" and "scrollSensitivity".
    void SetFields(const FieldValues& fields) override;

protected:
    void LateUpdate() override;

private:
    /// The content's rectangle and the viewport's, in the viewport's space.
    bool Bounds(Rect& view, Rect& contentBounds) const;
    /// How far the content must move to be back inside on each axis.
    Vector2 Offset(Vector2 delta) const;
    void MoveContent(Vector2 delta);
    float ScaleFactor() const;

    ObjectReference contentObject;
    ObjectReference viewportObject;
    bool axes[2] = {true, true};
    MovementType movement = MovementType::Elastic;
    float elastic = 0.1f;
    bool coasting = true;
    float deceleration = 0.135f;
    float sensitivity = 20;
    bool dragging = false;
    Vector2 speed;
    Vector2 lastContentPosition;
    Vector2 pointerStart;
    Vector2 contentStart;
    Signal<Vector2> changed;
};

} // namespace Engine::UI
