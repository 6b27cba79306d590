/*
 * Builds a fixed list of flat shapes from formulas and point lists, then turns each into a
 * triangle mesh and asset text. Polygons rounds the points, Triangulate makes the mesh from them,
 * and AssetText wraps that mesh in an asset and serializes it. Generators may list points in
 * either direction, because Triangulate turns clockwise loops around before cutting them. Rounding
 * happens before the geometry work, so the winding test, the mesh and the text start from the same
 * numbers.
 */
#include "tools/meshes/MeshPolygons.h"

#include "framework/core/values/BoundDetector.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/meshes/MeshAsset.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KMatchThree::Tools {
namespace {

using Engine::Vector2;

constexpr float pi = std::numbers::pi_v<float>;

/// Rounds to 1/10000 so that the written text is the same on every machine and short.
Vector2 Tidy(Vector2 v) {
    // Adding zero turns a negative zero into a plain one.
    return {std::round(v.x * 10000) / 10000 + 0.0f, std::round(v.y * 10000) / 10000 + 0.0f};
}

std::vector<Vector2> Tidy(std::vector<Vector2> points) {
    for (Vector2& point : points) point = Tidy(point);
    return points;
}

// Steps half a tip at a time from the top, counter-clockwise, switching between the two radii.
// With 5 tips a step is 36 degrees: point 0 lies at 90 degrees on the outer radius, point 1 at 126
// degrees on the inner one.
std::vector<Vector2> Star(int tips, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = pi / 2 + pi * static_cast<float>(i) / static_cast<float>(tips);
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return points;
}

// The first point lies at the angle turn and is not repeated at the end. Six sides turned by pi /
// 6 have corners at 30, 90, 150 degrees and so on, so one points straight up.
std::vector<Vector2> Regular(int sides, float radius, float turn = 0) {
    std::vector<Vector2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = turn + 2 * pi * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return points;
}

std::vector<Vector2> Heart(int steps) {
    // The classic heart curve, scaled to about one unit across.
    std::vector<Vector2> points;
    for (int i = 0; i < steps; ++i) {
        // Starting at -pi / 2 begins at the left edge. With 48 steps, i = 12 falls exactly on the
        // notch (t = 0) and i = 36 on the bottom tip (t = pi), so neither is cut off between two
        // points.
        const float t = 2 * pi * static_cast<float>(i) / static_cast<float>(steps) - pi / 2;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        points.push_back({x / 34, y / 34 + 0.08f});
    }
    return points;
}

std::vector<Vector2> Drop(int steps) {
    std::vector<Vector2> points{{0, 0.6f}};
    for (int i = 0; i <= steps; ++i) {
        // The angle runs from -210 to 30 degrees. With the negated cosine, the arc goes from the
        // right shoulder (0.35, 0.1) through the bottom (0, -0.5) to the left shoulder (-0.35,
        // 0.1); the tip above closes the gap.
        const float angle = -pi / 6 + (pi + pi / 3) * static_cast<float>(i) / static_cast<float>(steps) - pi;
        points.push_back({std::cos(angle) * -0.4f, std::sin(angle) * 0.4f - 0.1f});
    }
    // Clockwise as drawn; the triangulation orders it.
    return points;
}

// Emits cornerSteps + 1 points per corner, counter-clockwise; the straight edges are just the gaps
// between two arcs. cornerSteps must be above zero because it is a divisor.
std::vector<Vector2> RoundedSquare(float half, float radius, int cornerSteps) {
    std::vector<Vector2> points;
    const Vector2 centres[4] = {{half - radius, half - radius},
                                {-half + radius, half - radius},
                                {-half + radius, -half + radius},
                                {half - radius, -half + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= cornerSteps; ++i) {
            const float angle =
                pi / 2 * (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(cornerSteps));
            points.push_back(centres[corner] + Vector2{std::cos(angle), std::sin(angle)} * radius);
        }
    return points;
}

std::vector<Vector2> Shield() {
    // The top edge dips a little; the sides curve in to the point at the bottom.
    std::vector<Vector2> points{{-0.45f, 0.5f}, {0, 0.42f}};
    // Goes from (0.45, 0.5) at s = 0 to the point (0, -0.6) at s = 1. Squaring s keeps the upper
    // part nearly straight: halfway down, x is still about 0.42.
    const auto side = [](float s) { return Vector2{0.45f * std::cos(s * s * pi / 2), 0.5f - 1.1f * s}; };
    for (int i = 0; i <= 10; ++i) points.push_back(side(static_cast<float>(i) / 10));
    // Mirrors the right side on the way up. It leaves out 10, the shared bottom point, and 0,
    // whose mirror image is already the first point; a repeated point would give an edge without
    // length.
    for (int i = 9; i >= 1; --i) {
        const Vector2 right = side(static_cast<float>(i) / 10);
        points.push_back({-right.x, right.y});
    }
    return points;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so a corner that merely
// touches a candidate ear also blocks it.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const auto cross = [](Vector2 o, Vector2 u, Vector2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

/// Ear clipping of a counter-clockwise simple polygon.
std::vector<int> ClipEars(const std::vector<Vector2>& points) {
    // Indices of the corners not yet cut off, in outline order. The points themselves never move,
    // so the triangles can refer to them by index.
    std::vector<int> left(points.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<int> triangles;
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            // The neighbours wrap around: with 5 corners left, corner 0 has neighbours 4 and 1.
            const int ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            const Vector2 a = points[static_cast<std::size_t>(ia)], b = points[static_cast<std::size_t>(ib)],
                          c = points[static_cast<std::size_t>(ic)];
            // Zero means the three corners lie on one line; that corner is passed over too, as its
            // triangle would have no area.
            if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) continue; // reflex
            bool empty = true;
            for (const int other : left)
                if (other != ia && other != ib && other != ic &&
                    Inside(points[static_cast<std::size_t>(other)], a, b, c))
                    empty = false;
            if (!empty) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            // Removing a corner changes its neighbours, so the scan ends here and starts again
            // from the first corner. Each cut yields one triangle: the star's 10 corners give 7
            // here and the last one below, 8 in all.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break; // not a simple polygon: keep what was found
    }
    if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
    return triangles;
}

} // namespace

// Adds the cross product of each edge, the closing one included, and halves the sum. The square
// (0,0), (1,0), (1,1), (0,1) gives (0 + 1 + 1 + 0) / 2 = 1, and -1 in reverse order.
float SignedArea(const std::vector<Vector2>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

std::vector<NamedPolygon> Polygons() {
    // A hole needs as many points as its outline, since Triangulate pairs them by index: 40 and 40
    // for Ring, 4 * 6 = 24 each for Frame.
    std::vector<NamedPolygon> shapes = {
        {"Star", Star(5, 0.5f, 0.22f), {}},
        {"Heart", Heart(48), {}},
        {"Hexagon", Regular(6, 0.5f, pi / 6), {}},
        {"Diamond", {{0, 0.55f}, {-0.38f, 0.12f}, {0, -0.55f}, {0.38f, 0.12f}}, {}},
        {"Drop", Drop(24), {}},
        {"Shield", Shield(), {}},
        {"Bolt",
         {{0.1f, 0.55f}, {-0.3f, -0.05f}, {-0.02f, -0.05f}, {-0.12f, -0.55f}, {0.32f, 0.1f}, {0.04f, 0.1f}},
         {}},
        {"RoundedSquare", RoundedSquare(0.5f, 0.16f, 6), {}},
        {"Ring", Regular(40, 0.5f), Regular(40, 0.34f)},
        {"Frame", RoundedSquare(0.5f, 0.14f, 5), RoundedSquare(0.4f, 0.06f, 5)},
    };
    for (NamedPolygon& shape : shapes) {
        shape.outline = Tidy(shape.outline);
        shape.hole = Tidy(shape.hole);
    }
    return shapes;
}

Engine::Mesh Triangulate(const NamedPolygon& polygon) {
    std::vector<Vector2> outline = polygon.outline;
    // ClipEars finds ears only on a counter-clockwise loop, and the strip needs both loops to run
    // the same way.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    std::vector<Vector2> points = outline;
    std::vector<int> triangles;
    if (polygon.hole.size() == outline.size()) {
        // Both loops have one point per step, so the ring is a strip of quads between them.
        std::vector<Vector2> hole = polygon.hole;
        if (SignedArea(hole) < 0) std::reverse(hole.begin(), hole.end());
        // The hole follows the outline, so the partner of outline point i is point n + i.
        points.insert(points.end(), hole.begin(), hole.end());
        const int n = static_cast<int>(outline.size());
        for (int i = 0; i < n; ++i) {
            const int next = (i + 1) % n;
            // Two triangles per quad, both counter-clockwise. With n = 40 the last step, i = 39,
            // wraps to next = 0 and gives 39, 0, 40 and 39, 40, 79.
            triangles.insert(triangles.end(), {i, next, n + next, i, n + next, n + i});
        }
    } else {
        triangles = ClipEars(outline);
    }
    Korvane::Utilities::BoundDetector2D bounds;
    bounds.Clear();
    for (const Vector2 point : points) bounds.Set(point);
    const Engine::Rect box = bounds.GetBound();
    std::vector<Engine::Vector3> positions;
    std::vector<Vector2> uv;
    for (const Vector2 point : points) {
        positions.emplace_back(point.x, point.y, 0.0f);
        // Gives the place within the bounding box from 0 to 1, so the shape needs some width and
        // height. The diamond's left corner (-0.38, 0.12) becomes (0, 0.67 / 1.1), rounded to
        // 0.6091.
        uv.push_back(Tidy({(point.x - box.x) / box.width, (point.y - box.y) / box.height}));
    }
    Engine::Mesh mesh;
    mesh.SetVertices(std::move(positions));
    mesh.SetUV(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

std::string AssetText(const NamedPolygon& polygon) {
    auto asset = Korvane::Shapes::MeshAsset::Create(Triangulate(polygon), polygon.name);
    // The directions belong to the finished asset and not to the rounded outline, so they get
    // their own rounding before they reach the text.
    for (const auto& border : asset->borders)
        for (Vector2& direction : border->directions) direction = Tidy(direction);
    return Korvane::Serialization::Serializator::ToRaw(asset) + "\n";
}

} // namespace KMatchThree::Tools
