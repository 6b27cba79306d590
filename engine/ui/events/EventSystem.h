#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/EventData.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine::UI {

/// Turns the engine's mouse and touches into UI events each frame: enter and exit, down, up and
/// click, drags once a pointer moved past the drag threshold, scrolls, and the selected object
/// (keyboard focus) with its per-frame update. The last enabled event system is the current one.
class EventSystem : public Behaviour {
public:
    ~EventSystem() override;

    /// The current event system, or none.
    static std::shared_ptr<EventSystem> current();
    /// Whether a pointer is over a raycast target of the UI: none asks for the mouse (or the first
    /// finger while there are touches), a number for that finger; false without an event system.
    static bool IsPointerOverGameObject(std::optional<int> pointerId = std::nullopt);

    /// How far, in screen pixels, a pointer moves before a drag begins.
    int pixelDragThreshold() const { return dragThreshold; }
    void SetPixelDragThreshold(int value) { dragThreshold = value < 0 ? 0 : value; }
    /// The object with keyboard focus, or none.
    std::shared_ptr<GameObject> currentSelectedGameObject() const { return selected.lock(); }
    /// Moves keyboard focus: the old object is told it lost it, then the new one that it has it.
    void SetSelectedGameObject(const std::shared_ptr<GameObject>& object);
    /// The pointer's state (for widgets that look at the press), or none when it is not followed.
    const PointerEventData* GetPointerData(int pointerId) const;

    /// Runs one frame of event processing now (the frame's update does it).
    void Process();

    /// Reads "dragThreshold".
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    void ProcessPointer(PointerEventData& data, Vector2 position, bool pressedNow, bool releasedNow);
    void ProcessHover(PointerEventData& data, const std::shared_ptr<GameObject>& hit);
    void ProcessPress(PointerEventData& data, const std::shared_ptr<GameObject>& hit);
    void ProcessRelease(PointerEventData& data, const std::shared_ptr<GameObject>& hit);
    void ProcessDrag(PointerEventData& data);

    int dragThreshold = 10;
    std::weak_ptr<GameObject> selected;
    std::map<int, PointerEventData> pointers;
};

} // namespace Engine::UI
