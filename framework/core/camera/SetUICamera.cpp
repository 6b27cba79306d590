/*
 * Decides which camera the UI canvases render with, from one shared pair of weak references: the
 * default camera and the current one. OnLaunch or SetDefault supplies the default, Set and Remove
 * hand other cameras over and take them back, and Apply writes the choice into a single canvas.
 * The default camera's object is switched on or off according to use, so Set and Remove both end
 * by updating its active state.
 */
#include "framework/core/camera/SetUICamera.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/assets/AssetManager.h"

namespace Korvane::UI {
namespace {

struct Cameras {
    std::weak_ptr<Engine::Camera> defaultCamera;
    std::weak_ptr<Engine::Camera> currentCamera;
};

Cameras& State() {
    static Cameras cameras;
    return cameras;
}

void SetDefaultActive(bool value) {
    const auto camera = SetUICamera::defaultCamera();
    if (!camera) return;
    if (const auto object = camera->gameObject()) object->SetActive(value);
}

} // namespace

std::shared_ptr<Engine::Camera> SetUICamera::defaultCamera() {
    auto camera = State().defaultCamera.lock();
    return Engine::IsAlive(camera) ? camera : nullptr;
}

std::shared_ptr<Engine::Camera> SetUICamera::currentCamera() {
    auto camera = State().currentCamera.lock();
    return Engine::IsAlive(camera) ? camera : nullptr;
}

void SetUICamera::Reset() { State() = Cameras{}; }

void SetUICamera::OnLaunch() {
    if (defaultCamera()) return;
    const auto camera = ContentManager::AssetManager::Create<Engine::Camera>();
    // Stored before Set runs, because Set reads defaultCamera() as its fallback and must find
    // camera == fallback to switch the new object on.
    State().defaultCamera = camera;
    if (!camera) return;
    if (const auto object = camera->gameObject()) object->SetName("DefaultUICamera");
    Set(camera);
}

void SetUICamera::Set(const std::shared_ptr<Engine::Camera>& camera) {
    State().currentCamera = camera;
    const auto fallback = defaultCamera();
    for (const auto& component : Behaviour::GetAll<SetUICamera>()) component->Apply(camera ? camera : fallback);
    // The default stays on while nothing else is current; handing over another camera turns its
    // object off.
    if (fallback) SetDefaultActive(!camera || camera == fallback);
}

void SetUICamera::Apply(const std::shared_ptr<Engine::Camera>& camera) const {
    const auto canvas = GetComponent<Engine::Canvas>();
    if (!canvas) return;
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(planeDistance);
}

void SetUICamera::SetDefault(const std::shared_ptr<Engine::Camera>& camera) {
    State().defaultCamera = camera;
    // Canvases without a current camera pick up the new default here; with another camera current,
    // the new default is switched off instead.
    Set(currentCamera());
}

void SetUICamera::Remove(const std::shared_ptr<Engine::Camera>& camera) {
    if (!camera) return;
    const auto fallback = defaultCamera();
    bool defaultIsUsed = false;
    for (const auto& component : Behaviour::GetAll<SetUICamera>()) {
        const auto canvas = component->GetComponent<Engine::Canvas>();
        if (!canvas) continue;
        // Reassigned before the check below, so a canvas that has just fallen back counts as using
        // the default. If no canvas ends up on it, the default is switched off.
        if (canvas->worldCamera() == camera) canvas->SetWorldCamera(fallback);
        if (!defaultIsUsed && fallback && canvas->worldCamera() == fallback) defaultIsUsed = true;
    }
    if (fallback) SetDefaultActive(defaultIsUsed);
}

void SetUICamera::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    planeDistance = fields.Float("planeDistance", planeDistance);
}

void SetUICamera::OnInitialize() {
    Behaviour::OnInitialize();
    const auto camera = currentCamera();
    if (!camera) return;
    Set(camera);
    // The registry lists a behaviour only after initialising it, so this canvas is not among them yet.
    Apply(camera);
}

void UIDefaultCamera::Awake() {
    BaseBehaviour::Awake();
    SetUICamera::SetDefault(GetComponent<Engine::Camera>());
}

} // namespace Korvane::UI
