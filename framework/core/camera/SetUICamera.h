#pragma once

#include "engine/render/Camera.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/behaviours/Behaviour.h"

#include <memory>

namespace Korvane::UI {

/// Keeps the canvas on its object pointed at the current camera: the active space's camera while
/// one is handed over, else the default UI camera.
class SetUICamera : public Behaviour {
public:
    /// How far in front of the camera the canvas is drawn.
    float planeDistance = 0;

    /// Launch step (-99): makes the default camera from the first template with a camera unless a
    /// default camera is already known.
    static void OnLaunch();
    /// Makes the camera (or none) current and points every registered canvas at it.
    static void Set(const std::shared_ptr<Engine::Camera>& camera);
    /// Makes the camera the default one and applies the current camera again.
    static void SetDefault(const std::shared_ptr<Engine::Camera>& camera);
    /// Takes the camera back from the canvases that use it; they fall back to the default camera.
    static void Remove(const std::shared_ptr<Engine::Camera>& camera);
    /// The default UI camera, or none.
    static std::shared_ptr<Engine::Camera> defaultCamera();
    /// The camera last set, or none (also once it was destroyed).
    static std::shared_ptr<Engine::Camera> currentCamera();
    /// Forgets both cameras (for tests).
    static void Reset();

    /// Reads "planeDistance".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// A canvas registered after the hand-over gets the current camera too.
    void OnInitialize() override;

private:
    void Apply(const std::shared_ptr<Engine::Camera>& camera) const;
};

/// Marks the camera on its object as the default UI camera when the object wakes.
class UIDefaultCamera : public BaseBehaviour {
protected:
    void Awake() override;
};

} // namespace Korvane::UI
