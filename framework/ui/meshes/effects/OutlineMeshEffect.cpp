/*
 * Draws two effects from the asset's outline loops. The outline places rings of vertices at fixed
 * distances along each point's border direction and joins them into a closed band. The shadow
 * copies the whole body, moves its outline points, adds a transparent ring around each loop and
 * reuses the asset's triangles. Both index their vertices from the builder's vertex count taken
 * before they add any.
 */
#include "framework/ui/meshes/effects/OutlineMeshEffect.h"

#include "engine/scene/FieldValues.h"
#include "framework/ui/meshes/IShapeBuilder.h"

namespace Korvane::Shapes {
namespace {

// An index outside the drawn vertices reads as the origin.
Engine::Vector2 PositionOf(const std::vector<Engine::Vector2>& drawn, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < drawn.size() ? drawn[static_cast<std::size_t>(index)]
                                                                        : Engine::Vector2{};
}

} // namespace

void OutlineMeshEffect::BuildMesh(const MeshAsset& meshAsset, const MeshAsset::Order& order) {
    if (!order.builder) return;
    IShapeBuilder& builder = *order.builder;
    const auto& drawn = meshAsset.VerticesOf(order);
    const float pointSize = PointSize(order);
    const bool soft = order.Has(MeshAsset::Order::Options::Antialising);
    const int perPoint = soft ? 4 : 2;
    // Distances from the outline along the border direction: offset 0 and width 2 give -1 and 1,
    // so the band straddles the outline.
    const float inner = lineOffset - lineWidth / 2, outer = lineOffset + lineWidth / 2;
    for (const auto& border : meshAsset.borders) {
        const int length = border->Length();
        if (length == 0) continue;
        const int start = builder.currentVertCount();
        for (int j = 0; j < length; ++j) {
            const Engine::Vector2 v = PositionOf(drawn, border->points[static_cast<std::size_t>(j)]);
            const Engine::Vector2 d = BorderDirection(order, drawn, *border, j);
            if (soft) AddVertex(builder, v + d * (inner - pointSize), 0);
            AddVertex(builder, v + d * inner, 1);
            AddVertex(builder, v + d * outer, 1);
            if (soft) AddVertex(builder, v + d * (outer + pointSize), 0);
        }
        for (int j = 1; j <= length; ++j) {
            // The modulo closes the loop: with 4 points of 4 vertices each, the last step joins
            // vertex 0 to vertex 12.
            const int current = start + perPoint * (j % length), previous = start + perPoint * (j - 1);
            // Neighbouring rings make one quad strip each: three strips when soft, the outer two
            // fading out, else one.
            for (int i = 0; i < perPoint - 1; ++i)
                AddQuad(builder, current + i, previous + i, current + i + 1, previous + i + 1, order.flip);
        }
    }
}

void OutlineMeshEffect::SetFields(const Engine::FieldValues& fields) {
    // The base call only marks the change and the refresh waits for Update, so values read after
    // it still reach the rebuild.
    MeshEffect::SetFields(fields);
    lineOffset = fields.Float("lineOffset", lineOffset);
    lineWidth = fields.Float("lineWidth", lineWidth);
}

std::vector<Engine::Vector2> ShadowMeshEffect::positions;
std::vector<Engine::Vector2> ShadowMeshEffect::directions;

void ShadowMeshEffect::BuildMesh(const MeshAsset& meshAsset, const MeshAsset::Order& order) {
    if (!order.builder) return;
    IShapeBuilder& builder = *order.builder;
    const float pointSize = PointSize(order);
    float soft = std::max(0.0f, smooth);
    const float grow = std::max(0.0f, size);
    // Antialiasing keeps the soft edge at least one pixel wide, even with smooth at 0.
    if (order.Has(MeshAsset::Order::Options::Antialising)) soft = std::max(soft, pointSize);
    const int start = builder.currentVertCount();
    const auto& drawn = meshAsset.VerticesOf(order);
    const int bodyCount = static_cast<int>(drawn.size());
    // Growing works on a copy. An index here plus start is the vertex's index in the mesh, with
    // body vertices first and the rings after them.
    positions.assign(drawn.begin(), drawn.end());
    for (const auto& border : meshAsset.borders) {
        const int length = border->Length();
        if (length == 0) continue;
        const int m = static_cast<int>(positions.size());
        directions.clear();
        // All directions are taken before any point moves, because a direction computed from
        // neighbours would otherwise see points already shifted.
        for (int j = 0; j < length; ++j) directions.push_back(BorderDirection(order, positions, *border, j));
        for (int j = 0; j < length; ++j) {
            const int p = border->points[static_cast<std::size_t>(j)];
            const Engine::Vector2 direction = directions[static_cast<std::size_t>(j)];
            Engine::Vector2 moved;
            if (p >= 0 && p < bodyCount) {
                // The fade is centred on the grown outline: size 3 and smooth 2 put the solid edge
                // at 2 and the transparent ring at 4.
                positions[static_cast<std::size_t>(p)] += direction * (grow - soft / 2);
                moved = positions[static_cast<std::size_t>(p)];
            }
            // Pushed for every point, so ring vertex j stays at m + j.
            positions.push_back(moved + direction * soft);
        }
        for (int j = 1; j <= length; ++j) {
            const int wrapped = j % length;
            // These indices refer to vertices added only after the loops, so that later pass must
            // keep the order of positions.
            AddQuad(builder, border->points[static_cast<std::size_t>(wrapped)] + start,
                    border->points[static_cast<std::size_t>(j - 1)] + start, start + m + wrapped, start + m + j - 1,
                    order.flip);
        }
    }
    // The offset is applied last, to body and rings alike; only body vertices are opaque.
    for (std::size_t index = 0; index < positions.size(); ++index)
        AddVertex(builder, positions[index] + offset, static_cast<int>(index) < bodyCount ? 1.0f : 0.0f);
    const auto& triangles = meshAsset.triangles;
    // An incomplete triple at the end is ignored.
    for (std::size_t index = 0; index + 2 < triangles.size(); index += 3)
        builder.AddTriangle(triangles[index] + start, triangles[index + 1] + start, triangles[index + 2] + start,
                            order.flip);
}

void ShadowMeshEffect::SetFields(const Engine::FieldValues& fields) {
    MeshEffect::SetFields(fields);
    offset = fields.Vector2Value("offset", offset);
    smooth = fields.Float("smooth", smooth);
    size = fields.Float("size", size);
}

} // namespace Korvane::Shapes
