#pragma once

#include "engine/math/Vector.h"
#include "framework/core/values/BoundDetector.h"
#include "framework/ui/meshes/IShapeBuilder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Shapes {

/// Collects vertices and triangles, welds vertices that share a position, adds a one-pixel
/// transparent fringe along the outline and generates texture coordinates; subclasses deliver the
/// result to an engine mesh or a UI vertex stream.
class MeshBuilderBase : public IShapeBuilder {
public:
    /// One collected vertex.
    struct Vertex {
        /// Working field of the welding (0 when added).
        int index = 0;
        Engine::Vector2 position;
        Engine::Color32 color;
        Engine::Vector2 uv0;
        Engine::Vector2 uv1;
        Engine::Vector3 normal;
        Engine::Vector4 tangent;
    };
    /// Three vertex indices.
    struct Triangle {
        int idx0 = 0;
        int idx1 = 0;
        int idx2 = 0;
        /// True when two indices are equal (nothing to draw).
        bool IsEmpty() const { return idx0 == idx1 || idx1 == idx2 || idx0 == idx2; }
        /// idx0, idx1, idx2.
        std::array<int, 3> GetIDs() const { return {idx0, idx1, idx2}; }
        bool operator==(const Triangle&) const = default;
    };
    /// An unordered edge and the third vertex of the triangle it was seen in.
    struct EdgeID {
        /// The larger end index.
        int A = 0;
        /// The smaller end index.
        int B = 0;
        /// The triangle's third vertex (not part of the identity).
        int N = 0;
        EdgeID(int first, int second, int opposite)
            : A(first > second ? first : second), B(first > second ? second : first), N(opposite) {}
        bool operator==(const EdgeID& other) const { return A == other.A && B == other.B; }
        /// A × 397 exclusive-or B.
        std::size_t Hash() const { return static_cast<std::size_t>((A * 397) ^ B); }
    };
    /// An outline edge with its ends and the normal pointing away from its triangle.
    struct Edge {
        Vertex pointA;
        Vertex pointB;
        Engine::Vector2 normal;
        /// Points the normal away from the opposite vertex, swapping the ends when it turns.
        void CalculateNormal(Engine::Vector2 opposite);
    };
    /// What Optimize does.
    enum class MeshOptimization : std::int32_t { None = 0, OptimizeVertices = 2, Antialising = 4 };
    /// How GenerateUV fills the first texture coordinates.
    enum class UVGenerator : std::int32_t { None = 0, Zero = 1, Stretch = 2 };

    /// The three edges of a triangle, each with the vertex opposite it.
    static std::array<EdgeID, 3> GetEdgeIDs(const Triangle& triangle);

    MeshBuilderBase();
    ~MeshBuilderBase() override;
    /// A copy holds the same geometry (and working lists of its own).
    MeshBuilderBase(const MeshBuilderBase& other);
    MeshBuilderBase& operator=(const MeshBuilderBase& other);

    /// Vertices in index order.
    std::vector<Vertex> vertices;
    /// Triangles in drawing order.
    std::vector<Triangle> triangles;

    int currentVertCount() const override { return static_cast<int>(vertices.size()); }
    using IShapeBuilder::AddVert;
    void AddVert(Engine::Vector2 position, Engine::Color32 color, Engine::Vector2 uv0, Engine::Vector2 uv1,
                 Engine::Vector3 normal, Engine::Vector4 tangent) override;
    /// Appends the triangle as given; indices are checked only when the result is delivered.
    void AddTriangle(int idx0, int idx1, int idx2, bool flip) override;
    /// Empties both lists.
    virtual void Clear();
    float GetPointSize() const override { return 0; }

    /// Welds (OptimizeVertices) and then adds the fringe (Antialising), as the flags ask.
    void Optimize(MeshOptimization optimization);
    /// Merges vertices whose positions round to the same 1/1000 and drops triangles that collapse.
    void OptimizeVertices();
    /// Adds a transparent rim one point size wide along every outline edge.
    void AddAntialising();
    /// Fills the first texture coordinates of every vertex.
    void GenerateUV(UVGenerator generator);
    /// Sets every vertex's first texture coordinates from the bounds of all vertices and its position.
    void GenerateUV(const std::function<Engine::Vector2(Engine::Rect bounds, Engine::Vector2 position)>& getUV);

    /// The first triangle that names a vertex that does not exist, described; none when all are sound.
    std::optional<std::string> FindBrokenTriangle() const;

private:
    struct Scratch;
    static Utilities::BoundDetector2D boundDetector2D;
    std::unique_ptr<Scratch> scratch;
    Engine::Rect Bounds() const;
};

/// True when the flags hold the flag.
constexpr bool HasFlag(MeshBuilderBase::MeshOptimization flags, MeshBuilderBase::MeshOptimization flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}
constexpr MeshBuilderBase::MeshOptimization operator|(MeshBuilderBase::MeshOptimization a,
                                                      MeshBuilderBase::MeshOptimization b) {
    return static_cast<MeshBuilderBase::MeshOptimization>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace Korvane::Shapes
