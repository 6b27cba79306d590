/*
 * Ties a space item to the engine camera on its body, so that moving or zooming the item moves or
 * zooms the view and raises the events. EmitBody fetches the engine camera, and until then the
 * size setters do nothing. Adding the item to a space starts FollowLogic, which calls FollowStep
 * once per pass while the item is enabled and its target lives. Enabling and disabling pass the
 * engine camera to SetUICamera and back.
 */
#include "framework/core/camera/SpaceCamera.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "framework/core/camera/SetUICamera.h"
#include "framework/core/extensions/EngineUtils.h"
#include "framework/core/extensions/ExtensionsEngine.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceObject.h"

#include <cmath>

namespace Korvane::Spaces {
namespace {

// Compared with squared lengths, so it stands for a distance of about 1e-5 units.
constexpr float vectorTolerance = 1e-10f;

// Positive degrees turn counter-clockwise: (1, 0) by 90 gives about (0, 1).
Engine::Vector2 Rotate(Engine::Vector2 vector, float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace

// Rounding up keeps the result at 1 or more for any positive product: with period 0.05, size 5
// gives 0.25 and then 1, size 30 gives 1.5 and then 2.
float SpaceCamera::Discretor::scaledPeriod() const {
    const auto owner = camera.lock();
    const float size = owner ? owner->viewSizeVertical() : 1.0f;
    return std::ceil(size * period);
}

// The result splits the scaled period into a whole number of parts: for a scaled period of 2 and
// source 0.3, the ratio 6.67 rounds to 7 and gives 2 / 7, about 0.286.
float SpaceCamera::Discretor::GetValue(float source) const {
    const float scaled = scaledPeriod();
    return scaled / std::nearbyint(scaled / source);
}

SpaceCamera::SpaceCamera() { bodyName("SpaceCamera"); }

void SpaceCamera::position(Engine::Vector2 value) {
    if ((value - position()).sqrMagnitude() < vectorTolerance) return;
    SpacePhysicalItem::position(value);
    if (Engine::IsAlive(camera)) {
        if (const auto transform = camera->transform()) transform->SetLocalPosition({value.x, value.y, 0});
    }
    onMove.Invoke(value);
}

float SpaceCamera::viewSizeVertical() const { return Engine::IsAlive(camera) ? camera->orthographicSize() : 1.0f; }

void SpaceCamera::viewSizeVertical(float value) {
    if (!Engine::IsAlive(camera) || camera->orthographicSize() == value) return;
    camera->SetOrthographicSize(value);
    onZoom.Invoke(value);
}

float SpaceCamera::viewSizeHorizontal() const {
    return Engine::IsAlive(camera) ? viewSizeVertical() * camera->aspect() : 1.0f;
}

void SpaceCamera::viewSizeHorizontal(float value) {
    viewSizeVertical(value / (Engine::IsAlive(camera) ? camera->aspect() : 1.0f));
}

bool SpaceCamera::Zoom(float zoom) {
    if (!enabled() || !Engine::IsAlive(camera) || camera->orthographicSize() == zoom) return false;
    camera->SetOrthographicSize(zoom);
    onZoom.Invoke(zoom);
    return true;
}

SpaceCamera::Discretor SpaceCamera::GetDiscretor() {
    Discretor discretor;
    // Needs this camera to be owned by a shared_ptr already. The discretor holds it weakly and
    // falls back to size 1 once it is gone.
    discretor.camera = std::static_pointer_cast<SpaceCamera>(shared_from_this());
    return discretor;
}

std::shared_ptr<Engine::Texture> SpaceCamera::TakePicture(int width, int height) {
    if (!Engine::IsAlive(camera) || width <= 0 || height <= 0) return nullptr;
    auto target = std::make_shared<Engine::RenderTexture>(width, height);
    camera->SetTargetTexture(target);
    camera->Render();
    auto picture = std::make_shared<Engine::Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Engine::Color32 pixel = target->GetPixel(x, y);
            pixel.a = 255;
            picture->SetPixel(x, y, pixel);
        }
    }
    // Detaches the temporary texture; otherwise later renders would keep going into it.
    camera->SetTargetTexture(nullptr);
    return picture;
}

std::shared_ptr<SpaceObject> SpaceCamera::EmitBody() {
    auto emitted = SpacePhysicalItem::EmitBody();
    camera = emitted ? emitted->GetComponent<Engine::Camera>() : nullptr;
    return emitted;
}

void SpaceCamera::OnAddToSpace(const std::shared_ptr<Space>& target) {
    SpacePhysicalItem::OnAddToSpace(target);
    // The parameter hides the member of the same name: here target is the space, not the followed
    // item.
    if (target)
        target->coroutine->Run(FollowLogic(), Coroutines::CoroutineOptions::Default,
                               Coroutines::CoroutineCore::Loop::Update, UPDATE_ORDER);
}

void SpaceCamera::OnEnable() {
    SpacePhysicalItem::OnEnable();
    UI::SetUICamera::Set(camera);
}

void SpaceCamera::OnDisable() {
    SpacePhysicalItem::OnDisable();
    UI::SetUICamera::Remove(camera);
}

Enumerator SpaceCamera::FollowLogic() {
    co_yield nullptr;
    for (;;) {
        const auto followed = target.lock();
        if (enabled() && Korvane::IsAlive(followed) && Engine::IsAlive(camera)) FollowStep(*followed);
        if (!IsAlive()) co_return;
        co_yield nullptr;
    }
}

void SpaceCamera::FollowStep(const SpacePhysicalItem& followed) {
    const bool withForward = !Extensions::ExtensionsEngine::IsEmpty(forward);
    if (smooth > 0) {
        // Points from the goal to the camera, the goal being the followed position minus the
        // offset and the turned forward.
        Engine::Vector2 distance = position() + GetOffset() - followed.position();
        if (withForward) distance += Rotate(forward, followed.direction());
        if (Utilities::EngineUtils::MagnitudeIsLessThan(distance, backlash)) return;
        const auto owner = space();
        const float step = (owner && owner->time ? owner->time->Delta : 0.0f) * smooth;
        // Closes only the part of the distance beyond the backlash, so the camera settles towards
        // the edge of the dead zone: distance 2.2, backlash 0.2, smooth 3 and Delta 0.02 give (2.2
        // - 0.2) * 0.06 = 0.12.
        const Engine::Vector2 move =
            (distance - Extensions::ExtensionsEngine::FastNormalized(distance) * backlash) * step;
        if (Extensions::ExtensionsEngine::IsEmpty(move)) return;
        position(position() - move);
        onMove.Invoke(position());
        return;
    }
    const Engine::Vector2 before = position();
    // Snapping ignores the backlash and aims at the goal itself.
    Engine::Vector2 goal = followed.position() - GetOffset();
    if (withForward) goal -= Rotate(forward, followed.direction());
    position(goal);
    if ((position() - before).sqrMagnitude() >= vectorTolerance) onMove.Invoke(position());
}

} // namespace Korvane::Spaces
