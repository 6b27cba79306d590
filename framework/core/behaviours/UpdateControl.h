#pragma once

#include "engine/scene/Component.h"
#include "framework/core/events/Event.h"

#include <memory>

/// A scene component that raises onUpdate once per engine frame, for code that needs the engine's own
/// frame call rather than a routine. The latest one to wake is the instance.
class UpdateControl : public Engine::Behaviour {
public:
    /// Raised in the engine's update phase of every frame while the component is active and enabled.
    Korvane::Event<> onUpdate;

    /// The component that woke last, or none once the engine has destroyed it.
    static std::shared_ptr<UpdateControl> Instance();

protected:
    /// Becomes the instance.
    void Awake() override;
    /// Raises onUpdate.
    void Update() override;
};
