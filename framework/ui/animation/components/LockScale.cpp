/*
 * Rewrites an object's local transform on each update so that its world scale, or in the second
 * class its world rotation, stays fixed.
 */
#include "framework/ui/animation/components/LockScale.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"

namespace Korvane {

void LockScale::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    initialScale = fields.Bool("initialScale", initialScale);
    scale = fields.Vector3Value("scale", scale);
}

void LockScale::Awake() {
    // With initialScale set, the object's world scale replaces a "scale" read from the fields.
    if (initialScale)
        if (const auto own = transform()) scale = own->lossyScale();
}

void LockScale::Update() {
    const auto own = transform();
    if (!own) return;
    const auto parent = own->parent();
    if (!parent || own->lossyScale() == scale) return;
    // Under an unrotated parent of scale 2, holding a world scale of 1 gives a local scale of 0.5.
    own->SetLocalScale(parent->InverseTransformVector(scale));
}

void LockRotation::Update() {
    if (const auto own = transform()) own->SetRotation(Engine::Quaternion::identity());
}

} // namespace Korvane
