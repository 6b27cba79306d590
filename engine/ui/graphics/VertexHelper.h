#pragma once

#include "engine/ui/graphics/UIVertex.h"

#include <array>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Engine::UI {

/// The geometry a graphic fills while it rebuilds: vertices and triangles, which mesh modifiers may
/// then change. Quads added with AddRectangle keep the corner order that the drawing backends blit
/// without rasterising (bottom-left, bottom-right, top-right, top-left).
class VertexHelper {
public:
    /// Drops every vertex and triangle, keeping the memory.
    void Clear();
    /// Number of vertices.
    int currentVertCount() const { return static_cast<int>(vertexList.size()); }
    /// Number of triangle indices (three per triangle).
    int currentIndexCount() const { return static_cast<int>(indexList.size()); }
    /// Appends a vertex.
    void AddVert(const UIVertex& vertex) { vertexList.push_back(vertex); }
    /// Appends a vertex from its parts (second UV channel zero).
    void AddVert(Vector3 position, Color32 color, Vector2 uv0) { vertexList.push_back({position, color, uv0, {}}); }
    /// Appends a triangle of three vertex indices.
    void AddTriangle(int a, int b, int c);
    /// Appends four vertices and the two triangles (0, 1, 2) and (0, 2, 3) over them.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    /// Appends an upright quad: a rectangle with the texture region uv, in one colour.
    void AddRectangle(Rect position, Rect uv, Color32 color);
    /// Appends vertices and triangles whose indices count from the first of the given vertices.
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
    /// Replaces the geometry with a triangle list (three vertices per triangle).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    /// The geometry as a triangle list: three vertices per triangle, in triangle order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    /// Reads a vertex; outside the range nothing is read.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    /// Replaces a vertex; outside the range nothing changes.
    void SetUIVertex(const UIVertex& vertex, int index);
    /// The vertices and indices as they stand.
    const std::vector<UIVertex>& vertices() const { return vertexList; }
    const std::vector<int>& indices() const { return indexList; }
    /// Writes the geometry into a mesh (positions, colours, both UV channels, triangles).
    void FillMesh(Mesh& mesh) const;

private:
    std::vector<UIVertex> vertexList;
    std::vector<int> indexList;
};

} // namespace Engine::UI
