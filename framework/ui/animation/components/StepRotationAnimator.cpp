/*
 * Turns the object by one fixed step whenever the interval 1 / frequency has passed.
 */
#include "framework/ui/animation/components/StepRotationAnimator.h"

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"

namespace Korvane {

void StepRotationAnimator::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    stepAngle = fields.Float("stepAngle", stepAngle);
    frequency = fields.Float("frequency", frequency);
}

void StepRotationAnimator::Update() {
    const float now = Engine::Time::UnscaledTime();
    // The lowest float as initial lastTime makes the first update step at once. A frequency of 0
    // gives an infinite interval and no step.
    if (!(lastTime + 1 / frequency <= now)) return;
    lastTime = now;
    if (const auto own = transform())
        own->SetLocalRotation(own->localRotation() * Engine::Quaternion::AngleAxis(stepAngle, {0, 0, 1}));
}

} // namespace Korvane
