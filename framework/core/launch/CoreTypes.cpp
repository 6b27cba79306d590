/*
 * Fills the type registry and the launch table with the framework's core classes.
 * RegisterCoreTypes is the entry point and calls the helpers in a fixed sequence, because launch
 * steps of equal order run in the order they were registered. Type registrations name a class and
 * its parents, and take effect at once. Launch steps are stored as lambdas around a static
 * initializer; they return an empty optional, as they have no coroutine to hand back.
 */
#include "framework/core/launch/CoreTypes.h"

#include "engine/scene/Component.h"
#include "framework/analytics/Analytic.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/behaviours/ContextedBehaviour.h"
#include "framework/core/behaviours/DestroyOnLoad.h"
#include "framework/core/behaviours/EngineBehaviourEvent.h"
#include "framework/core/behaviours/EngineComponents.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/behaviours/TransformConnector.h"
#include "framework/core/behaviours/UIBehaviour.h"
#include "framework/core/behaviours/UpdateControl.h"
#include "framework/core/camera/CameraOperator.h"
#include "framework/core/camera/SetUICamera.h"
#include "framework/core/input/TouchBlocker.h"
#include "framework/core/jobs/JobSystem.h"
#include "framework/core/jobs/JobUtility.h"
#include "framework/core/jobs/PhysicsJobs.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/launch/OnLaunchModifier.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceLinkerJob.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/spaces/SpacePhysicalItemLinked.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/debug/enginelog/DebugPanelEngineLogHandler.h"
#include "framework/debug/fps/FPS_Check.h"

namespace Korvane {
namespace {

// The engine's component bases, so that framework components can be created as engine components.
void RegisterEngineBases(TypeRegistry& registry) {
    // Both bases are added only when absent, as they may already be registered by the time this
    // runs. Component comes first because Behaviour names it as its parent.
    if (!registry.Find<Engine::Component>()) registry.Register<Engine::Component>("Engine.Component");
    if (!registry.Find<Engine::Behaviour>())
        registry.Register<Engine::Behaviour, Engine::Component>("Engine.Behaviour");
}

void RegisterBehaviours(TypeRegistry& registry) {
    // The first template argument is the class being registered and the rest are its parents.
    // Parents are listed before the classes that name them, so keep that order when adding a type.
    registry.Register<ContentManager::ILiveContexted>("Korvane.ContentManager.ILiveContexted");
    registry.Register<IBehaviour, ContentManager::ILiveContexted>("Korvane.IBehaviour");
    registry.Register<BaseBehaviour, Engine::Behaviour>("Korvane.BaseBehaviour");
    registry.Register<Behaviour, BaseBehaviour, IBehaviour>("Korvane.Behaviour");
    registry.Register<UIBehaviour, Behaviour>("Korvane.UIBehaviour");
    // ILiveContexted is named directly here because BaseBehaviour is registered without it;
    // Behaviour gets it through IBehaviour instead.
    registry.Register<ContentManager::ContextedBehaviour, BaseBehaviour, ContentManager::ILiveContexted>(
        "Korvane.ContentManager.ContextedBehaviour");
    registry.Register<Utilities::ObjectTag, BaseBehaviour>("Korvane.Utilities.ObjectTag");
    registry.Register<EngineBehaviourEvent, BaseBehaviour>("Korvane.EngineBehaviourEvent");
    registry.Register<Utilities::DestroyOnLoad, BaseBehaviour>("Korvane.Utilities.DestroyOnLoad");
    registry.Register<Utilities::TransformConnector, Behaviour>("Korvane.Utilities.TransformConnector");
    // These two sit directly on the engine's Behaviour, not on BaseBehaviour, and are registered
    // under bare names without the Korvane prefix.
    registry.Register<UpdateControl, Engine::Behaviour>("UpdateControl");
    registry.Register<FPS_Check, Engine::Behaviour>("FPS_Check");
    // The order comes from the class's own constant, so moving this step among the others means
    // changing Behaviour, not this call.
    Utilities::OnLaunchAttribute::Register(Behaviour::INITIALIZATION_ORDER, "Korvane.Behaviour", "InitializeOnLoad",
                                           [] {
                                               Behaviour::InitializeOnLoad();
                                               return std::optional<Enumerator>();
                                           });
    // First of all steps, so the messages of every later step reach the debug panel.
    Utilities::OnLaunchAttribute::Register(Utilities::OnLaunchAttribute::lowest,
                                           "Korvane.DebugTools.DebugPanelEngineLogHandler", "Initialize", [] {
                                               DebugTools::DebugPanelEngineLogHandler::Initialize();
                                               return std::optional<Enumerator>();
                                           });
    // Lower orders run earlier: the tags at -100 are set up before the UI camera step at -99, and
    // both come before everything at order 0.
    Utilities::OnLaunchAttribute::Register(-100, "Korvane.Utilities.ObjectTag", "Initialize", [] {
        Utilities::ObjectTag::Initialize();
        return std::optional<Enumerator>();
    });
    registry.Register<UI::SetUICamera, Behaviour>("Korvane.UI.SetUICamera");
    registry.Register<UI::UIDefaultCamera, BaseBehaviour>("Korvane.UI.UIDefaultCamera");
    Utilities::OnLaunchAttribute::Register(-99, "Korvane.UI.SetUICamera", "OnLaunch", [] {
        UI::SetUICamera::OnLaunch();
        return std::optional<Enumerator>();
    });
    // Shares order 0 with the job steps and the analytics hub. It runs after them only because
    // RegisterCoreTypes calls this function later.
    Utilities::OnLaunchAttribute::Register(0, "Korvane.ContentManager.ContextedBehaviour", "InitializeOnLoad", [] {
        ContentManager::ContextedBehaviour::InitializeOnLoad();
        return std::optional<Enumerator>();
    });
}

// Order 0, in the launch table's order: the spaces' unload, the physics stepping, then the global job loop.
void RegisterJobSteps() {
    // The advert manager's step leads order 0 but has nothing to do: its networks join when the integration
    // registry starts them. It is held here, ahead of the spaces, because equal orders run in registration order
    // and the manager's own library registers after this one.
    Utilities::OnLaunchAttribute::Register(0, "Korvane.Adverts", "Initialize",
                                           [] { return std::optional<Enumerator>(); });
    // Comes ahead of the physics and job loops, so the spaces' own setup is done before either of
    // those is started.
    Utilities::OnLaunchAttribute::Register(0, "Korvane.Spaces.Space", "InitializeOnLoad", [] {
        Spaces::Space::InitializeOnLoad();
        return std::optional<Enumerator>();
    });
    // Initialize only hands the stepping loop to the global coroutine runner and returns, so
    // launch does not wait on it. When the engine steps 2D physics itself, the step still runs but
    // its loop ends at once.
    Utilities::OnLaunchAttribute::Register(0, "Korvane.Jobs.Physics2DJob", "Initialize", [] {
        Jobs::Physics2DJob::Initialize();
        return std::optional<Enumerator>{};
    });
    // Separate from the 2D step, with its own once-key and its own check of the engine's mode, so
    // one world can be stepped manually while the other is left to the engine.
    Utilities::OnLaunchAttribute::Register(0, "Korvane.Jobs.Physics3DJob", "Initialize", [] {
        Jobs::Physics3DJob::Initialize();
        return std::optional<Enumerator>{};
    });
    // Last of this group, so the physics loops are started before the global job loop. It needs no
    // jobs to exist yet, as a pass without them does nothing.
    Utilities::OnLaunchAttribute::Register(0, "Korvane.Jobs.JobSystem", "Initialize", [] {
        Jobs::JobSystem::Initialize();
        return std::optional<Enumerator>{};
    });
}

void RegisterSpaces(TypeRegistry& registry) {
    // A space is registered as a context holder, not as a behaviour; SpaceObject is the contexted
    // behaviour of the pair.
    registry.Register<Spaces::Space, ContentManager::ILiveContextHolder>("Korvane.Spaces.Space");
    registry.Register<Spaces::SpaceObject, ContentManager::ContextedBehaviour>("Korvane.Spaces.SpaceObject");
    // Naming IJob as a parent is what lets JobUtility::AllJobs find the two linker jobs. Without
    // it they would be missing from the job classes offered to a space.
    registry.Register<Spaces::SpaceLinkerJob, Jobs::IJob, Jobs::IUpdateJob, Spaces::ISpaceJob>(
        "Korvane.Spaces.SpaceLinkerJob");
    registry.Register<Spaces::SpaceLinker3DJob, Jobs::IJob, Jobs::IUpdateJob, Spaces::ISpaceJob>(
        "Korvane.Spaces.SpaceLinker3DJob");
    // The common parent of the flat and the solid item. Those two are siblings, so a 3D item does
    // not count as a SpacePhysicalItem, and code that accepts both has to ask for each or for this
    // base.
    registry.Register<Spaces::SpacePhysicalItemBase>("Korvane.Spaces.SpacePhysicalItemBase");
    registry.Register<Spaces::SpacePhysicalItem, Spaces::SpacePhysicalItemBase>("Korvane.Spaces.SpacePhysicalItem");
    registry.Register<Spaces::SpacePhysicalItem3D, Spaces::SpacePhysicalItemBase>("Korvane.Spaces.SpacePhysicalItem3D");
    registry.Register<Spaces::SpacePhysicalItemLinked, Spaces::SpacePhysicalItem>(
        "Korvane.Spaces.SpacePhysicalItemLinked");
    // Both camera classes are registered as flat items, like the linked item above, so a search
    // for SpacePhysicalItem inheritors covers them too.
    registry.Register<Spaces::SpaceCamera, Spaces::SpacePhysicalItem>("Korvane.Spaces.SpaceCamera");
    registry.Register<Spaces::CameraOperator, Spaces::SpacePhysicalItem>("Korvane.Spaces.CameraOperator");
    registry.Register<TouchBlocker, Engine::Behaviour>("TouchBlocker");
}

} // namespace

void RegisterCoreTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Utilities::OnLaunchModifier>("Korvane.Utilities.OnLaunchModifier");
    // Runs before the engine bases, whose presence checks then skip whatever is already
    // registered.
    RegisterEngineComponents();
    RegisterEngineBases(registry);
    // Registers IJob, IUpdateJob and ISpaceJob, which RegisterSpaces later names as parents of the
    // linker jobs.
    Jobs::JobUtility::RegisterJobTypes();
    // Must stay ahead of the two order 0 registrations below, the hub and the contexted
    // behaviours, or the spaces, physics and job loop would start after them.
    RegisterJobSteps();
    // The hub starts before the contexted behaviours, which share its order.
    Utilities::OnLaunchAttribute::Register(0, "Korvane.Analytics.Analytic", "Initialize", [] {
        Analytics::Analytic::Initialize();
        return std::optional<Enumerator>();
    });
    // Goes before the spaces because SpaceObject names ContextedBehaviour, registered here, as its
    // parent.
    RegisterBehaviours(registry);
    RegisterSpaces(registry);
}

} // namespace Korvane
