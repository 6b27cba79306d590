/*
 * Enters the framework's component classes in the type registry, each with its name and bases, and
 * registers the launch steps of three of them. RegisterCoreTypes is the entry point: it adds the
 * engine's bases first, because the framework classes name them as their own bases. Within each
 * group, too, a class comes after the bases it lists.
 */
#include "framework/core/CoreTypes.h"

#include "engine/Component.h"
#include "framework/core/Behaviour.h"
#include "framework/core/ContextedBehaviour.h"
#include "framework/core/DestroyOnLoad.h"
#include "framework/core/EngineBehaviourEvent.h"
#include "framework/core/ObjectTag.h"
#include "framework/core/OnLaunchAttribute.h"
#include "framework/core/OnLaunchModifier.h"
#include "framework/core/TransformConnector.h"
#include "framework/core/TypeRegistry.h"
#include "framework/core/UIBehaviour.h"
#include "framework/core/UpdateControl.h"

namespace Korvane {
namespace {

// The engine's component bases, so that framework components can be created as engine components.
void RegisterEngineBases(TypeRegistry& registry) {
    // The lookups keep an entry that is already there. Component comes first, as Behaviour names
    // it as its base.
    if (!registry.Find<Engine::Component>()) registry.Register<Engine::Component>("Engine.Component");
    if (!registry.Find<Engine::Behaviour>())
        registry.Register<Engine::Behaviour, Engine::Component>("Engine.Behaviour");
}

void RegisterBehaviours(TypeRegistry& registry) {
    // The first template argument is the class and the rest are its bases. Keep a new class below
    // the bases it names.
    registry.Register<ContentManager::ILiveContexted>("Korvane.ContentManager.ILiveContexted");
    registry.Register<IBehaviour, ContentManager::ILiveContexted>("Korvane.IBehaviour");
    registry.Register<BaseBehaviour, Engine::Behaviour>("Korvane.BaseBehaviour");
    // Two bases: the component side and the interface side. ILiveContexted is reached through
    // IBehaviour.
    registry.Register<Behaviour, BaseBehaviour, IBehaviour>("Korvane.Behaviour");
    registry.Register<UIBehaviour, Behaviour>("Korvane.UIBehaviour");
    // BaseBehaviour's entry does not list ILiveContexted, so it is named here directly.
    registry.Register<ContentManager::ContextedBehaviour, BaseBehaviour, ContentManager::ILiveContexted>(
        "Korvane.ContentManager.ContextedBehaviour");
    registry.Register<Utilities::ObjectTag, BaseBehaviour>("Korvane.Utilities.ObjectTag");
    registry.Register<EngineBehaviourEvent, BaseBehaviour>("Korvane.EngineBehaviourEvent");
    registry.Register<Utilities::DestroyOnLoad, BaseBehaviour>("Korvane.Utilities.DestroyOnLoad");
    registry.Register<Utilities::TransformConnector, Behaviour>("Korvane.Utilities.TransformConnector");
    // Sits directly on the engine's Behaviour, not on BaseBehaviour, and its registered name has
    // no namespace prefix. Lookups by name must use it in this form.
    registry.Register<UpdateControl, Engine::Behaviour>("UpdateControl");
    // The order comes from the class's own constant, while the two steps below give theirs as
    // numbers.
    Utilities::OnLaunchAttribute::Register(Behaviour::INITIALIZATION_ORDER, "Korvane.Behaviour", "InitializeOnLoad",
                                           [] {
                                               Behaviour::InitializeOnLoad();
                                               // The initialiser finishes within the call, so the
                                               // empty optional hands back no enumerator to run.
                                               return std::optional<Enumerator>();
                                           });
    Utilities::OnLaunchAttribute::Register(-100, "Korvane.Utilities.ObjectTag", "Initialize", [] {
        Utilities::ObjectTag::Initialize();
        return std::optional<Enumerator>();
    });
    Utilities::OnLaunchAttribute::Register(0, "Korvane.ContentManager.ContextedBehaviour", "InitializeOnLoad", [] {
        ContentManager::ContextedBehaviour::InitializeOnLoad();
        return std::optional<Enumerator>();
    });
}

} // namespace

void RegisterCoreTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Utilities::OnLaunchModifier>("Korvane.Utilities.OnLaunchModifier");
    RegisterEngineBases(registry);
    RegisterBehaviours(registry);
}

} // namespace Korvane
