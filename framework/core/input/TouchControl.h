#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "framework/core/events/Event.h"
#include "framework/core/input/TouchStory.h"
#include "framework/core/routines/Enumerator.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Controls {

/// The list of live stories handed to a provider.
using TouchStories = std::vector<std::shared_ptr<TouchStory>>;

/// The one owner of a touch control's stories each frame (the space's camera operator).
class ITouchControlProvider {
public:
    virtual ~ITouchControlProvider() = default;
    /// Sees the live stories once per control step.
    virtual void Control(const TouchStories& stories) = 0;
    /// The last story is gone.
    virtual void OnReleaseControl() = 0;
    /// False ends the control loop.
    virtual bool IsAliveControls() = 0;
    /// False pauses the control loop.
    virtual bool IsControl() = 0;
    /// Wheel or zoom keys moved by an amount.
    virtual void ScrollControl(float amount) = 0;
};

/// Turns the engine's pointer input into touch stories, one per finger (the mouse is finger 0), and
/// announces their beginning, movement, end and click.
class TouchControl : public std::enable_shared_from_this<TouchControl> {
public:
    /// Whether a pointer (the primary one when none is given) is over an element of the UI toolkit.
    using OverUIQuery = std::function<bool(std::optional<int> pointerId)>;

    /// Chooses the polling queries by the engine's platform; the creator sets controlCamera.
    TouchControl();

    /// The camera that converts screen positions to world positions.
    std::weak_ptr<Engine::Camera> controlCamera;
    /// Whether the engine reported a mobile platform at construction.
    const bool isMobilePlatform;

    /// A story has begun.
    Event<std::shared_ptr<TouchStory>> onTouchBegin;
    /// A story was updated (every frame it lives, its first and last included).
    Event<std::shared_ptr<TouchStory>> onTouch;
    /// A control step found no pointer down and began no story.
    Event<> onNonTouch;
    /// A story has ended.
    Event<std::shared_ptr<TouchStory>> onTouchEnd;
    /// An ended story counts as a click.
    Event<std::shared_ptr<TouchStory>> onTouchClick;
    /// The live stories, in order of beginning.
    TouchStories touches;

    /// The per-frame control loop for one provider; the caller runs it on a routine core.
    Enumerator ControlRoutine(std::weak_ptr<ITouchControlProvider> provider);
    /// Number of live stories.
    int TouchCount() const { return static_cast<int>(touches.size()); }
    /// Whether the primary pointer is over the UI; false without a UI event system.
    static bool IsOverUI();
    /// Whether the given touch is over the UI; false without a UI event system.
    static bool IsOverUI(int pointerId);
    /// The UI toolkit installs its pointer test here; none means no event system.
    static void SetOverUIQuery(OverUIQuery query);
    /// A screen position to a world position relative to the camera rig; unchanged without a camera.
    Engine::Vector2 ScreenToWorldPosition(Engine::Vector2 screen) const;
    /// The distance in pixels within which the last movement of a quick story still makes a click.
    static float ClickDistance();

    /// Touch 0 (mobile) or mouse button 0 went down this frame.
    bool isBegan() const;
    /// Touch 0 (mobile) or mouse button 0 went up this frame.
    bool isEnded() const;
    /// A finger is down, or mouse button 0 is held.
    bool isPress() const;
    /// More than one finger is down (never with the mouse).
    bool isMulitouch() const;
    /// Position of touch 0 or of the mouse.
    Engine::Vector2 getPoint() const;
    /// Movement of touch 0, or of the mouse since the last query.
    Engine::Vector2 getDeltaPoint();
    /// The world position of getPoint.
    Engine::Vector2 getWorldPoint() const;

private:
    bool ControlAvailable(ITouchControlProvider& owner) const;
    void ControlStep(ITouchControlProvider& provider);
    void TouchStep();
    void MouseStep();
    std::shared_ptr<TouchStory> Begin(int fingerId, Engine::Vector2 screen, bool overUI);
    void Update(const std::shared_ptr<TouchStory>& story, Engine::Vector2 screen, bool overUI);
    void End(const std::shared_ptr<TouchStory>& story, bool canceled, bool mayClick);
    std::shared_ptr<TouchStory> LiveStory(int fingerId) const;
    void EndLostStories(bool mobile);
    static bool Blocked();

    Engine::Vector2 rememberedMousePosition;
};

} // namespace Korvane::Controls
