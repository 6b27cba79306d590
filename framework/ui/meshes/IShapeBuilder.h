#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Korvane::Shapes {

/// The sink every procedural shape and mesh effect draws into: vertices, triangles of vertex indices,
/// and the size of one screen pixel for antialiasing rims. One contract lets the same shape code fill
/// an engine mesh or a UI vertex stream.
class IShapeBuilder {
public:
    virtual ~IShapeBuilder() = default;
    /// Number of vertices added so far: the index the next vertex gets.
    virtual int currentVertCount() const = 0;
    /// Appends one vertex.
    virtual void AddVert(Engine::Vector2 position, Engine::Color32 color, Engine::Vector2 uv0, Engine::Vector2 uv1,
                         Engine::Vector3 normal, Engine::Vector4 tangent) = 0;
    /// Appends one triangle; with flip its winding is reversed (idx0, idx2, idx1).
    virtual void AddTriangle(int idx0, int idx1, int idx2, bool flip) = 0;
    /// The size of one screen pixel in the builder's units, or 0 when it cannot be measured.
    virtual float GetPointSize() const = 0;

    /// The short form: no texture coordinates, the flat normal and tangent.
    void AddVert(Engine::Vector2 position, Engine::Color32 color) {
        AddVert(position, color, {}, {}, flatNormal, flatTangent);
    }

    /// The normal of every flat vertex.
    static constexpr Engine::Vector3 flatNormal{0, 0, -1};
    /// The tangent of every flat vertex.
    static constexpr Engine::Vector4 flatTangent{1, 0, 0, -1};
};

} // namespace Korvane::Shapes
