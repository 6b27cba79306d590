#pragma once

#include "engine/math/Vector.h"
#include "framework/core/behaviours/BaseBehaviour.h"

namespace Korvane {

/// Holds its object's world scale whatever its parents do.
class LockScale : public BaseBehaviour {
public:
    /// Take the scale to hold from the object when it wakes.
    bool initialScale = true;
    /// The world scale held.
    Engine::Vector3 scale = Engine::Vector3::one();

    /// Reads "initialScale" and "scale".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override;
    void Update() override;
};

/// Holds its object's world rotation at none.
class LockRotation : public BaseBehaviour {
protected:
    void Update() override;
};

} // namespace Korvane
