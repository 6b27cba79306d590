/*
 * Copies the collected vertices and triangles into one engine mesh, made on first need and reused
 * afterwards. Build empties that mesh, checks the triangles, then splits the vertices into the
 * separate arrays the mesh takes. The size of a screen pixel, which the inherited rim step uses as
 * its width, comes from the main camera.
 */
#include "framework/ui/meshes/MeshBuilder.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "framework/core/diagnostics/Log.h"

namespace Korvane::Shapes {

void MeshBuilder::CreateMesh() {
    if (!target) target = std::make_shared<Engine::Mesh>();
}

void MeshBuilder::Clear() {
    MeshBuilderBase::Clear();
    if (target) target->Clear();
}

std::shared_ptr<Engine::Mesh> MeshBuilder::Build() {
    CreateMesh();
    // Emptied before the check, so a refused build returns an empty mesh and not the geometry of
    // the build before.
    target->Clear();
    if (const auto broken = FindBrokenTriangle()) {
        KDebug::Log::Error("MeshBuilder: the mesh is not drawn, its " + *broken);
        return target;
    }
    std::vector<Engine::Vector3> positions;
    std::vector<Engine::Color32> colors;
    std::vector<Engine::Vector2> uv0, uv1;
    positions.reserve(vertices.size());
    colors.reserve(vertices.size());
    uv0.reserve(vertices.size());
    uv1.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        positions.emplace_back(vertex.position.x, vertex.position.y, 0.0f);
        colors.push_back(vertex.color);
        uv0.push_back(vertex.uv0);
        uv1.push_back(vertex.uv1);
    }
    std::vector<int> indices;
    indices.reserve(triangles.size() * 3);
    for (const Triangle& triangle : triangles)
        indices.insert(indices.end(), {triangle.idx0, triangle.idx1, triangle.idx2});
    target->SetVertices(std::move(positions));
    target->SetColors(std::move(colors));
    target->SetTriangles(std::move(indices));
    target->SetUV(std::move(uv0));
    target->SetUV2(std::move(uv1));
    return target;
}

float MeshBuilder::GetPointSize() const {
    const auto camera = Engine::Camera::main();
    if (!camera || !camera->orthographic() || Engine::Screen::height() <= 0) return 0;
    // The orthographic size is half the visible height: size 5 on a screen 1000 pixels high gives
    // 2 × 5 / 1000 = 0.01.
    return 2 * camera->orthographicSize() / static_cast<float>(Engine::Screen::height());
}

} // namespace Korvane::Shapes
