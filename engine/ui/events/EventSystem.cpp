/*
 * Turns mouse and touch input into UI events. Process brings canvases and layout up to date so
 * that raycasts meet current rectangles, notifies the selected object, then takes each pointer
 * through hover, press, drag, release and scroll in that order. What must last between calls sits
 * in a map keyed by finger id, or -1 for the mouse. Target objects are remembered weakly and
 * locked before use, so a destroyed one simply gets no event.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/Raycaster.h"

#include <algorithm>
#include <vector>

namespace Engine::UI {
namespace {

std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

constexpr int mousePointer = -1;

} // namespace

// The system enabled last is the current one; disabling it hands the role back to the one enabled
// before it.
std::shared_ptr<EventSystem> EventSystem::current() {
    auto& systems = EnabledSystems();
    if (systems.empty()) return nullptr;
    return std::static_pointer_cast<EventSystem>(systems.back()->shared_from_this());
}

void EventSystem::OnEnable() {
    if (std::find(EnabledSystems().begin(), EnabledSystems().end(), this) == EnabledSystems().end())
        EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() { std::erase(EnabledSystems(), this); }

EventSystem::~EventSystem() { std::erase(EnabledSystems(), this); }

bool EventSystem::IsPointerOverGameObject(std::optional<int> pointerId) {
    if (!current()) return false;
    std::optional<Vector2> position;
    if (!pointerId) {
        // Without an id the first touch is used, and the mouse only when there are no touches.
        position = Input::touchCount() > 0 ? Input::GetTouch(0).position : Vector2(Input::mousePosition());
    } else {
        for (const Touch& touch : Input::touches())
            if (touch.fingerId == *pointerId) position = touch.position;
        if (!position && *pointerId == mousePointer) position = Vector2(Input::mousePosition());
    }
    // An id that matches no present finger has no position and is over nothing.
    if (!position) return false;
    // A caller may ask before Process has run, so placement and layout are refreshed here too.
    CanvasUpdate::PerformUpdate();
    return Raycaster::RaycastTop(*position).isValid();
}

void EventSystem::SetSelectedGameObject(const std::shared_ptr<GameObject>& object) {
    const auto previous = selected.lock();
    if (previous == object) return;
    // Stored before the handlers run, so they see the new selection, and one that selects the same
    // object again returns at once without repeating the events.
    selected = object;
    BaseEventData data;
    if (previous) ExecuteEvents::Execute<IDeselectHandler>(previous, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
}

// The result points into the map, and a finger's entry is erased when its touch ends, so callers
// should not keep it.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    const auto found = pointers.find(pointerId);
    return found == pointers.end() ? nullptr : &found->second;
}

void EventSystem::Process() {
    CanvasUpdate::PerformUpdate();
    if (const auto focus = selected.lock()) {
        BaseEventData data;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(focus,
                                                       [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
    if (Input::touchCount() > 0) {
        for (const Touch& touch : Input::touches()) {
            PointerEventData& data = pointers[touch.fingerId];
            data.pointerId = touch.fingerId;
            const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            ProcessPointer(data, touch.position, touch.phase == TouchPhase::Began, ended);
            if (ended) {
                // A lifted finger is over nothing, so the hovered object gets its exit. This
                // follows ProcessPointer, whose release still needs the hit, and precedes the
                // erase, which ends the life of the data reference.
                ProcessHover(data, nullptr);
                pointers.erase(touch.fingerId);
            }
        }
        // Keeps a touch from also being handled as the mouse.
        return;
    }
    PointerEventData& mouse = pointers[mousePointer];
    mouse.pointerId = mousePointer;
    mouse.scrollDelta = Input::mouseScrollDelta();
    ProcessPointer(mouse, Vector2(Input::mousePosition()), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
}

void EventSystem::ProcessPointer(PointerEventData& data, Vector2 position, bool pressedNow, bool releasedNow) {
    // Must come before the position is overwritten.
    data.delta = position - data.position;
    data.position = position;
    data.used = false;
    data.pointerCurrentRaycast = Raycaster::RaycastTop(position);
    const auto hit = data.pointerCurrentRaycast.gameObject;
    ProcessHover(data, hit);
    // Press and release can arrive in the same call. Handling them in this order lets a quick tap
    // still produce a click.
    if (pressedNow) ProcessPress(data, hit);
    if (data.pressed) ProcessDrag(data);
    if (releasedNow) ProcessRelease(data, hit);
    // Process fills the wheel movement for the mouse only, so fingers do not scroll this way.
    if (data.scrollDelta.sqrMagnitude() > 0 && hit)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::ProcessHover(PointerEventData& data, const std::shared_ptr<GameObject>& hit) {
    const auto entered = data.pointerEnter.lock();
    // Compares handlers and not raw hits, so moving between two graphics that resolve to the same
    // handler sends no exit or enter.
    const auto target = hit ? ExecuteEvents::GetEventHandler<IPointerEnterHandler>(hit) : nullptr;
    if (entered == target) return;
    if (entered)
        ExecuteEvents::Execute<IPointerExitHandler>(entered, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = target;
    if (target)
        ExecuteEvents::Execute<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::ProcessPress(PointerEventData& data, const std::shared_ptr<GameObject>& hit) {
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    // Reset before the handlers below run, so that a drag handler can clear it for this press.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    // A new finger's first delta is measured from the default position: a touch at (400, 300)
    // would otherwise begin with a jump of that size.
    data.delta = {};
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.rawPointerPress = hit;
    // Focus moves to what was pressed (or away, when that cannot be selected).
    SetSelectedGameObject(hit ? ExecuteEvents::GetEventHandler<ISelectHandler>(hit) : nullptr);
    auto press = hit ? ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
                           hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); })
                     : nullptr;
    // When no down handler takes the press, a click handler is remembered instead, so objects that
    // handle only clicks still get them.
    if (!press && hit) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = press;
    const auto drag = hit ? ExecuteEvents::GetEventHandler<IDragHandler>(hit) : nullptr;
    data.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    const auto drag = data.pointerDrag.lock();
    if (!drag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(dragThreshold);
        // Squares are compared to avoid a root, and the distance is taken from the press point.
        // With a threshold of 10, a move of (6, 7) gives 85 and waits; (6, 8) gives 100 and starts
        // the drag.
        if (data.useDragThreshold && (data.position - data.pressPosition).sqrMagnitude() < threshold * threshold)
            return;
        data.dragging = true;
        // Once a drag has begun, the release no longer counts as a click.
        data.eligibleForClick = false;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // A drag of another object than the pressed one takes the press away from it.
        if (const auto press = data.pointerPress.lock(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // Forgetting the press keeps the release from sending a second up event.
            data.pointerPress.reset();
        }
    }
    // A resting pointer sends no drag events, but the call that begins a drag can also send the
    // first one.
    if (data.delta.sqrMagnitude() > 0)
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, const std::shared_ptr<GameObject>& hit) {
    // Ignores a release whose press was never seen here.
    if (!data.pressed) return;
    data.pressed = false;
    const auto press = data.pointerPress.lock();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    const auto clickTarget = hit ? ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) : nullptr;
    // The release must resolve to the same click handler as the press. Pressing a button and
    // letting go elsewhere sends it the up event but no click.
    if (press && press == clickTarget && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // Ends only a drag that really began; a press that stayed below the threshold gets no end
    // event.
    if (const auto drag = data.pointerDrag.lock(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.reset();
    data.pointerDrag.reset();
    data.rawPointerPress.reset();
}

void EventSystem::SetFields(const FieldValues& fields) {
    // Without the key, the setter receives the current threshold.
    SetPixelDragThreshold(fields.Int("dragThreshold", dragThreshold));
}

} // namespace Engine::UI
