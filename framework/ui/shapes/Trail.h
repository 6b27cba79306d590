#pragma once

#include "engine/math/Vector.h"
#include "framework/core/behaviours/BaseBehaviour.h"

#include <memory>
#include <vector>

namespace Korvane::Shapes {

class KLine2D;

/// Records the path of its object as points a fixed spacing apart, keeps the recorded path no longer
/// than a maximum length, and draws it through the line shape on the same object every frame.
class Trail : public BaseBehaviour {
public:
    /// Recorded world positions, oldest first.
    std::vector<Engine::Vector2> points;
    /// Spacing of recorded points (at least 0.1).
    float vertexDistance = 0.1f;
    /// Length of the trail.
    float maxDistance = 3;

    /// Reads "vertexDistance" and "maxDistance".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Record(Engine::Vector2 position);
    void Draw(Engine::Vector2 position);
    std::weak_ptr<KLine2D> line;
};

} // namespace Korvane::Shapes
