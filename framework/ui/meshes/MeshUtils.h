#pragma once

#include "engine/math/Vector.h"
#include "framework/core/values/RectOffsetFloat.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Mesh;
class RectTransform;
} // namespace Engine

namespace Korvane::Shapes {

class MeshAsset;
class MeshAssetBorder;

/// Vertex helpers of the mesh assets and their shapes: flips and rotations, fitting a vertex set into
/// a rectangle, the outward directions of outline loops, and making an asset from an engine mesh.
class MeshUtils {
public:
    /// Flips and rotations applied to each vertex; 0 leaves it as it is.
    enum class TransformMode : std::int32_t {
        None = 0,
        FlipHorizontal = 2,
        FlipVertical = 4,
        RotateCW = 8,
        RotateCCW = 16,
        Rotate180 = 32,
    };
    /// How a vertex set is fitted into a rectangle.
    enum class Scaling : std::int32_t { AsIs = 0, Stretch = 1, FitInside = 2, FitOutside = 3, Slice = 4 };

    /// The vertex flipped, then turned, as the mode says.
    static Engine::Vector2 GetTransformVertex(TransformMode mode, Engine::Vector2 vertex);
    /// Multiplies every vertex by the scale in place (nothing for exactly 1).
    static void TransformVertices(float scale, std::vector<Engine::Vector2>& vertices);
    /// Scales the vertices and fits them in place into the rectangle of a rectangle transform;
    /// false when nothing can be drawn (a flat vertex set, an empty rectangle).
    static bool TransformVertices(const Engine::RectTransform& rectTransform, Scaling scalingMode,
                                  const Utilities::RectOffsetFloat& borders, float scale,
                                  std::vector<Engine::Vector2>& vertices);
    /// The same for a rectangle (around its pivot) and its pivot.
    static bool TransformVertices(Engine::Rect rect, Engine::Vector2 pivot, Scaling scalingMode,
                                  const Utilities::RectOffsetFloat& borders, float scale,
                                  std::vector<Engine::Vector2>& vertices);
    /// True when the rectangle's width or height is 0 or less.
    static bool EmptyRect(const Engine::RectTransform& rectTransform);
    static bool EmptyRect(Engine::Rect rect) { return rect.width <= 0 || rect.height <= 0; }
    /// The miter direction of a loop's point from the positions of its neighbours.
    static Engine::Vector2 CulculateBorderDirection(const std::vector<Engine::Vector2>& positions,
                                                    const MeshAssetBorder& border, int vertexIndex);
    /// The miter of two unit normals: its projection on each has length 1.
    static Engine::Vector2 BlendDirection(Engine::Vector2 a, Engine::Vector2 b);
    /// Fills an asset from an engine mesh: welded data, one winding, and its outline loops.
    static void GenerateMeshAsset(MeshAsset& meshAsset, const Engine::Mesh& mesh);
};

constexpr MeshUtils::TransformMode operator|(MeshUtils::TransformMode a, MeshUtils::TransformMode b) {
    return static_cast<MeshUtils::TransformMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
/// True when the mode holds the flag.
constexpr bool HasFlag(MeshUtils::TransformMode mode, MeshUtils::TransformMode flag) {
    return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Korvane::Shapes
