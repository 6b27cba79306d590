#pragma once

#include "engine/math/Vector.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/values/FloatRange.h"

namespace Korvane {

/// Spins its object about an axis drawn at random, at a speed drawn from a range.
class RandomRotation : public BaseBehaviour {
public:
    /// Degrees per second to draw from.
    Utilities::FloatRange speedRange{90, 90};
    /// Draws again each time the component is enabled.
    bool randomizeOnEnable = false;
    /// The drawn speed in degrees per second.
    float speed = 0;
    /// The drawn axis.
    Engine::Vector3 asix;

    /// Draws the axis (from three whole angles) and the speed from the shared generator.
    void Randomize();
    /// Reads "speedRange" ("(a;b)"), "randomizeOnEnable".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override { Randomize(); }
    void OnEnable() override;
    void Update() override;
};

} // namespace Korvane
