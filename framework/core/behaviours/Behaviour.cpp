/*
 * Keeps one shared live context as the registry of behaviours and takes each behaviour through
 * registration, initialisation and kill. Waking registers a behaviour; a kill or a destruction by
 * the engine ends in OnKill, which unregisters it. The launch also registers marked behaviours
 * that have not woken, and its unload swaps in an empty registry.
 */
#include "framework/core/behaviours/Behaviour.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/behaviours/MarkedBehaviours.h"
#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/jobs/JobSystem.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "framework/core/launch/OnLaunchAttribute.h"

namespace Korvane {
namespace {

// Returns the slot by reference, so ResetContext can put a new context in it.
std::shared_ptr<ContentManager::LiveContext>& Registry() {
    static std::shared_ptr<ContentManager::LiveContext> context = ContentManager::LiveContext::Create("Behaviours");
    return context;
}

} // namespace

void Behaviour::SetFields(const Engine::FieldValues& fields) {
    tagRecord.ID = fields.Text("contextTag.ID", tagRecord.ID);
    tagRecord.registerOnLaunch = fields.Bool("contextTag.registerOnLaunch", tagRecord.registerOnLaunch);
}

void Behaviour::Initialize() {
    if (initialized) return;
    // Set before OnInitialize, so a nested call from there returns at once.
    initialized = true;
    OnInitialize();
}

void Behaviour::Kill() {
    if (!isKilled) OnKill();
    Engine::GameObject::Destroy(shared_from_this());
}

bool Behaviour::EqualContent(const std::shared_ptr<ContentManager::ILiveContexted>& other) const {
    // Both sides are compared as ILiveContexted pointers, because with several bases that part may
    // lie at another address than the Behaviour itself.
    return other.get() == static_cast<const ContentManager::ILiveContexted*>(this);
}

void Behaviour::OnKill() {
    if (isKilled) return;
    isKilled = true;
    Unregister(std::dynamic_pointer_cast<IBehaviour>(shared_from_this()));
}

void Behaviour::Awake() { Register(std::dynamic_pointer_cast<IBehaviour>(shared_from_this())); }

void Behaviour::OnDestroy() {
    if (!isKilled) OnKill();
}

const std::shared_ptr<ContentManager::LiveContext>& Behaviour::Context() { return Registry(); }

void Behaviour::SureToUpdate(Jobs::Updater& updater) {
    auto* updating = dynamic_cast<Jobs::ISelfUpdate*>(this);
    // With lastUpdate at 7, a call in pass 7 returns, while one in pass 8 runs UpdateFrame and
    // stores 8.
    if (!updating || lastUpdate == updater.frameID) return;
    updating->UpdateFrame(updater);
    lastUpdate = updater.frameID;
}

void Behaviour::Register(const std::shared_ptr<IBehaviour>& behaviour, bool initialize) {
    // A behaviour can arrive twice, from Awake and from the launch; the check keeps OnRegister and
    // the job subscription from being repeated.
    if (!behaviour || Registry()->Contains(behaviour)) return;
    Registry()->Add(behaviour, initialize);
    behaviour->OnRegister();
    if (const auto updating = std::dynamic_pointer_cast<Jobs::ISelfUpdate>(behaviour))
        Jobs::JobSystem::Subscribe<Jobs::SelfUpdateJob>(updating);
    UIRefreshLink::Component(behaviour, UIRefreshLink::Request::Join);
}

void Behaviour::Unregister(const std::shared_ptr<IBehaviour>& behaviour) {
    if (!behaviour || !Registry()->Contains(behaviour)) return;
    UIRefreshLink::Component(behaviour, UIRefreshLink::Request::Leave);
    // Tests for ISubscriber rather than ISelfUpdate, so a behaviour that joined other jobs leaves
    // those too.
    if (const auto subscriber = std::dynamic_pointer_cast<Jobs::ISubscriber>(behaviour))
        Jobs::JobSystem::Unsubscribe(subscriber);
    Registry()->Remove(behaviour);
}

void Behaviour::ResetContext() {
    // This copy keeps the old context alive while the slot is refilled. Destroy comes last, so
    // registry look-ups made during the teardown see the new context.
    const auto previous = Registry();
    Registry() = ContentManager::LiveContext::Create("Behaviours");
    previous->Destroy();
}

void Behaviour::InitializeOnLoad() {
    std::vector<std::shared_ptr<Engine::GameObject>> roots;
    // Templates are only patterns for later objects, so their root is left out of the
    // registration.
    const auto templates = ContentManager::AssetManager::TemplatesRoot();
    for (const auto& root : Engine::Scene::RootObjects())
        if (root != templates) roots.push_back(root);
    RegisterMarkedBehaviours(roots);
    Utilities::OnLaunchAttribute::unload().Add([] { ResetContext(); });
}

void RegisterMarkedBehaviours(const std::vector<std::shared_ptr<Engine::GameObject>>& roots) {
    std::vector<std::shared_ptr<IBehaviour>> marked;
    for (const auto& root : roots)
        for (const auto& component : root->GetComponentsInChildren<Engine::Component>(true))
            if (auto behaviour = std::dynamic_pointer_cast<IBehaviour>(component))
                if (behaviour->contextTag().registerOnLaunch) marked.push_back(std::move(behaviour));
    // Passing false leaves initialisation to the next loop. A Behaviour that has already woken
    // goes through both unchanged, as Register skips it and Initialize runs once.
    for (const auto& behaviour : marked) Behaviour::Register(behaviour, false);
    for (const auto& behaviour : marked) behaviour->Initialize();
}

} // namespace Korvane
