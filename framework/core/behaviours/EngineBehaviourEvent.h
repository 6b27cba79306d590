#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/events/Event.h"

#include <cstdint>

namespace Korvane {

/// Relays the engine's callbacks of its object as events.
class EngineBehaviourEvent : public BaseBehaviour {
public:
    EngineBehaviourEvent() : BaseBehaviour(false) {}

    /// Raised when the component becomes enabled.
    Event<> onEnable;
    /// Raised when the component becomes disabled.
    Event<> onDisable;
    /// Raised when the component wakes.
    Event<> onAwake;
    /// Raised when the application is asked to quit.
    Event<> onApplicationQuit;

    /// Clears all four events, so a pooled object starts clean.
    void Rollout();

protected:
    void Awake() override;
    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
    void OnDestroy() override;

private:
    std::uint64_t quitToken = 0;
};

} // namespace Korvane
