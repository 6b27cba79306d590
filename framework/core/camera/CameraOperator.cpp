/*
 * Turns touch stories and scroll input into the position, zoom and rotation of a space's camera.
 * Joining a space waits for a camera; CatchCamera then starts the control routine, and
 * BindEngineCamera completes the link once the engine camera exists. Gestures change the
 * operator's own position and velocity, while UpdateFrame adds inertia and easing when no drag is
 * active. One-finger drags, scrolling and inertia set crop, and Crop then fits the position to the
 * limiter and copies it to the camera. A two-finger step crops for itself and writes to the engine
 * camera directly.
 */
#include "framework/core/camera/CameraOperator.h"

#include "engine/display/Screen.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/extensions/EngineUtils.h"
#include "framework/core/extensions/ExtensionsEngine.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/values/EngineMath.h"
#include "framework/core/values/KMath.h"
#include "framework/debug/panel/DebugPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Korvane::Spaces {
namespace {

using Extensions::ExtensionsEngine;

// Compared with a squared length, so a vector shorter than 0.00001 counts as zero.
constexpr float vectorTolerance = 1e-10f;
constexpr float tapTime = 0.2f;
// On a screen 1080 pixels high, a tap must travel less than 54 pixels.
constexpr float tapDistanceOfScreenHeight = 0.05f;

bool IsZero(Engine::Vector2 vector) { return vector.sqrMagnitude() < vectorTolerance; }

Engine::Vector2 Rotate(Engine::Vector2 vector, float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

// The signed shortest way from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to) {
    // From 350 to 10 the remainder is -340, which becomes 20; a half turn in either direction
    // comes out as 180.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    return delta;
}

// Returns the target itself once it is within reach, so callers may test for it exactly. From 350
// towards 0 with a step of 4 it gives 354, 358 and then 0.
float MoveTowardsAngle(float current, float target, float maxStep) {
    const float delta = DeltaAngle(current, target);
    if (std::abs(delta) <= maxStep) return target;
    return current + (delta > 0 ? maxStep : -maxStep);
}

std::string VectorText(Engine::Vector2 vector) {
    return "(" + std::to_string(vector.x) + ", " + std::to_string(vector.y) + ")";
}

bool JustBegunOutsideUI(const Controls::TouchStory& story) { return story.IsBegan() && !story.IsOverUI; }

} // namespace

std::shared_ptr<SpaceCamera> CameraOperatorLimiter::camera() const {
    const auto user = cameraOperator.lock();
    return Korvane::IsAlive(user) ? user->camera : nullptr;
}

void CameraOperatorLimiter::Initialize(const std::shared_ptr<Space>&) {}

// Needs an operator already owned by a shared pointer, so it cannot be called from a constructor.
// Set the limiter before joining a space: Initialize runs in OnAddToSpace and SetupCamera in
// BindEngineCamera, and neither is repeated here.
void CameraOperator::limiter(std::shared_ptr<CameraOperatorLimiter> value) {
    limiterValue = std::move(value);
    if (limiterValue) limiterValue->cameraOperator = std::static_pointer_cast<CameraOperator>(shared_from_this());
}

void CameraOperator::Crop() {
    if (allowToMove && camera) {
        CropPosition();
        camera->position(position());
    }
    // Cleared even when nothing could be moved, so a request does not linger until moving is
    // allowed again.
    crop = false;
}

bool CameraOperator::Zoom(float zoom) {
    if (!camera) return false;
    if (limiterValue) zoom = limiterValue->CropZoom(zoom);
    return camera->Zoom(zoom);
}

Engine::Vector2 CameraOperator::GetViewSize() const {
    if (!camera) return {2, 2};
    return {2 * camera->viewSizeHorizontal(), 2 * camera->viewSizeVertical()};
}

void CameraOperator::CropPosition() {
    if (!limiterValue) return;
    const Engine::Vector2 current = position();
    Engine::Vector2 cropped = current;
    // The limiter returns false when the position is already allowed, and then position and
    // velocity stay untouched.
    if (!limiterValue->CropPosition(current, cropped, GetViewSize(), 2)) return;
    Engine::Vector2 speed = velocity();
    // Only speed that leads further out is removed. If x is cropped from 12 to 10, a velocity of
    // (3, 1) becomes (0, 1), while (-3, 1) is kept because it already leads back.
    if ((current.x > cropped.x && speed.x > 0) || (current.x < cropped.x && speed.x < 0)) speed.x = 0;
    if ((current.y > cropped.y && speed.y > 0) || (current.y < cropped.y && speed.y < 0)) speed.y = 0;
    velocity(speed);
    position(cropped);
}

void CameraOperator::Control(const Controls::TouchStories& stories) {
    if (stories.empty()) return;
    if (stories.size() == 1) {
        ControlOne(*stories[0]);
    } else {
        // Further fingers are ignored.
        ControlTwo(*stories[0], *stories[1]);
    }
}

void CameraOperator::ControlOne(Controls::TouchStory& story) {
    // Only a touch that begins outside the UI starts a drag, and it also stops a running fling. A
    // finger left over from a two-finger gesture carries on here, because drag is still set.
    if (JustBegunOutsideUI(story)) {
        velocity({0, 0});
        drag = true;
    }
    if (!drag) return;
    if (allowToMove) {
        // The view moves against the finger, so the world point under the finger shifts by the
        // same amount. Without the correction below, a tap would click beside the touched spot.
        position(position() - story.deltaWorldPosition);
        story.currentWorldPosition -= story.deltaWorldPosition;
    }
    crop = true;
    if (!story.IsComplete()) return;
    drag = false;
    // A frame without time (a paused or stepped clock) gives no speed to fling with.
    const float delta = Engine::Time::DeltaTime();
    // Half of the finger's last speed is kept, in the opposite direction: 0.2 units in a frame of
    // 0.02 seconds gives -5 units per second.
    if (allowToMove && delta > 0) velocity(story.deltaWorldPosition * -0.5f / delta);
    const float tapDistance = static_cast<float>(Engine::Screen::height()) * tapDistanceOfScreenHeight;
    const bool tap = story.DeltaTime() < tapTime && !story.IsOverUI && story.completeDeltaScreenPosition &&
                     Utilities::EngineUtils::MagnitudeIsLessThan(*story.completeDeltaScreenPosition, tapDistance);
    if (!tap) return;
    if (const auto owner = space()) owner->clickables.Click(story.currentWorldPosition);
}

void CameraOperator::ControlTwo(Controls::TouchStory& first, Controls::TouchStory& second) {
    // Either finger beginning restarts the gesture, so a second finger added to a pan takes a
    // fresh distance and camera size. This frame only records them; motion starts with the next
    // one.
    if (JustBegunOutsideUI(first) || JustBegunOutsideUI(second)) {
        velocity({0, 0});
        beginZoom = (second.currentScreenPosition - first.currentScreenPosition).magnitude();
        const auto engineCamera = controls ? controls->controlCamera.lock() : nullptr;
        beginCameraSize = engineCamera ? engineCamera->orthographicSize() : 1.0f;
        drag = true;
        return;
    }
    if (!drag) return;
    TwoFingerStep(first, second);
    // If only one finger lifts, the drag goes on, and the remaining finger pans through
    // ControlOne.
    if (first.IsComplete() && second.IsComplete()) drag = false;
}

void CameraOperator::TwoFingerStep(Controls::TouchStory& first, Controls::TouchStory& second) {
    const Engine::Vector2 current = second.currentScreenPosition - first.currentScreenPosition;
    const Engine::Vector2 previous = (second.currentScreenPosition - second.deltaScreenPosition) -
                                     (first.currentScreenPosition - first.deltaScreenPosition);
    const float distance = current.magnitude();
    float angle = 0;
    if (allowToRotate) angle = ExtensionsEngine::Angle(previous, true) - ExtensionsEngine::Angle(current, true);
    // Fingers on one point give no factor: the frame keeps the view size and scale.
    const bool scaling = allowToZoom && distance > 0;
    // The two factors have different bases: gesture compares with the start of the gesture, step
    // with the previous frame. With fingers 200 pixels apart at the start, 240 in the last frame
    // and 250 now, gesture is 0.8 and step is 0.96.
    const float gesture = scaling ? beginZoom / distance : 1.0f;
    const float step = scaling ? previous.magnitude() / distance : 1.0f;
    const auto engineCamera = controls ? controls->controlCamera.lock() : nullptr;
    const auto cameraTransform = engineCamera ? engineCamera->transform() : nullptr;
    if (camera) camera->direction(camera->direction() + angle);
    if (cameraTransform)
        cameraTransform->SetLocalRotation(cameraTransform->localRotation() * Engine::Quaternion::Euler(0, 0, angle));
    // The size is worked out from the one at the start, not from the last frame, so rounding and
    // limiter cropping do not add up during a pinch. A starting size of 5 with a gesture of 0.8
    // asks for 4.
    if (scaling && Zoom(gesture * beginCameraSize))
        DebugTools::DebugPanel::Log("Scene Zoom", "UI", gesture * beginCameraSize);
    if (allowToMove) {
        position(position() - (first.deltaWorldPosition + second.deltaWorldPosition) * 0.5f);
        const Engine::Vector2 centre = (first.currentWorldPosition + second.currentWorldPosition) * 0.5f;
        // Turns and scales the position about the midpoint between the fingers, so that point
        // stays put in the view. A step of 0.96 brings the position 4 percent closer to it.
        position(centre + Rotate(position() - centre, angle) * step);
        CropPosition();
        if (cameraTransform) cameraTransform->SetLocalPosition({position().x, position().y, 0});
    }
    if (controls) {
        // The view has just changed, so the world points are read again from the screen positions;
        // the old ones no longer lie under the fingers.
        first.currentWorldPosition = controls->ScreenToWorldPosition(first.currentScreenPosition);
        second.currentWorldPosition = controls->ScreenToWorldPosition(second.currentScreenPosition);
    }
}

void CameraOperator::OnReleaseControl() {
    drag = false;
    // An unturned view has nothing to ease back: the routine would end at its first step, or (turning
    // not allowed) wait for the next gesture without touching the view. Every release of a level
    // would start one.
    if (camera && camera->direction() == 0) return;
    Coroutines::GlobalCoroutine::Run(NormalizeCamera());
}

Enumerator CameraOperator::NormalizeCamera() {
    if (!camera) co_return;
    // Measured once, so the turn runs at a constant rate and takes about a quarter of a second
    // from any angle: 90 degrees are undone at 360 degrees per second.
    const float range = std::abs(DeltaAngle(camera->direction(), 0));
    for (;;) {
        // A killed operator would otherwise wait for a gesture that never comes.
        if (drag || !IsAlive() || (camera->direction() == 0 && allowToRotate)) co_return;
        if (allowToRotate)
            camera->direction(MoveTowardsAngle(camera->direction(), 0, range * 4 * Engine::Time::DeltaTime()));
        co_yield nullptr;
    }
}

void CameraOperator::ScrollControl(float amount) {
    if (!allowToZoom || !camera) return;
    Zoom(camera->viewSizeVertical() + amount);
    // A new view size moves the edges of the view, so the position has to be checked against the
    // limiter again.
    crop = true;
    DebugTools::DebugPanel::Log("Scene ZoomH", "UI", camera->viewSizeVertical());
    DebugTools::DebugPanel::Log("Scene ZoomW", "UI", camera->viewSizeHorizontal());
}

// Without a space or its clock the delta is 0, which holds inertia and glides in place.
float CameraOperator::SpaceDelta() const {
    const auto owner = space();
    return owner && owner->time ? owner->time->Delta : 0.0f;
}

void CameraOperator::UpdateFrame(Jobs::Updater&) {
    // Formatting the velocity every frame costs more than the rest of the update when no panel shows it.
    if (DebugTools::DebugPanel::IsActive())
        DebugTools::DebugPanel::Log("Camera Velocity", "Space", VectorText(velocity()));
    if (!drag) {
        const float delta = Engine::Time::DeltaTime();
        if (limiterValue && camera) {
            const Engine::Vector2 outside = limiterValue->GetOffset(position(), GetViewSize());
            if (!IsZero(outside)) {
                const Engine::Vector2 push =
                    -ExtensionsEngine::FastNormalized(outside) * (4 - ExtensionsEngine::FastMagnitude(outside));
                velocity(EngineMath::MoveTowards(velocity(), push, 10 * delta));
            }
            const float size = camera->viewSizeVertical();
            const float goal = limiterValue->GetZoomTarget(size);
            if (size != goal) {
                // The step is proportional to the remaining gap, so the zoom slows as it nears the
                // goal. From 8 towards 6 with a delta of 0.02 the step is 0.16, giving 7.84.
                Zoom(KMath::MoveTowards(size, goal, std::abs(size - goal) * 4 * delta));
                crop = true;
            }
        }
        if (!IsZero(velocity())) {
            const Engine::Vector2 speed = velocity();
            // Friction takes 3 units per second off the speed every second, so a fling at 6 fades
            // in about 2 seconds. The floor of 0 keeps it from reversing.
            const float slower = std::max(0.0f, ExtensionsEngine::FastMagnitude(speed) - 3 * delta);
            velocity(ExtensionsEngine::FastNormalized(speed) * slower);
            position(position() + velocity() * SpaceDelta());
            crop = true;
        }
    }
    if (crop) Crop();
}

void CameraOperator::OnAddToSpace(const std::shared_ptr<Space>& target) {
    SpacePhysicalItem::OnAddToSpace(target);
    if (limiterValue) limiterValue->Initialize(target);
    const auto owner = context();
    if (!owner) return;
    // Held weakly, so a catch still waiting for a camera does not keep the operator alive.
    const std::weak_ptr<GameEntity> self = shared_from_this();
    owner->Catch<SpaceCamera>([self](const std::shared_ptr<SpaceCamera>& caught) {
        const auto user = std::dynamic_pointer_cast<CameraOperator>(self.lock());
        return user && user->CatchCamera(caught);
    });
}

bool CameraOperator::CatchCamera(const std::shared_ptr<SpaceCamera>& caught) {
    camera = caught;
    controls = std::make_shared<Controls::TouchControl>();
    controls->controlCamera = caught->camera;
    if (const auto owner = context()) owner->SetArgument<Controls::TouchControl>(controls);
    const auto owner = space();
    if (owner) {
        const std::weak_ptr<Controls::ITouchControlProvider> provider =
            std::dynamic_pointer_cast<Controls::ITouchControlProvider>(shared_from_this());
        owner->coroutine->Run(controls->ControlRoutine(provider), Coroutines::CoroutineOptions::Default,
                              Coroutines::CoroutineCore::Loop::Update, CONTROL_ORDER);
    }
    // Without a space there is no add event to wait for, so the binding is done at once with
    // whatever the camera has.
    if (caught->camera || !owner) {
        BindEngineCamera();
        return true;
    }
    // A camera that joins the space after this operator is caught while it joins, before its body
    // (and so its engine camera) exists: the binding waits until the space has added it.
    const auto token = std::make_shared<Event<std::shared_ptr<GameEntity>>::Token>(0);
    const std::weak_ptr<GameEntity> self = shared_from_this();
    const std::weak_ptr<Space> where = owner;
    *token = owner->onAddItem.Add([self, where, token](const std::shared_ptr<GameEntity>& added) {
        // The token is shared because the handler needs it before Add has returned its value. The
        // handler removes itself when the awaited camera is added, or at the next added item if
        // the operator is gone.
        const auto user = std::dynamic_pointer_cast<CameraOperator>(self.lock());
        if (user && added != user->camera) return;
        if (const auto target = where.lock()) target->onAddItem.Remove(*token);
        if (Korvane::IsAlive(user)) user->BindEngineCamera();
    });
    return true;
}

void CameraOperator::BindEngineCamera() {
    if (!camera || !controls) return;
    controls->controlCamera = camera->camera;
    if (limiterValue) {
        // The limiter prepares the camera first; then the size is fitted, and the position last,
        // because cropping depends on the view size.
        limiterValue->SetupCamera(camera);
        Zoom(camera->viewSizeVertical());
        CropPosition();
        camera->position(position());
    }
}

Enumerator CameraOperator::ShowPositionLogic(Engine::Vector2 targetPosition, float zoom, float duration,
                                             Utilities::EasingFunctions::Easing easing) {
    if (!camera) co_return;
    velocity({0, 0});
    // Keeps the division below away from zero; a duration of 0 finishes after a tiny advance of
    // the space's clock.
    duration = KMath::ClampMin(duration, 1e-5f);
    const float zoomStart = camera->viewSizeVertical();
    float zoomTarget = zoom == -1 ? zoomStart : zoom;
    // Only the target size is fitted to the limiter here; the steps towards it go straight to the
    // camera.
    if (limiterValue) zoomTarget = limiterValue->CropZoom(zoomTarget);
    const Engine::Vector2 start = position();
    float t = 0;
    while (t < 1) {
        const float eased = std::clamp(Utilities::EasingFunctions::Ease(t, easing), 0.0f, 1.0f);
        camera->Zoom(zoomStart + (zoomTarget - zoomStart) * eased);
        position(start + (targetPosition - start) * eased);
        co_yield nullptr;
        // Progress follows the space's clock: with a duration of 2, a delta of 0.5 adds 0.25.
        // While that clock stands still, the glide waits.
        t += SpaceDelta() / duration;
    }
    // The loop ends without drawing a step at 1, so the exact end values are set here.
    camera->Zoom(zoomTarget);
    position(targetPosition);
}

} // namespace Korvane::Spaces
