/*
 * Turns control points into triangles. FillMesh clears the working lists, chooses the control
 * points or their smoothed form, lets the strip or the quad code fill the lists and then copies
 * them into the shape builder. Vertices and texture coordinates must grow in step, and so must
 * direction normals when asked for, because the copy pairs them by index. GetPoint supplies
 * neighbours beyond both ends, so the strip needs no special case there.
 */
#include "framework/ui/shapes/KLine.h"

#include "framework/core/extensions/ExtensionsEngine.h"
#include "framework/ui/meshes/IShapeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Shapes {
namespace {

using Engine::Vector2;

constexpr float degrees = 57.29578f;
constexpr float radians = 3.14159265358979f / 180.0f;

Vector2 TurnCounterClockwise(Vector2 v) { return {-v.y, v.x}; }

/// The unsigned angle between two vectors in degrees; 0 when either is (almost) zero.
float AngleBetween(Vector2 a, Vector2 b) {
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos returns NaN; the clamp prevents that.
    return std::acos(std::clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f)) * degrees;
}

Vector2 Project(Vector2 v, Vector2 onto) {
    const float squared = Vector2::Dot(onto, onto);
    return squared < 1e-15f ? Vector2{} : onto * (Vector2::Dot(v, onto) / squared);
}

// Interpolates three times with the same t (De Casteljau's scheme), which gives the point on the
// cubic curve.
Vector2 Bezier(Vector2 p0, Vector2 c1, Vector2 c2, Vector2 p1, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto lerp = [t](Vector2 a, Vector2 b) { return a + (b - a) * t; };
    const Vector2 a = lerp(p0, c1), b = lerp(c1, c2), c = lerp(c2, p1);
    return lerp(lerp(a, b), lerp(b, c));
}

} // namespace

void KLine::ChangePoint(int id, Vector2 point) {
    if (id < 0 || id >= PointsCount()) return;
    points[static_cast<std::size_t>(id)] = point;
}

float KLine::GetLength() const {
    float length = 0;
    for (std::size_t index = 1; index < points.size(); ++index)
        length += Vector2::Distance(points[index - 1], points[index]);
    return length;
}

Vector2 KLine::GetPoint(int i, const Order& order) {
    const std::vector<Vector2>& list = *order.points;
    const int n = static_cast<int>(list.size());
    if (n == 0) return {};
    if (n == 1) return list[0];
    if (i >= 0 && i < n) return list[static_cast<std::size_t>(i)];
    // For the points (0,0) and (2,0), index -1 gives (-2,0) and index 2 gives (4,0); in a loop
    // they give (2,0) and (0,0).
    if (i < 0) return order.loop ? list.back() : list[0] * 2 - list[1];
    return order.loop ? list[0] : list[static_cast<std::size_t>(n - 1)] * 2 - list[static_cast<std::size_t>(n - 2)];
}

void KLine::FillMesh(IShapeBuilder& builder, Order order) {
    vertices.clear();
    normals.clear();
    uv.clear();
    triangles.clear();
    order.points = &points;
    if (points.size() < 2 || order.thickness <= 0) return;
    switch (order.type) {
    case ConnectionType::Thread:
        Smooth(order);
        // The test matches the one in Smooth, which leaves its list empty when it fails.
        if (order.smooth >= 2 && points.size() >= 3) order.points = &smoothed;
        BuildThread(order);
        break;
    case ConnectionType::Chain:
    case ConnectionType::Brick:
        BuildQuads(order);
        break;
    default:
        // An unlisted type adds nothing to the builder.
        return;
    }
    const bool directed = order.directionNormals && order.type == ConnectionType::Thread;
    for (std::size_t index = 0; index < vertices.size(); ++index)
        builder.AddVert(vertices[index], order.color, uv[index], {},
                        directed && index < normals.size() ? normals[index] : IShapeBuilder::flatNormal,
                        IShapeBuilder::flatTangent);
    for (const Triangle& triangle : triangles) builder.AddTriangle(triangle.a, triangle.b, triangle.c, false);
}

void KLine::Smooth(const Order& order) {
    smoothed.clear();
    if (order.smooth < 2 || points.size() < 3) return;
    const std::size_t n = points.size();
    // The first and last tangents stay zero, so the control points next to the line's ends lie on
    // the ends themselves.
    std::vector<Vector2> tangents(n);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Vector2 p = points[i], q = points[i - 1], r = points[i + 1];
        const Vector2 bisector = ((q - p).normalized() + (r - p).normalized()).normalized();
        Vector2 tangent{bisector.y, -bisector.x};
        // The tangent must point towards the next point, or the curve would loop back. For (0,0),
        // (0,1), (1,1) the middle tangent starts as (-0.71,-0.71), 135 degrees off the way ahead,
        // and is flipped to (0.71,0.71).
        if (AngleBetween(tangent, r - p) > 90) tangent = -tangent;
        tangents[i] = tangent;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        smoothed.push_back(points[i]);
        const float reach = Vector2::Distance(points[i], points[i + 1]) * order.smoothPower;
        const Vector2 c1 = points[i] + tangents[i] * reach, c2 = points[i + 1] - tangents[i + 1] * reach;
        // With smooth 4 this adds t = 0.25, 0.5 and 0.75 after the segment's start, so three
        // control points become 2 * 4 + 1 = 9.
        for (int j = 1; static_cast<float>(j) < order.smooth; ++j)
            smoothed.push_back(Bezier(points[i], c1, c2, points[i + 1], static_cast<float>(j) / order.smooth));
    }
    smoothed.push_back(points.back());
}

void KLine::AddDirectionNormal(Vector2 direction) {
    const float angle = Extensions::ExtensionsEngine::Angle(direction);
    // The z component holds an angle in radians, not a unit direction. It is pushed twice, once
    // for each vertex of the pair.
    const Engine::Vector3 normal{0, 0, (angle + 90) * radians};
    normals.push_back(normal);
    normals.push_back(normal);
}

void KLine::BuildThread(const Order& order) {
    const int n = static_cast<int>(order.points->size());
    float length = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2 p = GetPoint(i, order);
        const Vector2 a = (GetPoint(i - 1, order) - p).normalized();
        const Vector2 b = (GetPoint(i + 1, order) - p).normalized();
        Vector2 bisector = (a + b) / 2;
        // On a straight run, and at the extrapolated ends of an open line, a and b cancel out, so
        // the perpendicular of a takes the bisector's place.
        if (bisector.sqrMagnitude() < 1e-10f) bisector = TurnCounterClockwise(a);
        bisector = bisector.normalized();
        const float theta = AngleBetween(a, b);
        // This equals the sine of half the corner angle. A straight run (180 degrees) gives 1 and
        // keeps the thickness; a right angle gives 0.71 and widens the joint to 1.41 times the
        // thickness.
        const float s = std::cos((90 - theta / 2) * radians);
        // The bisector changes sides with the direction of the turn. Projecting the perpendicular
        // of a onto it keeps the offset on one side of the path, so the strip does not twist.
        const Vector2 offset = Project(TurnCounterClockwise(a), bisector).normalized();
        // A miter joint without a limit: the strip keeps its full thickness across sharp corners.
        const Vector2 half = offset * (order.thickness / s) * 0.5f;
        vertices.push_back(p - half);
        vertices.push_back(p + half);
        if (i >= 1) length += Vector2::Distance(GetPoint(i - 1, order), p);
        uv.push_back({1, length});
        uv.push_back({0, length});
        if (order.directionNormals) AddDirectionNormal(b - a);
        if (vertices.size() >= 4) {
            const int base = static_cast<int>(vertices.size()) - 4;
            triangles.push_back({base + 2, base + 1, base});
            triangles.push_back({base + 1, base + 2, base + 3});
        }
    }
    if (order.loop) {
        const int base = static_cast<int>(vertices.size()) - 2;
        // The first pair is repeated rather than reused, because the closing edge needs the full
        // length as its texture coordinate while the first pair has 0.
        vertices.push_back(vertices[0]);
        vertices.push_back(vertices[1]);
        triangles.push_back({base + 2, base + 1, base});
        triangles.push_back({base + 1, base + 2, base + 3});
        const Vector2 first = GetPoint(0, order), last = GetPoint(n - 1, order);
        length += Vector2::Distance(last, first);
        uv.push_back({1, length});
        uv.push_back({0, length});
        if (order.directionNormals) AddDirectionNormal(first - last);
    }
    // Coinciding points have no length to divide by.
    if (length <= 0) return;
    // Distances become 0 to tileY along the line: with pairs at 0, 1 and 2 and tileY 1 they turn
    // into 0, 0.5 and 1.
    for (Vector2& coordinate : uv) coordinate.y = coordinate.y * order.tileY / length;
}

void KLine::AddSegment(Vector2 start, Vector2 end, float thickness) {
    const Vector2 half = TurnCounterClockwise(end - start).normalized() * thickness * 0.5f;
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {start + half, start - half, end + half, end - half});
    // The texture runs once over each quad, so tileY has no effect here.
    uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    triangles.push_back({base + 2, base + 1, base});
    triangles.push_back({base + 1, base + 2, base + 3});
}

void KLine::BuildQuads(const Order& order) {
    const int n = static_cast<int>(order.points->size());
    for (int i = 0; i < n; ++i) {
        // A chain of four points gives three quads, and a loop adds a fourth from the last point
        // to the first at i = 0. Bricks join points 0-1, 2-3 and so on, so an odd last point is
        // left out and loop is ignored.
        const bool segment = order.type == ConnectionType::Chain ? (i >= 1 || order.loop) : (i % 2 == 1);
        if (segment) AddSegment(GetPoint(i - 1, order), GetPoint(i, order), order.thickness);
    }
}

} // namespace Korvane::Shapes
