#include "game/screens/views/Rotate.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"

#include <memory>

void Rotate::Step() {
    yRotataion += speed;
    if (const auto own = transform()) own->SetRotation(Engine::Quaternion::Euler(0, yRotataion, 0));
}

void Rotate::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    speed = fields.Float("speed", speed);
    yRotataion = fields.Float("yRotataion", yRotataion);
}

void Rotate::OnEnable() {
    if (stepping) return;
    // Behaviours get no physics-step call of their own, so the step is a callback of that phase,
    // held only while the component is on.
    const std::weak_ptr<Rotate> self = std::static_pointer_cast<Rotate>(shared_from_this());
    stepToken = Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::FixedUpdate, [self] {
        if (const auto rotate = self.lock(); rotate && rotate->isActiveAndEnabled()) rotate->Step();
    });
    stepping = true;
}

void Rotate::OnDisable() { StopStepping(); }

void Rotate::OnDestroy() { StopStepping(); }

void Rotate::StopStepping() {
    if (!stepping) return;
    Engine::PlayerLoop::Remove(stepToken);
    stepping = false;
}
