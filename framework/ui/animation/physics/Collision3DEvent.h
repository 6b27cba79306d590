#pragma once

#include "engine/scene/Component.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/events/Event.h"
#include "framework/ui/animation/physics/PhysicCollisionPhase.h"

#include <memory>

namespace Korvane {

/// A 3D contact as the relays pass it on. The game has no 3D bodies, so the engine never reports one;
/// the relays exist so that content made with them loads and stays quiet.
struct Collision3D {
    /// The other object's collider.
    std::shared_ptr<Engine::Component> collider;
};

/// Turns 3D contacts into events; its handlers are optional and missing ones are skipped.
class Collision3DEvent : public BaseBehaviour {
public:
    Collision3DEvent() : BaseBehaviour(false) {}

    std::shared_ptr<Event<const Collision3D&>> onEnter;
    std::shared_ptr<Event<const Collision3D&>> onStay;
    std::shared_ptr<Event<const Collision3D&>> onExit;

    /// Drops the handlers.
    void Rollout();

    void OnCollisionEnter(const Collision3D& collision);
    void OnCollisionStay(const Collision3D& collision);
    void OnCollisionExit(const Collision3D& collision);
};

/// Turns 3D overlaps into events.
class Trigger3DEvent : public BaseBehaviour {
public:
    Trigger3DEvent() : BaseBehaviour(false) { Rollout(); }

    Event<const std::shared_ptr<Engine::Component>&> onEnter;
    Event<const std::shared_ptr<Engine::Component>&> onStay;
    Event<const std::shared_ptr<Engine::Component>&> onExit;
    /// Every phase, with the phase.
    Event<const std::shared_ptr<Engine::Component>&, PhysicCollisionPhase> onEvent;

    /// Drops every subscriber.
    void Rollout();

    void OnTriggerEnter(const std::shared_ptr<Engine::Component>& other);
    void OnTriggerStay(const std::shared_ptr<Engine::Component>& other);
    void OnTriggerExit(const std::shared_ptr<Engine::Component>& other);
};

} // namespace Korvane
