#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <vector>

/// A scene switch that keeps new touches from starting while any of its listed objects is active
/// (an overlay the player must not reach through).
class TouchBlocker : public Engine::Behaviour {
public:
    TouchBlocker() : Engine::Behaviour(false) {}

    /// The objects whose own active state blocks touches.
    std::vector<std::weak_ptr<Engine::GameObject>> blockerList;

    /// The last touch blocker that woke up, or none when it is gone.
    static std::shared_ptr<TouchBlocker> Instance();
    /// True when the list holds an object and any listed object is itself active.
    bool IsBlock() const;

protected:
    void Awake() override;
};
