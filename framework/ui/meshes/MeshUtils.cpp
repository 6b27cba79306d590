/*
 * Fits 2D vertex lists into rectangles and turns an engine mesh into a mesh asset. Fitting scales
 * the list, measures its bounds and then remaps each point, reporting false when the shape or the
 * rectangle leaves nothing to fit. Asset generation welds the mesh through MeshBuilderBase, gives
 * the triangles one winding, collects the edges used by a single triangle and chains them into
 * loops with a miter direction per point. Later stages rely on the earlier ones: outline edges are
 * recognised by index, which works across a seam only once its vertices are welded.
 */
#include "framework/ui/meshes/MeshUtils.h"

#include "engine/render/Mesh.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/meshes/MeshAsset.h"
#include "framework/ui/meshes/MeshBuilderBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane::Shapes {
namespace {

using Engine::Rect;
using Engine::Vector2;

// A quarter turn clockwise with y up: (1,0) becomes (0,-1).
Vector2 Perpendicular(Vector2 v) { return {v.y, -v.x}; }

// Starts inside out, so the first vertex sets all four sides. The low end is -max() because min()
// of a float is the smallest positive normal value.
struct Bounds {
    float minX = std::numeric_limits<float>::max();
    float maxX = -std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxY = -std::numeric_limits<float>::max();
};

Bounds BoundsOf(const std::vector<Vector2>& vertices) {
    Bounds bounds;
    for (const Vector2 v : vertices) {
        bounds.minX = std::min(bounds.minX, v.x);
        bounds.maxX = std::max(bounds.maxX, v.x);
        bounds.minY = std::min(bounds.minY, v.y);
        bounds.maxY = std::max(bounds.maxY, v.y);
    }
    return bounds;
}

// Divides by the extent of the bounds, so the caller must have ruled out a flat shape. With bounds
// from 0 to 4 and a target at 10 of width 8, x = 1 lands on 10 + 1 × 8 / 4 = 12.
void Stretch(const Bounds& b, Rect target, std::vector<Vector2>& vertices) {
    const float width = b.maxX - b.minX, height = b.maxY - b.minY;
    for (Vector2& v : vertices)
        v = {target.x + (v.x - b.minX) * target.width / width, target.y + (v.y - b.minY) * target.height / height};
}

/// One axis of the nine-slice: the low and high borders keep their size (times k), the middle stretches.
float SliceAxis(float value, float min, float max, float low, float high, float start, float size, float k) {
    // A value exactly on a border line belongs to the border. For a shape from 0 to 10 with
    // borders of 2, a size of 20, start 0 and k = 1, the value 1 stays at 1 and 9 goes to 20 - 1 =
    // 19.
    if (value <= min + low) return start + k * (value - min);
    if (value >= max - high) return start + size - k * (max - value);
    const float middle = (max - min) - (low + high);
    // In the same example 5 gives t = (5 - 0 - 2) / 6 = 0.5 and lands at about 10, halfway between
    // the borders.
    const float t = std::clamp(middle != 0 ? (value - min - low) / middle : 0.0f, 0.0f, 1.0f);
    const float from = low * k, to = size - high * k + 0.001f;
    return start + from + (to - from) * t;
}

void Slice(const Bounds& b, Rect rect, const Utilities::RectOffsetFloat& borders, std::vector<Vector2>& vertices) {
    // Borders never grow, but shrink by one factor for both axes when they do not fit: borders of
    // 12 and 8 in a width of 10 give k = 0.5, so they take 6 and 4. The shared factor keeps the
    // proportions of the corners.
    float k = 1;
    if (borders.Horizontal() > 0) k = std::min(k, rect.width / borders.Horizontal());
    if (borders.Vertical() > 0) k = std::min(k, rect.height / borders.Vertical());
    for (Vector2& v : vertices)
        v = {SliceAxis(v.x, b.minX, b.maxX, borders.Left(), borders.Right(), rect.x, rect.width, k),
             SliceAxis(v.y, b.minY, b.maxY, borders.Bottom(), borders.Top(), rect.y, rect.height, k)};
}

/// The outline edges of a triangle list with their outward normals, in the order first seen.
std::vector<MeshBuilderBase::Edge> OutlineEdges(const std::vector<MeshBuilderBase::Triangle>& triangles,
                                                const std::vector<Vector2>& positions) {
    std::vector<std::pair<MeshBuilderBase::EdgeID, int>> edges;
    for (const auto& triangle : triangles)
        for (const auto& id : MeshBuilderBase::GetEdgeIDs(triangle)) {
            const auto found = std::find_if(edges.begin(), edges.end(), [&](const auto& e) { return e.first == id; });
            if (found == edges.end())
                edges.emplace_back(id, 1);
            else
                ++found->second;
        }
    std::vector<MeshBuilderBase::Edge> outline;
    for (const auto& [id, uses] : edges) {
        // Two uses mean that the edge lies between two triangles, inside the shape.
        if (uses != 1) continue;
        MeshBuilderBase::Edge edge;
        // The index travels with the vertex, so it still names the right point if CalculateNormal
        // swaps the ends. Positions are read unchecked: the triangles must name existing vertices.
        edge.pointA.index = id.A;
        edge.pointA.position = positions[static_cast<std::size_t>(id.A)];
        edge.pointB.index = id.B;
        edge.pointB.position = positions[static_cast<std::size_t>(id.B)];
        edge.CalculateNormal(positions[static_cast<std::size_t>(id.N)]);
        outline.push_back(edge);
    }
    return outline;
}

} // namespace

// The order matters, since flips come before turns: (2,1) with FlipHorizontal and RotateCW goes to
// (-2,1) and then (1,2), while turning first would end at (-1,-2). Both quarter turns together
// cancel out.
Vector2 MeshUtils::GetTransformVertex(TransformMode mode, Vector2 v) {
    if (HasFlag(mode, TransformMode::FlipHorizontal)) v.x = -v.x;
    if (HasFlag(mode, TransformMode::FlipVertical)) v.y = -v.y;
    const bool cw = HasFlag(mode, TransformMode::RotateCW), ccw = HasFlag(mode, TransformMode::RotateCCW);
    if (cw && !ccw) v = {v.y, -v.x};
    if (ccw && !cw) v = {-v.y, v.x};
    if (HasFlag(mode, TransformMode::Rotate180)) v = {-v.x, -v.y};
    return v;
}

void MeshUtils::TransformVertices(float scale, std::vector<Vector2>& vertices) {
    if (scale == 1) return;
    for (Vector2& v : vertices) v *= scale;
}

bool MeshUtils::TransformVertices(const Engine::RectTransform& rectTransform, Scaling scalingMode,
                                  const Utilities::RectOffsetFloat& borders, float scale,
                                  std::vector<Vector2>& vertices) {
    return TransformVertices(rectTransform.rect(), rectTransform.pivot(), scalingMode, borders, scale, vertices);
}

// Scaling comes first, so the bounds and the slice borders are compared in scaled units. On false
// the vertices have still been scaled, but not fitted.
bool MeshUtils::TransformVertices(Rect rect, Vector2 pivot, Scaling scalingMode,
                                  const Utilities::RectOffsetFloat& borders, float scale,
                                  std::vector<Vector2>& vertices) {
    TransformVertices(scale, vertices);
    if (scalingMode == Scaling::AsIs) return true;
    const Bounds b = BoundsOf(vertices);
    // A shape without width or height would put a zero under the divisions below.
    if (vertices.empty() || b.maxX == b.minX || b.maxY == b.minY) return false;
    switch (scalingMode) {
    case Scaling::FitInside:
    case Scaling::FitOutside: {
        if (EmptyRect(rect)) return false;
        const float aspect = (b.maxX - b.minX) / (b.maxY - b.minY);
        const float q = rect.width / rect.height;
        // A shape of 4 × 2 has aspect 2. In a rectangle of 100 × 100, q is 1: FitInside goes by
        // width and gives 100 × 50, FitOutside goes by height and gives 200 × 100.
        const bool byWidth = scalingMode == Scaling::FitInside ? q <= aspect : q > aspect;
        const Vector2 size =
            byWidth ? Vector2{rect.width, rect.width / aspect} : Vector2{aspect * rect.height, rect.height};
        // The fitted size is laid around the pivot at the origin, not at the rectangle's own
        // corner: 100 × 50 with pivot (0.5, 0.5) starts at (-50, -25).
        Stretch(b, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, vertices);
        return true;
    }
    case Scaling::Stretch:
        if (EmptyRect(rect)) return false;
        Stretch(b, rect, vertices);
        return true;
    case Scaling::Slice:
        if (EmptyRect(rect)) return false;
        Slice(b, rect, borders, vertices);
        return true;
    default:
        return true;
    }
}

bool MeshUtils::EmptyRect(const Engine::RectTransform& rectTransform) { return EmptyRect(rectTransform.rect()); }

// Recomputes the miter of one loop point from current positions, for instance after they were
// transformed. The normals point outwards for a loop that runs clockwise with y up, the way
// GenerateMeshAsset chains them. The border needs at least one point, because indices are taken
// modulo its length.
Vector2 MeshUtils::CulculateBorderDirection(const std::vector<Vector2>& positions, const MeshAssetBorder& border,
                                            int i) {
    const int length = border.Length();
    const auto at = [&](int j) {
        // Adding the length before the second modulo brings negatives into range: -1 in a loop of
        // 4 becomes 3. A point outside the positions counts as the origin.
        const int point = border.points[static_cast<std::size_t>((j % length + length) % length)];
        return point >= 0 && static_cast<std::size_t>(point) < positions.size()
                   ? positions[static_cast<std::size_t>(point)]
                   : Vector2{};
    };
    const Vector2 p = at(i), previous = at(i - 1), next = at(i + 1);
    return BlendDirection(Perpendicular((previous - p).normalized()), Perpendicular((p - next).normalized()));
}

// Dividing by the projection lengthens the unit direction until it reaches one unit along both
// normals: (-1,0) and (0,1) give about (-0.707, 0.707), a projection of 0.707 and the result
// (-1,1).
Vector2 MeshUtils::BlendDirection(Vector2 a, Vector2 b) {
    const Vector2 n = (a + b).normalized();
    const float projection = Vector2::Dot(a, n);
    // Opposite normals (a needle tip) have no miter; the blended direction alone is the best there is.
    return std::abs(projection) > 1e-6f ? n / projection : n;
}

void MeshUtils::GenerateMeshAsset(MeshAsset& meshAsset, const Engine::Mesh& mesh) {
    // Welding, exactly as the builder does it.
    MeshBuilderBase welder;
    const auto& positions = mesh.vertices();
    const auto& uv0 = mesh.uv();
    const auto& uv1 = mesh.uv2();
    // A channel is used only when it has one entry per vertex; otherwise its coordinates are all
    // zero.
    const bool hasUV0 = uv0.size() == positions.size(), hasUV1 = uv1.size() == positions.size();
    for (std::size_t index = 0; index < positions.size(); ++index)
        welder.AddVert(positions[index].xy(), {}, hasUV0 ? uv0[index] : Vector2{}, hasUV1 ? uv1[index] : Vector2{},
                       IShapeBuilder::flatNormal, IShapeBuilder::flatTangent);
    const auto& indices = mesh.triangles();
    const int count = static_cast<int>(positions.size());
    // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
    // Adding to the index, instead of subtracting from the unsigned size, keeps short lists from
    // wrapping around.
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
        const int a = indices[index], b = indices[index + 1], c = indices[index + 2];
        // A triangle naming a vertex the mesh lacks cannot be part of an asset.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        welder.AddTriangle(a, b, c, false);
    }
    // Corners duplicated along a seam become one vertex here, so the seam's edges count two uses
    // and stay out of the outline.
    welder.OptimizeVertices();

    meshAsset.vertices.clear();
    meshAsset.uv0.clear();
    meshAsset.uv1.clear();
    for (const auto& vertex : welder.vertices) {
        meshAsset.vertices.push_back(vertex.position);
        meshAsset.uv0.push_back(vertex.uv0);
        meshAsset.uv1.push_back(vertex.uv1);
    }
    // One winding for every triangle.
    for (auto& triangle : welder.triangles) {
        const Vector2 pa = meshAsset.vertices[static_cast<std::size_t>(triangle.idx0)];
        const Vector2 pb = meshAsset.vertices[static_cast<std::size_t>(triangle.idx1)];
        const Vector2 pc = meshAsset.vertices[static_cast<std::size_t>(triangle.idx2)];
        // A negative product means counterclockwise with y up: (0,0), (1,0), (0,1) gives
        // (0,-1)·(-1,1) = -1, so two corners are swapped. A triangle without area keeps its order.
        if (Vector2::Dot(Perpendicular(pb - pa), pc - pb) < 0) std::swap(triangle.idx0, triangle.idx1);
    }
    meshAsset.triangles.clear();
    for (const auto& triangle : welder.triangles)
        meshAsset.triangles.insert(meshAsset.triangles.end(), {triangle.idx0, triangle.idx1, triangle.idx2});

    // The outline loops: each walks from the first edge's A around the loop back to its B.
    auto edges = OutlineEdges(welder.triangles, meshAsset.vertices);
    meshAsset.borders.clear();
    // Each pass removes at least one edge, so the loop ends; a shape with holes or separate parts
    // yields several borders.
    while (!edges.empty()) {
        // Copied, because the erase below would leave a reference pointing at another edge.
        const MeshBuilderBase::Edge first = edges.front();
        edges.erase(edges.begin());
        std::vector<int> points{first.pointA.index};
        std::vector<Vector2> normals{first.normal};
        while (true) {
            const int last = points.back();
            const auto next = std::find_if(edges.begin(), edges.end(), [last](const auto& edge) {
                return edge.pointA.index == last || edge.pointB.index == last;
            });
            // With no edge left to follow, the chain stops and is kept as far as it got.
            if (next == edges.end()) break;
            const MeshBuilderBase::Edge edge = *next;
            edges.erase(next);
            const int other = edge.pointA.index == last ? edge.pointB.index : edge.pointA.index;
            points.push_back(other);
            normals.push_back(edge.normal);
            // Reaching the first edge's B closes the loop. For edges 1→0, 2→1 and 0→2 the walk
            // records 1, then 2, then 0 and stops; the first edge itself joins 0 back to 1.
            if (edge.pointA.index == first.pointB.index || edge.pointB.index == first.pointB.index) break;
        }
        auto border = std::make_shared<MeshAssetBorder>();
        border->points = points;
        // The normal at j belongs to the edge arriving at point j and the one at j + 1 to the edge
        // leaving it. The last point leaves along the first edge, so it blends with that normal.
        // This gives exactly one direction per point.
        for (std::size_t j = 0; j < normals.size(); ++j)
            border->directions.push_back(
                BlendDirection(normals[j], j + 1 < normals.size() ? normals[j + 1] : first.normal));
        meshAsset.borders.push_back(std::move(border));
    }
}

} // namespace Korvane::Shapes
