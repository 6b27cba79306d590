/*
 * Relays 3D contacts and overlaps to events. The contact class holds its events by shared pointer
 * and has no combined event, while the trigger class owns its events directly and raises a
 * combined one after each phase.
 */
#include "framework/ui/animation/physics/Collision3DEvent.h"

namespace Korvane {

// Releases only this object's share: an event also held elsewhere lives on but is no longer raised
// from here.
void Collision3DEvent::Rollout() {
    onEnter.reset();
    onStay.reset();
    onExit.reset();
}

void Collision3DEvent::OnCollisionEnter(const Collision3D& collision) {
    // The pointer is null until someone assigns an event.
    if (onEnter) onEnter->Invoke(collision);
}

void Collision3DEvent::OnCollisionStay(const Collision3D& collision) {
    if (onStay) onStay->Invoke(collision);
}

void Collision3DEvent::OnCollisionExit(const Collision3D& collision) {
    if (onExit) onExit->Invoke(collision);
}

void Trigger3DEvent::Rollout() {
    onEnter = {};
    onStay = {};
    onExit = {};
    onEvent = {};
}

void Trigger3DEvent::OnTriggerEnter(const std::shared_ptr<Engine::Component>& other) {
    onEnter.Invoke(other);
    onEvent.Invoke(other, PhysicCollisionPhase::Enter);
}

void Trigger3DEvent::OnTriggerStay(const std::shared_ptr<Engine::Component>& other) {
    onStay.Invoke(other);
    onEvent.Invoke(other, PhysicCollisionPhase::Stay);
}

void Trigger3DEvent::OnTriggerExit(const std::shared_ptr<Engine::Component>& other) {
    onExit.Invoke(other);
    onEvent.Invoke(other, PhysicCollisionPhase::Exit);
}

} // namespace Korvane
