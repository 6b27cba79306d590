/*
 * Draws a random axis and speed, then turns the object about that axis on each update. Waking
 * draws once, and enabling draws again if asked to.
 */
#include "framework/ui/animation/components/RandomRotation.h"

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"
#include "framework/core/values/KRandom.h"

#include <exception>

namespace Korvane {

void RandomRotation::Randomize() {
    const auto& random = Utilities::KRandom::display();
    // Separate statements fix the order of the three draws; as arguments of one call their order
    // would be unspecified.
    const auto x = static_cast<float>(random->Range(0, 360));
    const auto y = static_cast<float>(random->Range(0, 360));
    const auto z = static_cast<float>(random->Range(0, 360));
    // Rotating the unit x vector gives an axis of length 1.
    asix = Engine::Quaternion::Euler(x, y, z) * Engine::Vector3{1, 0, 0};
    speed = random->Range(speedRange.min, speedRange.max);
}

void RandomRotation::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    if (const std::string* range = fields.Find("speedRange")) try {
            speedRange = Utilities::FloatRange::Parse(*range);
        } catch (const std::exception&) {
            // An unreadable range keeps the default speed.
        }
    randomizeOnEnable = fields.Bool("randomizeOnEnable", randomizeOnEnable);
}

void RandomRotation::OnEnable() {
    if (randomizeOnEnable) Randomize();
}

void RandomRotation::Update() {
    if (const auto own = transform())
        own->SetRotation(own->rotation() * Engine::Quaternion::AngleAxis(speed * Engine::Time::DeltaTime(), asix));
}

} // namespace Korvane
