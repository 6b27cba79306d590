#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class MeshRenderer;
class RectTransform;
class Renderer;
class SpriteRenderer;
} // namespace Engine

namespace Korvane {

/// The plain base of the framework's components, with cached access to the engine parts of its object.
class BaseBehaviour : public Engine::Behaviour {
public:
    using Engine::Behaviour::Behaviour;

    /// The object's first renderer, found on first use.
    std::shared_ptr<Engine::Renderer> renderer();
    /// The object's first sprite renderer, found on first use.
    std::shared_ptr<Engine::SpriteRenderer> spriteRenderer();
    /// The renderer when it is a mesh renderer, otherwise none.
    std::shared_ptr<Engine::MeshRenderer> meshRenderer();
    /// The object's transform when it is a rectangle transform, otherwise none.
    std::shared_ptr<Engine::RectTransform> rectTransform() const;
    /// The object's own active flag; false once it is destroyed.
    bool active() const;
    /// Switches the object on or off.
    void active(bool value);

private:
    template <class Part> std::shared_ptr<Part> Cached(std::weak_ptr<Part>& cache, bool& looked);

    std::weak_ptr<Engine::Renderer> rendererCache;
    std::weak_ptr<Engine::SpriteRenderer> spriteRendererCache;
    bool rendererLooked = false;
    bool spriteRendererLooked = false;
};

} // namespace Korvane
