/*
 * Builds a wall between an outline and its copy moved by offset, along the parts of each loop that
 * face the offset. BuildMesh fills borderDirections for one loop, FindRuns collects its runs of
 * facing segments, and BuildRun adds the vertices and quads of each run. Both later steps read
 * borderDirections by point index, so it must be refilled before them for every loop.
 */
#include "framework/ui/meshes/effects/OutlineMeshEffect.h"

#include "engine/scene/FieldValues.h"
#include "framework/ui/meshes/IShapeBuilder.h"

namespace Korvane::Shapes {
namespace {

using Engine::Vector2;

Vector2 Clockwise(Vector2 v) { return {v.y, -v.x}; }
Vector2 CounterClockwise(Vector2 v) { return {-v.y, v.x}; }

// Wraps j in both directions, so -1 reads the last point. The loop must not be empty, because its
// length is the divisor. An index outside the drawn vertices reads as the origin.
Vector2 PointOf(const std::vector<Vector2>& drawn, const MeshAsset::Border& border, int j) {
    const int length = border.Length();
    const int index = border.points[static_cast<std::size_t>((j % length + length) % length)];
    return index >= 0 && static_cast<std::size_t>(index) < drawn.size() ? drawn[static_cast<std::size_t>(index)]
                                                                        : Vector2{};
}

} // namespace

void ExtrudeMeshEffect::FindRuns(const std::vector<Vector2>& drawn, const MeshAsset::Border& border, Vector2 facing) {
    extrudes.clear();
    const int length = border.Length();
    std::optional<Extrude> open;
    for (int j = 0; j < length; ++j) {
        Vector2 normal = Clockwise((PointOf(drawn, border, j + 1) - PointOf(drawn, border, j)).normalized());
        // The normal is turned to the side of the border direction at the segment's first point,
        // so the test does not depend on the winding.
        if (Vector2::Dot(normal, borderDirections[static_cast<std::size_t>(j)]) < 0) normal = -normal;
        // Both are unit vectors, so 0.1 drops back-facing segments and those within about 6
        // degrees of parallel to the offset.
        if (Vector2::Dot(normal, facing) > 0.1f) {
            if (open)
                open->last = j;
            else
                open = Extrude{j, j};
        } else if (open) {
            extrudes.push_back(*open);
            open.reset();
        }
    }
    if (!open) return;
    // A run still open at the end continues into a run that starts at the first segment.
    if (!extrudes.empty() && extrudes.front().first == 0)
        extrudes.front().first = open->first;
    else
        extrudes.push_back(*open);
}

void ExtrudeMeshEffect::BuildRun(IShapeBuilder& builder, const std::vector<Vector2>& drawn,
                                 const MeshAsset::Border& border, Extrude run, const MeshAsset::Order& order,
                                 float pointSize) {
    const int length = border.Length();
    int count = run.last + 1 - run.first + 1;
    // A run has one point more than segments. A wrapped run gives 0 or less: in a loop of 6, first
    // 4 and last 1 give -1, and adding 6 gives the 5 points 4, 5, 0, 1, 2.
    if (count <= 0) count += length;
    const bool soft = order.Has(MeshAsset::Order::Options::Antialising);
    const int perPoint = soft ? 4 : 2;
    const int base = builder.currentVertCount();
    for (int q = 0; q < count; ++q) {
        const int j = (run.first + q) % length;
        const Vector2 v = PointOf(drawn, border, j);
        const Vector2 d = borderDirections[static_cast<std::size_t>(j)];
        const bool first = q == 0, end = q == count - 1;
        Vector2 inner = -d, outer = d;
        if (first || end) {
            // e points out of the run along the outline. The soft edge must also cover the wall's
            // side here, so both directions blend the side normal with an edge normal: at the
            // first point, offset (0, -1), no flip and e (1, 0) give inner (1, 1) and outer (1,
            // -1).
            const Vector2 e = v - PointOf(drawn, border, first ? j + 1 : j - 1);
            const bool k = first == order.flip;
            const Vector2 along = (k ? Clockwise(offset) : CounterClockwise(offset)).normalized();
            inner = MeshUtils::BlendDirection(along, (k ? Clockwise(e) : CounterClockwise(e)).normalized());
            outer = MeshUtils::BlendDirection(along, (k ? CounterClockwise(e) : Clockwise(e)).normalized());
        }
        // A soft point is stored as transparent, outline, moved, transparent; the quads below
        // index by this order.
        if (soft) AddVertex(builder, v + inner * pointSize, 0);
        AddVertex(builder, v, 1);
        AddVertex(builder, v + offset, 1);
        if (soft) AddVertex(builder, v + offset + outer * pointSize, 0);
    }
    for (int q = 0; q + 1 < count; ++q) {
        const int b = base + perPoint * q;
        if (soft) {
            AddQuad(builder, b + 4, b, b + 5, b + 1, order.flip);
            AddQuad(builder, b + 5, b + 1, b + 6, b + 2, order.flip);
            AddQuad(builder, b + 6, b + 2, b + 7, b + 3, order.flip);
        } else {
            AddQuad(builder, b + 2, b, b + 3, b + 1, order.flip);
        }
    }
    if (!soft) return;
    const int last = base + perPoint * (count - 1);
    // Soft sides of the two ends; the second lists its corners mirrored so that both wind alike.
    AddQuad(builder, base + 3, base + 2, base, base + 1, order.flip);
    AddQuad(builder, last, last + 1, last + 3, last + 2, order.flip);
}

void ExtrudeMeshEffect::BuildMesh(const MeshAsset& meshAsset, const MeshAsset::Order& order) {
    // A zero offset gives no direction to face and a wall without height.
    if (!order.builder || (offset.x == 0 && offset.y == 0)) return;
    const Vector2 facing = offset.normalized();
    const auto& drawn = meshAsset.VerticesOf(order);
    const float pointSize = PointSize(order);
    for (const auto& border : meshAsset.borders) {
        const int length = border->Length();
        if (length < 2) continue;
        borderDirections.clear();
        for (int j = 0; j < length; ++j) borderDirections.push_back(BorderDirection(order, drawn, *border, j));
        FindRuns(drawn, *border, facing);
        for (const Extrude run : extrudes) BuildRun(*order.builder, drawn, *border, run, order, pointSize);
    }
}

void ExtrudeMeshEffect::SetFields(const Engine::FieldValues& fields) {
    MeshEffect::SetFields(fields);
    offset = fields.Vector2Value("offset", offset);
}

} // namespace Korvane::Shapes
