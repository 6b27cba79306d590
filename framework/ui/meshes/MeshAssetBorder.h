#pragma once

#include "engine/math/Vector.h"
#include "framework/serialization/text/ISerializable.h"

#include <vector>

namespace Korvane::Shapes {

/// One closed outline loop of a mesh asset: its vertex indices in chain order and, per point, the
/// outward miter direction (moving the point by direction × w moves both adjacent edges out by w).
class MeshAssetBorder : public Serialization::ISerializable {
public:
    /// Vertex indices of the loop.
    std::vector<int> points;
    /// The outward direction at each point.
    std::vector<Engine::Vector2> directions;

    /// Number of points.
    int Length() const { return static_cast<int>(points.size()); }

    /// Writes "points" and "directions".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "points" and "directions".
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Shapes
