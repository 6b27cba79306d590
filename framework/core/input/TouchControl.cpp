#include "framework/core/input/TouchControl.h"

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/input/TouchBlocker.h"
#include "framework/core/routines/Waits.h"
#include "framework/debug/profiling/KProfiler.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Controls {
namespace {

constexpr float clickTime = 0.3f;
constexpr float controlDelay = 0.2f;

TouchControl::OverUIQuery& StoredOverUIQuery() {
    static TouchControl::OverUIQuery query;
    return query;
}

bool MagnitudeIsLessThan(Engine::Vector2 vector, float distance) {
    return std::abs(vector.x) <= distance && std::abs(vector.y) <= distance &&
           vector.sqrMagnitude() <= distance * distance;
}

Engine::Vector2 MousePoint() {
    const Engine::Vector3 position = Engine::Input::mousePosition();
    return {position.x, position.y};
}

// A handler is foreign code: its failure is logged and must not end the control loop.
void LogHandlerError(const std::exception_ptr& error) { Engine::Debug::LogException(error); }

bool OutsideScreen(Engine::Vector2 point) {
    return point.x < 0 || point.y < 0 || point.x >= static_cast<float>(Engine::Screen::width()) ||
           point.y >= static_cast<float>(Engine::Screen::height());
}

} // namespace

TouchControl::TouchControl()
    : isMobilePlatform(Engine::Application::isMobilePlatform()), rememberedMousePosition(MousePoint()) {}

Enumerator TouchControl::ControlRoutine(std::weak_ptr<ITouchControlProvider> provider) {
    const auto alive = [provider] {
        const auto owner = provider.lock();
        return owner && owner->IsAliveControls();
    };
    const auto available = [this, provider] {
        const auto owner = provider.lock();
        return owner && ControlAvailable(*owner);
    };
    while (true) {
        // Control must have been available for the whole delay before the first step and after a pause.
        Utilities::WaitWithDelay wait(available, controlDelay);
        while (wait.keepWaiting()) {
            if (!alive()) co_return;
            co_yield nullptr;
        }
        while (true) {
            // The provider is held only for the step, never across a wait; one share serves both the
            // availability test and the step, which runs every frame of a level.
            {
                const auto owner = provider.lock();
                if (!owner || !ControlAvailable(*owner)) break;
                ControlStep(*owner);
            }
            co_yield nullptr;
        }
    }
}

bool TouchControl::ControlAvailable(ITouchControlProvider& owner) const {
    if (!owner.IsAliveControls() || !owner.IsControl()) return false;
    if (Engine::Time::TimeScale() == 0) return false;
    const auto camera = controlCamera.lock();
    return camera && camera->IsAlive();
}

void TouchControl::ControlStep(ITouchControlProvider& provider) {
    const auto area = Profiling::KProfiler::Area("Controls");
    // Most frames of a level have no finger on the screen and no input at all: the step would find no
    // story to end, begin or move, no wheel and no key, and would only report that nothing touches.
    if (touches.empty() && Engine::Input::IsIdle()) {
        onNonTouch.InvokeIsolated(LogHandlerError);
        return;
    }
    const bool mobile = Engine::Application::isMobilePlatform();
    EndLostStories(mobile);
    if (mobile) {
        TouchStep();
    } else {
        MouseStep();
        const float scroll = Engine::Input::mouseScrollDelta().y;
        if (scroll != 0) provider.ScrollControl(scroll);
        if (Engine::Input::GetKey(Engine::KeyCode::Minus)) provider.ScrollControl(-Engine::Time::DeltaTime());
        if (Engine::Input::GetKey(Engine::KeyCode::Equals)) provider.ScrollControl(Engine::Time::DeltaTime());
    }
    if (touches.empty()) return;
    // The provider sees a story in the frame it completes; it is dropped only afterwards.
    provider.Control(touches);
    std::erase_if(touches, [](const std::shared_ptr<TouchStory>& story) { return story->IsComplete(); });
    if (touches.empty()) provider.OnReleaseControl();
}

std::shared_ptr<TouchStory> TouchControl::LiveStory(int fingerId) const {
    const auto found = std::find_if(touches.begin(), touches.end(), [fingerId](const auto& live) {
        return live->fingerId == fingerId && !live->IsComplete();
    });
    return found == touches.end() ? nullptr : *found;
}

void TouchControl::EndLostStories(bool mobile) {
    // While control was lost nothing was read, so a finger (or the button) may have been lifted
    // unseen; its story would otherwise stay live for ever and control would never be released.
    if (touches.empty()) return;
    const std::vector<Engine::Touch>& current = Engine::Input::touchPhases();
    const bool mouseDown = !mobile && (Engine::Input::GetMouseButton(0) || Engine::Input::GetMouseButtonUp(0));
    const auto lost = [&](const std::shared_ptr<TouchStory>& story) {
        if (story->IsComplete()) return false;
        const bool down =
            mobile ? std::any_of(current.begin(), current.end(),
                                 [&story](const Engine::Touch& touch) { return touch.fingerId == story->fingerId; })
                   : mouseDown;
        return !down;
    };
    // Nearly every frame nothing was lost, and the live stories are not copied for the walk that ends them.
    // Ending one changes neither the input nor another story, so the test before gives what the walk finds.
    if (std::none_of(touches.begin(), touches.end(), lost)) return;
    const TouchStories live = touches;
    for (const auto& story : live)
        if (lost(story)) End(story, true, false);
}

void TouchControl::TouchStep() {
    if (Engine::Input::touchCount() == 0) {
        onNonTouch.InvokeIsolated(LogHandlerError);
        return;
    }
    // Every phase of the frame, so a finger that went down and up within one frame still taps.
    const std::vector<Engine::Touch> current = Engine::Input::touchPhases();
    for (const Engine::Touch& touch : current) {
        std::shared_ptr<TouchStory> story;
        if (touch.phase == Engine::TouchPhase::Began) {
            // The same finger beginning again while its story lives was lifted unseen.
            if (const auto lost = LiveStory(touch.fingerId)) End(lost, true, false);
            if (IsOverUI(touch.fingerId) || Blocked()) continue;
            story = Begin(touch.fingerId, touch.position, IsOverUI(touch.fingerId));
        } else {
            story = LiveStory(touch.fingerId);
            if (!story) continue;
        }
        Update(story, touch.position, IsOverUI(touch.fingerId));
        if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled)
            End(story, touch.phase == Engine::TouchPhase::Canceled, true);
    }
}

void TouchControl::MouseStep() {
    const Engine::Vector2 point = MousePoint();
    // A story ended in this step because its release went unseen is no longer the mouse's story.
    std::shared_ptr<TouchStory> story = LiveStory(0);
    if (!story) {
        if (!Engine::Input::GetMouseButtonDown(0) || IsOverUI() || Blocked()) {
            onNonTouch.InvokeIsolated(LogHandlerError);
            return;
        }
        // The pointer was just found off the UI, and nothing has run since.
        story = Begin(0, point, false);
    }
    Update(story, point, IsOverUI());
    if (Engine::Input::GetMouseButtonUp(0)) End(story, OutsideScreen(point), true);
}

std::shared_ptr<TouchStory> TouchControl::Begin(int fingerId, Engine::Vector2 screen, bool overUI) {
    auto story = std::make_shared<TouchStory>();
    story->fingerId = fingerId;
    story->beginTime = Engine::Time::CurrentTime();
    story->beginScreenPosition = screen;
    story->currentScreenPosition = screen;
    story->beginWorldPosition = ScreenToWorldPosition(screen);
    story->currentWorldPosition = *story->beginWorldPosition;
    touches.push_back(story);
    story->IsOverUI = overUI;
    onTouchBegin.InvokeIsolated(LogHandlerError, story);
    return story;
}

void TouchControl::Update(const std::shared_ptr<TouchStory>& story, Engine::Vector2 screen, bool overUI) {
    story->deltaScreenPosition = screen - story->currentScreenPosition;
    story->currentScreenPosition = screen;
    const Engine::Vector2 world = ScreenToWorldPosition(screen);
    story->deltaWorldPosition = world - story->currentWorldPosition;
    story->currentWorldPosition = world;
    story->IsOverUI = overUI;
    onTouch.InvokeIsolated(LogHandlerError, story);
}

void TouchControl::End(const std::shared_ptr<TouchStory>& story, bool canceled, bool mayClick) {
    story->endTime = Engine::Time::CurrentTime();
    story->endScreenPosition = story->currentScreenPosition;
    story->endWorldPosition = story->currentWorldPosition;
    if (story->beginScreenPosition)
        story->completeDeltaScreenPosition = *story->endScreenPosition - *story->beginScreenPosition;
    if (story->beginWorldPosition)
        story->completeDeltaWorldPosition = *story->endWorldPosition - *story->beginWorldPosition;
    story->IsCanceled = canceled;
    onTouchEnd.InvokeIsolated(LogHandlerError, story);
    if (mayClick && story->DeltaTime() < clickTime && MagnitudeIsLessThan(story->deltaScreenPosition, ClickDistance()))
        onTouchClick.InvokeIsolated(LogHandlerError, story);
}

float TouchControl::ClickDistance() {
    return static_cast<float>(std::min(Engine::Screen::width(), Engine::Screen::height()) / 200);
}

bool TouchControl::Blocked() {
    const auto blocker = TouchBlocker::Instance();
    return blocker && blocker->IsBlock();
}

bool TouchControl::IsOverUI() {
    const OverUIQuery& query = StoredOverUIQuery();
    return query && query(std::nullopt);
}

bool TouchControl::IsOverUI(int pointerId) {
    const OverUIQuery& query = StoredOverUIQuery();
    return query && query(pointerId);
}

void TouchControl::SetOverUIQuery(OverUIQuery query) { StoredOverUIQuery() = std::move(query); }

Engine::Vector2 TouchControl::ScreenToWorldPosition(Engine::Vector2 screen) const {
    const auto camera = controlCamera.lock();
    if (!camera || !camera->IsAlive()) return screen;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Engine::Vector2 result{world.x, world.y};
    if (const auto parent = camera->transform()->parent()) {
        const Engine::Vector3 rig = parent->position();
        result -= Engine::Vector2{rig.x, rig.y};
    }
    return result;
}

bool TouchControl::isBegan() const {
    if (!isMobilePlatform) return Engine::Input::GetMouseButtonDown(0);
    return Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}

bool TouchControl::isEnded() const {
    if (!isMobilePlatform) return Engine::Input::GetMouseButtonUp(0);
    return Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Ended;
}

bool TouchControl::isPress() const {
    return isMobilePlatform ? Engine::Input::touchCount() > 0 : Engine::Input::GetMouseButton(0);
}

bool TouchControl::isMulitouch() const { return isMobilePlatform && Engine::Input::touchCount() > 1; }

Engine::Vector2 TouchControl::getPoint() const {
    if (!isMobilePlatform) return MousePoint();
    return Engine::Input::touchCount() > 0 ? Engine::Input::GetTouch(0).position : Engine::Vector2::zero();
}

Engine::Vector2 TouchControl::getDeltaPoint() {
    if (isMobilePlatform)
        return Engine::Input::touchCount() > 0 ? Engine::Input::GetTouch(0).deltaPosition : Engine::Vector2::zero();
    if (isBegan()) rememberedMousePosition = MousePoint();
    const Engine::Vector2 delta = MousePoint() - rememberedMousePosition;
    rememberedMousePosition = MousePoint();
    return delta;
}

Engine::Vector2 TouchControl::getWorldPoint() const { return ScreenToWorldPosition(getPoint()); }

} // namespace Korvane::Controls
