/*
 * Compares the object's transform with the last remembered values in every late update and raises
 * an event for each watched value that differs. OnInitialize takes the baseline, so a later change
 * is what gets reported.
 */
#include "framework/core/behaviours/TransformConnector.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"

namespace Korvane::Utilities {

void TransformConnector::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    positionContorl = fields.Bool("positionContorl", positionContorl);
    rotationContorl = fields.Bool("rotationContorl", rotationContorl);
    scaleContorl = fields.Bool("scaleContorl", scaleContorl);
}

void TransformConnector::OnInitialize() {
    const auto watched = transform();
    if (!watched) return;
    position = watched->position();
    rotation = watched->rotation();
    scale = watched->localScale();
}

void TransformConnector::LateUpdate() {
    const auto watched = transform();
    if (!watched) return;
    // The flag is tested first, so the remembered value goes stale while watching is off;
    // switching it on reports the whole change since then as one event.
    if (positionContorl && watched->position() != position) {
        position = watched->position();
        onMove.Invoke(position);
    }
    if (rotationContorl && watched->rotation() != rotation) {
        rotation = watched->rotation();
        onRotate.Invoke(rotation);
    }
    if (scaleContorl && watched->localScale() != scale) {
        scale = watched->localScale();
        onScale.Invoke(scale);
    }
}

} // namespace Korvane::Utilities
