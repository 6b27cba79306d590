/*
 * Ties the component's quit event to the application's quit signal from waking until destruction.
 */
#include "framework/core/behaviours/EngineBehaviourEvent.h"

#include "engine/platform/Application.h"

namespace Korvane {

// Drops the listeners but keeps the quit subscription, so a reused object still relays the quit.
void EngineBehaviourEvent::Rollout() {
    onEnable.Clear();
    onDisable.Clear();
    onAwake.Clear();
    onApplicationQuit.Clear();
}

void EngineBehaviourEvent::Awake() {
    // Held weakly: the application's quit signal outlives every component.
    const std::weak_ptr<EngineBehaviourEvent> self = std::static_pointer_cast<EngineBehaviourEvent>(shared_from_this());
    // The token lets OnDestroy remove exactly this handler.
    quitToken = Engine::Application::onQuit().Add([self] {
        if (const auto relay = self.lock(); relay && relay->IsAlive()) relay->onApplicationQuit.Invoke();
    });
    onAwake.Invoke();
}

void EngineBehaviourEvent::OnDestroy() { Engine::Application::onQuit().Remove(quitToken); }

} // namespace Korvane
