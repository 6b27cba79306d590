#pragma once

#include "engine/physics/Collider2D.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/events/Event.h"
#include "framework/ui/animation/physics/PhysicCollisionPhase.h"

#include <memory>

namespace Korvane {

/// Turns the 2D contacts of its object's solid colliders into events code can subscribe to.
class Collision2DEvent : public BaseBehaviour, public Engine::IContactReceiver2D {
public:
    Collision2DEvent() : BaseBehaviour(false) { Rollout(); }

    Event<const Engine::Collision2D&> onEnter;
    Event<const Engine::Collision2D&> onStay;
    Event<const Engine::Collision2D&> onExit;
    /// Every phase, with the phase.
    Event<const Engine::Collision2D&, PhysicCollisionPhase> onEvent;

    /// Drops every subscriber.
    void Rollout();

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
};

/// Turns the 2D overlaps of its object's triggers into events code can subscribe to.
class Trigger2DEvent : public Engine::Component, public Engine::IContactReceiver2D {
public:
    Trigger2DEvent() { Rollout(); }

    Event<const std::shared_ptr<Engine::Collider2D>&> onEnter;
    Event<const std::shared_ptr<Engine::Collider2D>&> onStay;
    Event<const std::shared_ptr<Engine::Collider2D>&> onExit;
    /// Every phase, with the phase.
    Event<const std::shared_ptr<Engine::Collider2D>&, PhysicCollisionPhase> onEvent;

    /// Drops every subscriber.
    void Rollout();

    void OnTriggerEnter2D(const std::shared_ptr<Engine::Collider2D>& other) override;
    void OnTriggerStay2D(const std::shared_ptr<Engine::Collider2D>& other) override;
    void OnTriggerExit2D(const std::shared_ptr<Engine::Collider2D>& other) override;
};

} // namespace Korvane
