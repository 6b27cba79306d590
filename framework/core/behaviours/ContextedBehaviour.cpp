/*
 * Carries a template-made component from initialisation to its end, keeping its context and its UI
 * refresh membership in step. A kill leaves the context first, then parks the component in the
 * reserve or destroys its object. The refreshJoined flag pairs each join with one leave, whichever
 * path ends the component.
 */
#include "framework/core/behaviours/ContextedBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/contexts/LiveContext.h"

namespace Korvane::ContentManager {

void ContextedBehaviour::Initialize() {
    isInitialized = true;
    if (refreshJoined) return;
    refreshJoined = true;
    UIRefreshLink::Component(std::static_pointer_cast<ContextedBehaviour>(shared_from_this()),
                             UIRefreshLink::Request::Join);
}

void ContextedBehaviour::LeaveRefresh() {
    if (!refreshJoined) return;
    refreshJoined = false;
    UIRefreshLink::Component(std::static_pointer_cast<ContextedBehaviour>(shared_from_this()),
                             UIRefreshLink::Request::Leave);
}

void ContextedBehaviour::Kill() {
    if (isKilled) return;
    // Set before Remove and OnKill, so a kill that comes back from either returns at once.
    isKilled = true;
    // The context may hold the last reference to this component.
    const auto self = std::static_pointer_cast<ContextedBehaviour>(shared_from_this());
    if (const auto current = context()) current->Remove(self);
    OnKill();
    const auto object = gameObject();
    // OnKill may have destroyed the object, and then there is nothing to park or destroy.
    if (!Engine::IsAlive(object)) return;
    if (const auto reserved = std::dynamic_pointer_cast<IReserved>(self)) {
        Reserve::Put(reserved);
        return;
    }
    // Clears refreshJoined, so the later call from OnDestroy does nothing.
    LeaveRefresh();
    Engine::GameObject::Destroy(object);
}

bool ContextedBehaviour::EqualContent(const std::shared_ptr<ILiveContexted>& other) const {
    const auto behaviour = std::dynamic_pointer_cast<ContextedBehaviour>(other);
    if (!behaviour) return false;
    const auto otherObject = behaviour->gameObject();
    // Checked before identity, so a component whose object is dead does not even equal itself.
    if (!Engine::IsAlive(otherObject)) return false;
    if (behaviour.get() == this) return true;
    const auto mine = original();
    const auto theirs = behaviour->original();
    // Two instances of template A match, and an instance of A and one of B do not. When either has
    // no original, the last line tests whether one is the other's template.
    if (mine && theirs) return mine == theirs;
    return (theirs && theirs == gameObject()) || (mine && mine == otherObject);
}

void ContextedBehaviour::OnDestroy() {
    if (const auto current = context())
        current->Remove(std::static_pointer_cast<ContextedBehaviour>(shared_from_this()));
    LeaveRefresh();
}

void ContextedBehaviour::InitializeOnLoad() {
    const auto roots = Engine::Scene::RootObjects();
    const auto templates = AssetManager::TemplatesRoot();
    for (const auto& root : roots)
        if (root != templates)
            for (const auto& behaviour : root->GetComponentsInChildren<ContextedBehaviour>(true))
                if (!behaviour->initialized()) behaviour->Initialize();
}

} // namespace Korvane::ContentManager
