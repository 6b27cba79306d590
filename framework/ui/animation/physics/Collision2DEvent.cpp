/*
 * Relays 2D contact and trigger callbacks to subscribers. Each callback raises the event of its
 * own phase first and then the combined onEvent with the phase attached, so phase subscribers hear
 * of a contact before combined ones.
 */
#include "framework/ui/animation/physics/Collision2DEvent.h"

namespace Korvane {

// Replaces the four events with new, empty ones; the constructor also calls this, so a later call
// returns the object to its starting state.
void Collision2DEvent::Rollout() {
    onEnter = {};
    onStay = {};
    onExit = {};
    onEvent = {};
}

void Collision2DEvent::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    onEnter.Invoke(collision);
    onEvent.Invoke(collision, PhysicCollisionPhase::Enter);
}

void Collision2DEvent::OnCollisionStay2D(const Engine::Collision2D& collision) {
    onStay.Invoke(collision);
    onEvent.Invoke(collision, PhysicCollisionPhase::Stay);
}

void Collision2DEvent::OnCollisionExit2D(const Engine::Collision2D& collision) {
    onExit.Invoke(collision);
    onEvent.Invoke(collision, PhysicCollisionPhase::Exit);
}

void Trigger2DEvent::Rollout() {
    onEnter = {};
    onStay = {};
    onExit = {};
    onEvent = {};
}

void Trigger2DEvent::OnTriggerEnter2D(const std::shared_ptr<Engine::Collider2D>& other) {
    onEnter.Invoke(other);
    onEvent.Invoke(other, PhysicCollisionPhase::Enter);
}

void Trigger2DEvent::OnTriggerStay2D(const std::shared_ptr<Engine::Collider2D>& other) {
    onStay.Invoke(other);
    onEvent.Invoke(other, PhysicCollisionPhase::Stay);
}

void Trigger2DEvent::OnTriggerExit2D(const std::shared_ptr<Engine::Collider2D>& other) {
    onExit.Invoke(other);
    onEvent.Invoke(other, PhysicCollisionPhase::Exit);
}

} // namespace Korvane
