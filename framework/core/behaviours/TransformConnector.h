#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/events/Event.h"

namespace Korvane::Utilities {

/// Watches its object's transform once per frame, in the late update, and raises an event for each
/// watched value that changed.
class TransformConnector : public Korvane::Behaviour {
public:
    /// Watch the world position.
    bool positionContorl = false;
    /// Watch the world rotation.
    bool rotationContorl = false;
    /// Watch the local scale.
    bool scaleContorl = false;

    /// Raised with the new world position.
    Event<Engine::Vector3> onMove;
    /// Raised with the new world rotation.
    Event<Engine::Quaternion> onRotate;
    /// Raised with the new local scale.
    Event<Engine::Vector3> onScale;

    /// Reads "positionContorl", "rotationContorl", "scaleContorl" and the behaviour's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Remembers the current values.
    void OnInitialize() override;
    void LateUpdate() override;

private:
    Engine::Vector3 position;
    Engine::Vector3 scale = Engine::Vector3::one();
    Engine::Quaternion rotation = Engine::Quaternion::identity();
};

} // namespace Korvane::Utilities
