#pragma once

#include "engine/math/Vector.h"

#include <memory>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Graphic;

/// What a raycast hit: the object, its graphic and where, in screen pixels from the bottom-left.
struct RaycastResult {
    std::shared_ptr<GameObject> gameObject;
    Graphic* graphic = nullptr;
    /// Position among the hits of one raycast, 0 for the topmost.
    int depth = 0;
    Vector2 screenPosition;
    /// True when something was hit.
    bool isValid() const { return static_cast<bool>(gameObject); }
};

/// The data every UI event carries; a handler can mark it used.
struct BaseEventData {
    bool used = false;
};

/// One pointer (the mouse, or one finger) as the event system follows it.
struct PointerEventData : BaseEventData {
    /// -1 for the mouse's left button, otherwise the finger's id.
    int pointerId = -1;
    /// Screen position in pixels from the bottom-left.
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 delta;
    /// Where the pointer went down.
    Vector2 pressPosition;
    /// Wheel movement this frame.
    Vector2 scrollDelta;
    /// The object under the pointer, as entered.
    std::weak_ptr<GameObject> pointerEnter;
    /// The object that took the press (a down or click handler), or none.
    std::weak_ptr<GameObject> pointerPress;
    /// The object hit when the press began, handler or not.
    std::weak_ptr<GameObject> rawPointerPress;
    /// The object that may be dragged, or none.
    std::weak_ptr<GameObject> pointerDrag;
    /// The topmost hit now and when the press began.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// True once the pointer moved past the drag threshold with a drag handler.
    bool dragging = false;
    /// True while a release would still count as a click.
    bool eligibleForClick = false;
    /// Whether a drag waits for the threshold; a drag handler may clear it when the press starts.
    bool useDragThreshold = true;
    /// Whether the pointer is held down.
    bool pressed = false;
};

} // namespace Engine::UI
