#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Korvane::Shapes {

class IShapeBuilder;

/// The geometry of a thick line through control points, shared by the world-space and UI line
/// shapes: a mitred strip (optionally smoothed by Bézier segments and closed into a loop) or one
/// quad per segment or per pair of points.
class KLine {
public:
    /// How the points are joined.
    enum class ConnectionType : std::int32_t {
        Thread = 0, ///< one continuous strip
        Chain = 1,  ///< one quad per segment; segments touch
        Brick = 2,  ///< one quad per pair of points
    };
    /// The triangle of the line's working lists.
    struct Triangle {
        int a = 0;
        int b = 0;
        int c = 0;
    };
    /// The settings of one fill.
    struct Order {
        ConnectionType type = ConnectionType::Thread;
        Engine::Color32 color{255, 255, 255, 255};
        /// Gives each strip vertex a normal that carries the line's direction (for shaders).
        bool directionNormals = false;
        /// The points drawn (set by the fill itself: the line's points or their smoothed form).
        const std::vector<Engine::Vector2>* points = nullptr;
        bool loop = false;
        float thickness = 1;
        /// How many times the texture repeats along the whole line.
        float tileY = 1;
        /// Bézier points per segment (below 2: no smoothing).
        float smooth = 0;
        /// How far the Bézier control points reach, as a share of the segment's length.
        float smoothPower = 0.33f;
    };

    /// Working lists of the last fill.
    std::vector<Engine::Vector2> vertices;
    std::vector<Engine::Vector3> normals;
    std::vector<Engine::Vector2> uv;
    std::vector<Triangle> triangles;
    /// The control points.
    std::vector<Engine::Vector2> points;

    /// Appends a control point.
    void AddPoint(Engine::Vector2 point) { points.push_back(point); }
    /// Replaces every control point.
    void SetPoints(std::vector<Engine::Vector2> values) { points = std::move(values); }
    /// Moves one control point; an index outside the points is ignored.
    void ChangePoint(int id, Engine::Vector2 point);
    /// Number of control points.
    int PointsCount() const { return static_cast<int>(points.size()); }
    /// Removes every control point.
    void Clear() { points.clear(); }
    /// The sum of the distances between consecutive points (a loop's closing segment not counted).
    float GetLength() const;
    /// Builds the geometry for the order and adds it to the builder.
    void FillMesh(IShapeBuilder& builder, Order order);
    /// Point i of the order's points; past the ends: wrapped for a loop, otherwise extrapolated.
    static Engine::Vector2 GetPoint(int i, const Order& order);

private:
    void Smooth(const Order& order);
    void BuildThread(const Order& order);
    void BuildQuads(const Order& order);
    void AddSegment(Engine::Vector2 start, Engine::Vector2 end, float thickness);
    void AddDirectionNormal(Engine::Vector2 direction);
    std::vector<Engine::Vector2> smoothed;
};

} // namespace Korvane::Shapes
