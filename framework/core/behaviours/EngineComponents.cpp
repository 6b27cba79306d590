/*
 * Fills the type registry with the engine's component classes and then installs two hooks, one
 * that lets touch input ask about the UI and one that lets templates create components by name.
 * Each class is entered with its direct registered base, which links it to Engine.Component.
 */
#include "framework/core/behaviours/EngineComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Template.h"
#include "engine/trails/TrailRenderer.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/behaviours/EngineUIComponents.h"
#include "framework/core/input/TouchControl.h"
#include "framework/core/types/TypeRegistry.h"

namespace Korvane {

void RegisterEngineComponents() {
    // The factory at the end asks this same instance when it is called, not now, so classes
    // registered later can be created by templates too.
    TypeRegistry& registry = TypeRegistry::Instance();
    // The root of the tree, so it names no base. Each later entry names a base registered above
    // it.
    registry.Register<Engine::Component>("Engine.Component");
    registry.Register<Engine::Behaviour, Engine::Component>("Engine.Behaviour");
    registry.Register<Engine::Renderer, Engine::Behaviour>("Engine.Renderer");
    registry.Register<Engine::SpriteRenderer, Engine::Renderer>("Engine.SpriteRenderer");
    // A mask is entered as a plain behaviour, so the registry does not count it among the
    // renderers. The same holds for ParticleSystem, whose renderer is a separate class.
    registry.Register<Engine::SpriteMask, Engine::Behaviour>("Engine.SpriteMask");
    registry.Register<Engine::MeshRenderer, Engine::Renderer>("Engine.MeshRenderer");
    registry.Register<Engine::TextRenderer, Engine::Renderer>("Engine.TextRenderer");
    registry.Register<Engine::TrailRenderer, Engine::Renderer>("Engine.TrailRenderer");
    registry.Register<Engine::ParticleSystemRenderer, Engine::Renderer>("Engine.ParticleSystemRenderer");
    registry.Register<Engine::ParticleSystem, Engine::Behaviour>("Engine.ParticleSystem");
    registry.Register<Engine::Camera, Engine::Behaviour>("Engine.Camera");
    registry.Register<Engine::Rigidbody2D, Engine::Behaviour>("Engine.Rigidbody2D");
    registry.Register<Engine::Collider2D, Engine::Behaviour>("Engine.Collider2D");
    registry.Register<Engine::BoxCollider2D, Engine::Collider2D>("Engine.BoxCollider2D");
    registry.Register<Engine::CircleCollider2D, Engine::Collider2D>("Engine.CircleCollider2D");
    // Called after Behaviour and Renderer are registered, because the UI classes name both as
    // bases.
    RegisterEngineUIComponents(registry);
    // Touches that begin over the UI toolkit's elements are the UI's, not the board's.
    Controls::TouchControl::SetOverUIQuery(
        [](std::optional<int> pointerId) { return Engine::UI::EventSystem::IsPointerOverGameObject(pointerId); });
    // The registry checks that the named class is a component before it constructs anything, so a
    // template cannot make an object of some other registered class.
    Engine::Templates::SetComponentFactory(
        [](std::string_view className) { return TypeRegistry::Instance().Create<Engine::Component>(className); });
}

} // namespace Korvane
