/*
 * Keeps a growing list of vertices and triangles and reworks it in place before a subclass
 * delivers it. Welding joins vertices by rounded position and rewrites the triangle indices; the
 * rim step then finds the edges used by a single triangle and lays a fading quad outside each.
 * Both steps work in scratch lists owned by the builder. Indices are stored unchecked, which is
 * why FindBrokenTriangle exists for the delivering code. Texture coordinates come from the bounds
 * of the vertices present at the call.
 */
#include "framework/ui/meshes/MeshBuilderBase.h"

#include <cmath>
#include <unordered_map>

namespace Korvane::Shapes {
namespace {

using Engine::Vector2;

/// A position rounded to 1/1000 on each axis, halves to even (the default rounding mode).
struct WeldKey {
    std::int64_t x;
    std::int64_t y;
    bool operator==(const WeldKey&) const = default;
};

struct WeldKeyHash {
    std::size_t operator()(const WeldKey& key) const {
        return std::hash<std::int64_t>()(key.x) * 31 ^ std::hash<std::int64_t>()(key.y);
    }
};

WeldKey KeyOf(Vector2 position) {
    return {static_cast<std::int64_t>(std::nearbyint(position.x * 1000.0f)),
            static_cast<std::int64_t>(std::nearbyint(position.y * 1000.0f))};
}

// The third vertex stays out of the hash as it does out of the equality, so one edge seen from two
// triangles lands in one entry.
struct EdgeIDHash {
    std::size_t operator()(const MeshBuilderBase::EdgeID& id) const { return id.Hash(); }
};

} // namespace

// Shared by all builders, so Bounds has to clear it before each use.
Utilities::BoundDetector2D MeshBuilderBase::boundDetector2D;

// Takes a quarter turn of A→B as the normal and, if that points towards the triangle, reverses it
// and swaps the ends. Either way the normal is the same quarter turn of the final A→B: with A
// (0,0), B (1,0) and the opposite vertex (0,-1), it becomes (0,1) and A is now (1,0).
void MeshBuilderBase::Edge::CalculateNormal(Vector2 opposite) {
    const Vector2 d = (pointB.position - pointA.position).normalized();
    normal = {d.y, -d.x};
    if (Vector2::Dot(normal, opposite - pointA.position) > 0) {
        normal = {-d.y, d.x};
        std::swap(pointA, pointB);
    }
}

std::array<MeshBuilderBase::EdgeID, 3> MeshBuilderBase::GetEdgeIDs(const Triangle& triangle) {
    return {EdgeID(triangle.idx0, triangle.idx1, triangle.idx2), EdgeID(triangle.idx1, triangle.idx2, triangle.idx0),
            EdgeID(triangle.idx2, triangle.idx0, triangle.idx1)};
}

void MeshBuilderBase::AddVert(Vector2 position, Engine::Color32 color, Vector2 uv0, Vector2 uv1, Engine::Vector3 normal,
                              Engine::Vector4 tangent) {
    vertices.push_back({0, position, color, uv0, uv1, normal, tangent});
}

void MeshBuilderBase::AddTriangle(int idx0, int idx1, int idx2, bool flip) {
    triangles.push_back(flip ? Triangle{idx0, idx2, idx1} : Triangle{idx0, idx1, idx2});
}

void MeshBuilderBase::Clear() {
    vertices.clear();
    triangles.clear();
}

void MeshBuilderBase::Optimize(MeshOptimization optimization) {
    // Welding goes first because the rim counts edges by vertex index: two triangles with their
    // own copies of a shared side would otherwise each get a rim along it.
    if (HasFlag(optimization, MeshOptimization::OptimizeVertices)) OptimizeVertices();
    if (HasFlag(optimization, MeshOptimization::Antialising)) AddAntialising();
}

/// Working lists kept between rebuilds, so a rebuild allocates almost nothing.
struct MeshBuilderBase::Scratch {
    std::unordered_map<WeldKey, int, WeldKeyHash> groups;
    std::vector<Vertex> merged;
    std::vector<int> remap;
    std::vector<Triangle> kept;
    std::unordered_map<EdgeID, int, EdgeIDHash> seen;
    std::vector<std::pair<EdgeID, int>> edges;
    std::vector<Vertex> fringe;
    std::vector<Triangle> fringeTriangles;
};

// The header only declares Scratch, so the constructors and the destructor must be defined here,
// where unique_ptr can see the whole type.
MeshBuilderBase::MeshBuilderBase() : scratch(std::make_unique<Scratch>()) {}
MeshBuilderBase::~MeshBuilderBase() = default;
MeshBuilderBase::MeshBuilderBase(const MeshBuilderBase& other)
    : vertices(other.vertices), triangles(other.triangles), scratch(std::make_unique<Scratch>()) {}
// The working lists are not copied; they hold nothing between steps that a later step relies on.
MeshBuilderBase& MeshBuilderBase::operator=(const MeshBuilderBase& other) {
    vertices = other.vertices;
    triangles = other.triangles;
    return *this;
}

void MeshBuilderBase::OptimizeVertices() {
    auto& groups = scratch->groups;
    groups.clear();
    auto& merged = scratch->merged;
    merged.clear();
    auto& remap = scratch->remap;
    remap.assign(vertices.size(), 0);
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        // A known key is left alone and its existing group returned: positions (0,0), (1,0), (0,0)
        // give the remap 0, 1, 0.
        const auto [found, added] = groups.emplace(KeyOf(vertices[index].position), static_cast<int>(merged.size()));
        const int group = found->second;
        if (added) merged.emplace_back();
        // The merged vertex takes everything of the group's last member.
        merged[static_cast<std::size_t>(group)] = vertices[index];
        merged[static_cast<std::size_t>(group)].index = group;
        remap[index] = group;
    }
    // An index outside the list passes unchanged, and as the merged list is never longer, it is
    // still outside after the welding.
    const auto mapped = [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < remap.size() ? remap[static_cast<std::size_t>(index)]
                                                                            : index;
    };
    auto& kept = scratch->kept;
    kept.clear();
    for (const Triangle& triangle : triangles) {
        const Triangle welded{mapped(triangle.idx0), mapped(triangle.idx1), mapped(triangle.idx2)};
        if (!welded.IsEmpty()) kept.push_back(welded);
    }
    // Swapping hands the old storage to the scratch lists for the next rebuild.
    vertices.swap(merged);
    triangles.swap(kept);
}

void MeshBuilderBase::AddAntialising() {
    const float pointSize = GetPointSize();
    // Outline edges are those seen in exactly one triangle; they keep the order of their first sighting.
    auto& seen = scratch->seen;
    seen.clear();
    auto& edges = scratch->edges;
    edges.clear();
    for (const Triangle& triangle : triangles)
        for (const EdgeID& id : GetEdgeIDs(triangle)) {
            // The map holds places in the edge list. Triangles {0,1,2} and {2,1,3} give five
            // edges: 1–2 counts two uses, the other four form the outline.
            const auto [found, added] = seen.emplace(id, static_cast<int>(edges.size()));
            if (added)
                edges.emplace_back(id, 1);
            else
                ++edges[static_cast<std::size_t>(found->second)].second;
        }
    const auto count = static_cast<int>(vertices.size());
    const auto exists = [count](int index) { return index >= 0 && index < count; };
    auto& fringe = scratch->fringe;
    fringe.clear();
    auto& fringeTriangles = scratch->fringeTriangles;
    fringeTriangles.clear();
    for (const auto& [id, uses] : edges) {
        // The lookups below are unchecked, so an edge that names a missing vertex is passed over.
        if (uses != 1 || !exists(id.A) || !exists(id.B) || !exists(id.N)) continue;
        Edge edge{vertices[static_cast<std::size_t>(id.A)], vertices[static_cast<std::size_t>(id.B)], {}};
        edge.CalculateNormal(vertices[static_cast<std::size_t>(id.N)].position);
        // Quads are numbered as if already appended after the body, four vertices each: with 4
        // body vertices the first starts at 4, the second at 8.
        const int base = count + static_cast<int>(fringe.size());
        Vertex outerA = edge.pointA, outerB = edge.pointB;
        outerA.position += edge.normal * pointSize;
        outerB.position += edge.normal * pointSize;
        // The inner ends keep their alpha, so the colour fades out across the width of the rim.
        outerA.color.a = 0;
        outerB.color.a = 0;
        fringe.insert(fringe.end(), {edge.pointA, edge.pointB, outerA, outerB});
        // CalculateNormal leaves the normal on one fixed side of A→B, so both triangles run
        // clockwise (y up) however the body is wound.
        fringeTriangles.push_back({base, base + 1, base + 2});
        fringeTriangles.push_back({base + 1, base + 3, base + 2});
    }
    vertices.insert(vertices.end(), fringe.begin(), fringe.end());
    triangles.insert(triangles.end(), fringeTriangles.begin(), fringeTriangles.end());
}

Engine::Rect MeshBuilderBase::Bounds() const {
    boundDetector2D.Clear();
    for (const Vertex& vertex : vertices) boundDetector2D.Set(vertex.position);
    return boundDetector2D.GetBound();
}

// Stretch maps the bounds to 0..1 on each axis: with x from 2 to 6, a vertex at 3 gets 0.25. A rim
// added earlier counts in the bounds.
void MeshBuilderBase::GenerateUV(UVGenerator generator) {
    if (generator == UVGenerator::None || vertices.empty()) return;
    if (generator == UVGenerator::Zero) {
        for (Vertex& vertex : vertices) vertex.uv0 = {};
        return;
    }
    const Engine::Rect bounds = Bounds();
    if (generator != UVGenerator::Stretch) return;
    // A flat axis maps to 0 instead of dividing by its zero extent.
    for (Vertex& vertex : vertices)
        vertex.uv0 = {bounds.width > 0 ? (vertex.position.x - bounds.xMin()) / bounds.width : 0,
                      bounds.height > 0 ? (vertex.position.y - bounds.yMin()) / bounds.height : 0};
}

void MeshBuilderBase::GenerateUV(const std::function<Vector2(Engine::Rect, Vector2)>& getUV) {
    // Calling an empty std::function would throw, so it leaves the coordinates as they are.
    if (vertices.empty() || !getUV) return;
    const Engine::Rect bounds = Bounds();
    for (Vertex& vertex : vertices) vertex.uv0 = getUV(bounds, vertex.position);
}

// The text completes the caller's message, as in "triangle 2 names vertex 7 of 4", where 2 is the
// place in the triangle list.
std::optional<std::string> MeshBuilderBase::FindBrokenTriangle() const {
    const auto count = static_cast<int>(vertices.size());
    for (std::size_t index = 0; index < triangles.size(); ++index)
        for (const int vertex : triangles[index].GetIDs())
            if (vertex < 0 || vertex >= count)
                return "triangle " + std::to_string(index) + " names vertex " + std::to_string(vertex) + " of " +
                       std::to_string(count);
    return std::nullopt;
}

} // namespace Korvane::Shapes
