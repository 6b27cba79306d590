#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

/// Geometry built at run time: vertex positions, two texture-coordinate channels, vertex colours
/// and a triangle list of vertex indices. Channels shorter than the positions read as defaults
/// (UV (0, 0), colour white) when drawn.
class Mesh {
public:
    /// Vertex positions in the object's space.
    const std::vector<Vector3>& vertices() const { return positions; }
    void SetVertices(std::vector<Vector3> values) { positions = std::move(values); }
    /// The first texture-coordinate channel (counted from the texture's bottom-left).
    const std::vector<Vector2>& uv() const { return uv0; }
    void SetUV(std::vector<Vector2> values) { uv0 = std::move(values); }
    /// The second texture-coordinate channel.
    const std::vector<Vector2>& uv2() const { return uv1; }
    void SetUV2(std::vector<Vector2> values) { uv1 = std::move(values); }
    /// Vertex colours.
    const std::vector<Color32>& colors32() const { return vertexColors; }
    void SetColors(std::vector<Color32> values) { vertexColors = std::move(values); }
    /// Float colours, converted to bytes.
    void SetColors(const std::vector<Color>& values);
    /// Three vertex indices per triangle.
    const std::vector<int>& triangles() const { return indices; }
    /// Sets the triangle list; indices outside the vertices are dropped with their triangle when drawn.
    void SetTriangles(std::vector<int> values) { indices = std::move(values); }
    /// Number of vertices.
    int vertexCount() const { return static_cast<int>(positions.size()); }
    /// Empties every channel.
    void Clear();
    /// The axis-aligned bounds of the positions in x and y (empty for no vertices).
    Rect bounds() const;

private:
    std::vector<Vector3> positions;
    std::vector<Vector2> uv0;
    std::vector<Vector2> uv1;
    std::vector<Color32> vertexColors;
    std::vector<int> indices;
};

} // namespace Engine
