/*
 * Collects a graphic's vertices and triangle indices in two lists and finally splits them into the
 * arrays a mesh takes. The quad and stream methods accept indices local to what is being added and
 * shift them by the vertex count at that moment, so pieces can be appended in turn without knowing
 * about each other. Triangle lists can also be read out and put back, with shared vertices written
 * out once per use.
 */
#include "engine/ui/graphics/VertexHelper.h"

#include "engine/render/Mesh.h"

namespace Engine::UI {

void VertexHelper::Clear() {
    vertexList.clear();
    indexList.clear();
}

// The indices are absolute positions in the vertex list and are stored unchecked.
void VertexHelper::AddTriangle(int a, int b, int c) {
    indexList.push_back(a);
    indexList.push_back(b);
    indexList.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Taken before the vertices are added: with 4 vertices present, the new triangles are 4, 5, 6
    // and 4, 6, 7.
    const int first = currentVertCount();
    for (const UIVertex& vertex : quad) vertexList.push_back(vertex);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void VertexHelper::AddRectangle(Rect position, Rect uv, Color32 color) {
    AddUIVertexQuad({UIVertex{{position.xMin(), position.yMin(), 0}, color, {uv.xMin(), uv.yMin()}, {}},
                     UIVertex{{position.xMax(), position.yMin(), 0}, color, {uv.xMax(), uv.yMin()}, {}},
                     UIVertex{{position.xMax(), position.yMax(), 0}, color, {uv.xMax(), uv.yMax()}, {}},
                     UIVertex{{position.xMin(), position.yMax(), 0}, color, {uv.xMin(), uv.yMax()}, {}}});
}

// With 8 vertices present, incoming indices 0, 1, 2 are stored as 8, 9, 10. The arguments must not
// be this helper's own lists, since a vector's range cannot be inserted into itself.
void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    const int first = currentVertCount();
    vertexList.insert(vertexList.end(), vertices.begin(), vertices.end());
    for (const int index : indices) indexList.push_back(first + index);
}

// The stream must not be this helper's own vertex list, which is emptied before the stream is
// read.
void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    Clear();
    vertexList = stream;
    // An incomplete last triangle gets no indices: 8 vertices give 6 indices, and the last two
    // vertices stay in the list unused.
    const int whole = static_cast<int>(stream.size() - stream.size() % 3);
    for (int index = 0; index < whole; ++index) indexList.push_back(index);
}

// Vertices shared between triangles are repeated, so a quad of 4 vertices comes out as 6.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    const int count = currentVertCount();
    for (const int index : indexList)
        if (index >= 0 && index < count) stream.push_back(vertexList[static_cast<std::size_t>(index)]);
}

// For an index out of range the caller's vertex keeps its previous value.
void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    if (index >= 0 && index < currentVertCount()) vertex = vertexList[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index >= 0 && index < currentVertCount()) vertexList[static_cast<std::size_t>(index)] = vertex;
}

// The four arrays keep the vertex order, so one triangle index addresses the same vertex in all of
// them.
void VertexHelper::FillMesh(Mesh& mesh) const {
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> uv0, uv1;
    positions.reserve(vertexList.size());
    colors.reserve(vertexList.size());
    uv0.reserve(vertexList.size());
    uv1.reserve(vertexList.size());
    for (const UIVertex& vertex : vertexList) {
        positions.push_back(vertex.position);
        colors.push_back(vertex.color);
        uv0.push_back(vertex.uv0);
        uv1.push_back(vertex.uv1);
    }
    mesh.SetVertices(std::move(positions));
    mesh.SetColors(std::move(colors));
    mesh.SetUV(std::move(uv0));
    mesh.SetUV2(std::move(uv1));
    mesh.SetTriangles(indexList);
}

} // namespace Engine::UI
