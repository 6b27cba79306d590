#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class Camera;

/// The root of a tree of UI elements: its rectangle transform spans the space that the elements
/// below it are laid out in.
class Canvas : public Behaviour {
public:
    Canvas() : Behaviour(false) {}

    /// The camera the canvas is drawn for; none draws it over the screen.
    std::shared_ptr<Camera> worldCamera() const { return camera.lock(); }
    void SetWorldCamera(const std::shared_ptr<Camera>& value) { camera = value; }
    /// How far in front of its camera the canvas is drawn, in world units.
    float planeDistance() const { return distance; }
    void SetPlaneDistance(float value) { distance = value; }

private:
    std::weak_ptr<Camera> camera;
    float distance = 100;
};

} // namespace Engine
