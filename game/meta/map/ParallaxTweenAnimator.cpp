/*
 * Poses a decoration from the height at which its pivot appears in the camera's view. The live
 * context supplies the space camera, and while the component is enabled each camera move turns the
 * viewport height into an eased progress and blends the switched-on channels between bottom and
 * top values. Camera and enabling may come in either order: whichever is second makes the
 * subscription. The remaining methods copy poses between the transform and the stored end values,
 * or swap those values.
 */
#include "game/meta/map/ParallaxTweenAnimator.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/contexts/LiveContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace KMatchThree::Seasons {

namespace {

// Turns the short way round. From 350 to 10 the difference is -340, which becomes 20, so halfway
// gives 360 and not 180. The result is not wrapped back into 0 to 360.
float ShortestAngleLerp(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * t;
}

} // namespace

void ParallaxTweenAnimator::Initialize(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    if (!context) return;
    const std::weak_ptr<ParallaxTweenAnimator> self =
        std::static_pointer_cast<ParallaxTweenAnimator>(shared_from_this());
    context->Catch<Korvane::Spaces::SpaceCamera>([self](const std::shared_ptr<Korvane::Spaces::SpaceCamera>& caught) {
        const auto animator = self.lock();
        if (!animator) return;
        // Must run before spaceCamera changes: the token belongs to the old camera, and
        // Unsubscribe removes it from whichever camera is stored.
        animator->Unsubscribe();
        animator->spaceCamera = caught;
        // A disabled animator only keeps the camera; OnEnable subscribes later.
        if (animator->isActiveAndEnabled()) animator->Subscribe();
    });
}

void ParallaxTweenAnimator::OnEnable() { Subscribe(); }

void ParallaxTweenAnimator::OnDisable() { Unsubscribe(); }

// Does nothing without a camera or when already subscribed, so repeated calls add one handler at
// most. It poses at once, since otherwise the decoration would keep its old pose until the camera
// next moved.
void ParallaxTweenAnimator::Subscribe() {
    const auto camera = spaceCamera.lock();
    if (!camera || subscribed) return;
    const std::weak_ptr<ParallaxTweenAnimator> self =
        std::static_pointer_cast<ParallaxTweenAnimator>(shared_from_this());
    moveToken = camera->onMove.Add([self](Engine::Vector2) {
        if (const auto animator = self.lock()) animator->OnCameraMove();
    });
    subscribed = true;
    OnCameraMove();
}

void ParallaxTweenAnimator::Unsubscribe() {
    if (!subscribed) return;
    if (const auto camera = spaceCamera.lock()) camera->onMove.Remove(moveToken);
    // Cleared even when the camera has expired, so a later camera can be subscribed to.
    subscribed = false;
}

// With bottom 0.2 and top 0.6, a height of 0.5 gives 0.3 / 0.4 = 0.75 before easing. A height of
// 0.8 gives 1.5, which Linear with clamped set limits to 1; the other easings ignore clamped.
// Equal edges give 0 instead of a division by zero.
float ParallaxTweenAnimator::Progress(float viewportY) const {
    const float span = top - bottom;
    const float t = span == 0 ? 0 : (viewportY - bottom) / span;
    float eased = Korvane::Utilities::EasingFunctions::Ease(t, easing);
    if (easing == Korvane::Utilities::EasingFunctions::Easing::Linear && clamped) eased = std::clamp(eased, 0.0f, 1.0f);
    return eased;
}

void ParallaxTweenAnimator::OnCameraMove() {
    const auto camera = spaceCamera.lock();
    if (!camera || !camera->camera) return;
    // An expired pivot counts as none, and the object's own transform drives the pose.
    const auto driver = pivot.lock() ? pivot.lock() : transform();
    if (!driver) return;
    const Engine::Vector3 viewport = camera->camera->WorldToViewportPoint(driver->position());
    Pose(Progress(viewport.y));
}

// Channels that are off leave their part of the transform alone. Position, rotation and scale run
// past their ends when t leaves 0 to 1: from 0 to 10, a t of 1.5 gives 15. Only the colour limits
// t. Rotation sets the x and y angles to zero.
void ParallaxTweenAnimator::Pose(float t) {
    const auto own = transform();
    if (!own) return;
    if (position) own->SetLocalPosition(bottomPosition + (topPosition - bottomPosition) * t);
    if (rotation) own->SetLocalEulerAngles({0, 0, ShortestAngleLerp(bottomRotation, topRotation, t)});
    if (scale) own->SetLocalScale(bottomScale + (topScale - bottomScale) * t);
    if (color)
        if (const auto sprite = GetComponent<Engine::SpriteRenderer>())
            sprite->SetColor(Engine::Color::Lerp(bottomColor, topColor, std::clamp(t, 0.0f, 1.0f)));
}

// The colours keep their ends, and the transform itself is not posed again here.
void ParallaxTweenAnimator::Inverse() {
    std::swap(bottomPosition, topPosition);
    std::swap(bottomRotation, topRotation);
    std::swap(bottomScale, topScale);
}

// Writes position, rotation and scale whether or not their channels are switched on; the colour is
// left alone.
void ParallaxTweenAnimator::ApplyTop() {
    const auto own = transform();
    if (!own) return;
    own->SetLocalPosition(topPosition);
    own->SetLocalEulerAngles({0, 0, topRotation});
    own->SetLocalScale(topScale);
}

void ParallaxTweenAnimator::ApplyBottom() {
    const auto own = transform();
    if (!own) return;
    own->SetLocalPosition(bottomPosition);
    own->SetLocalEulerAngles({0, 0, bottomRotation});
    own->SetLocalScale(bottomScale);
}

// Only the z angle is kept, matching ApplyTop, which writes zero for x and y.
void ParallaxTweenAnimator::SetTopFromCurrent() {
    const auto own = transform();
    if (!own) return;
    topPosition = own->localPosition();
    topRotation = own->localEulerAngles().z;
    topScale = own->localScale();
}

void ParallaxTweenAnimator::SetBottomFromCurrent() {
    const auto own = transform();
    if (!own) return;
    bottomPosition = own->localPosition();
    bottomRotation = own->localEulerAngles().z;
    bottomScale = own->localScale();
}

// A field that is absent keeps its present value. Nothing is posed here, so new values show at the
// next camera move or subscription.
void ParallaxTweenAnimator::SetFields(const Engine::FieldValues& fields) {
    Engine::Behaviour::SetFields(fields);
    top = fields.Float("top", top);
    bottom = fields.Float("bottom", bottom);
    clamped = fields.Bool("clamped", clamped);
    easing = static_cast<Korvane::Utilities::EasingFunctions::Easing>(fields.Int("easing", static_cast<int>(easing)));
    position = fields.Bool("position", position);
    bottomPosition = fields.Vector3Value("bottomPosition", bottomPosition);
    topPosition = fields.Vector3Value("topPosition", topPosition);
    rotation = fields.Bool("rotation", rotation);
    bottomRotation = fields.Float("bottomRotation", bottomRotation);
    topRotation = fields.Float("topRotation", topRotation);
    scale = fields.Bool("scale", scale);
    bottomScale = fields.Vector3Value("bottomScale", bottomScale);
    topScale = fields.Vector3Value("topScale", topScale);
    color = fields.Bool("color", color);
    bottomColor = fields.ColorValue("bottomColor", bottomColor);
    topColor = fields.ColorValue("topColor", topColor);
}

} // namespace KMatchThree::Seasons
