/*
 * Delivers shapes to a UI vertex stream in two ways: one builder stores its geometry and appends
 * it on Build, the other forwards each call at once. Both drop normals and tangents and take their
 * point size from the canvas.
 */
#include "framework/ui/meshes/MeshUIBuilder.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "framework/core/diagnostics/Log.h"

namespace Korvane::Shapes {

void MeshUIBuilder::Build(Engine::UI::VertexHelper& vh) const {
    if (const auto broken = FindBrokenTriangle()) {
        KDebug::Log::Error("MeshUIBuilder: the geometry is not drawn, its " + *broken);
        return;
    }
    // The stream may already hold vertices, so indices are shifted: after 8 existing ones,
    // triangle {0,1,2} becomes {8,9,10}.
    const int start = vh.currentVertCount();
    for (const Vertex& vertex : vertices)
        vh.AddVert({{vertex.position.x, vertex.position.y, 0}, vertex.color, vertex.uv0, vertex.uv1});
    for (const Triangle& triangle : triangles)
        vh.AddTriangle(start + triangle.idx0, start + triangle.idx1, start + triangle.idx2);
}

float MeshUIBuilder::GetPointSize() const {
    // The lock keeps the canvas alive while it is read; a scale factor of 2 gives 0.5.
    const auto owner = canvas.lock();
    return owner ? 1 / owner->scaleFactor() : 0;
}

int VertexHelperBuilder::currentVertCount() const { return vh.currentVertCount(); }

void VertexHelperBuilder::AddVert(Engine::Vector2 position, Engine::Color32 color, Engine::Vector2 uv0,
                                  Engine::Vector2 uv1, Engine::Vector3, Engine::Vector4) {
    vh.AddVert({{position.x, position.y, 0}, color, uv0, uv1});
}

// Indices go through unshifted, so callers must count from currentVertCount. Swapping the last two
// reverses the winding.
void VertexHelperBuilder::AddTriangle(int idx0, int idx1, int idx2, bool flip) {
    if (flip)
        vh.AddTriangle(idx0, idx2, idx1);
    else
        vh.AddTriangle(idx0, idx1, idx2);
}

void VertexHelperBuilder::Clear() { vh.Clear(); }

float VertexHelperBuilder::GetPointSize() const {
    const auto owner = canvas.lock();
    return owner ? 1 / owner->scaleFactor() : 1;
}

} // namespace Korvane::Shapes
