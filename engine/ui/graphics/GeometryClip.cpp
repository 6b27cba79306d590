/*
 * Maps a mesh to target pixels and cuts it to a clip rectangle before it enters the draw list.
 * AppendClipped first tries the cheap answers on the mesh's bounding box: drop it all or pass it
 * all. Only a mesh that straddles the clip is taken apart, as upright quads where the indices and
 * corners allow it and as single triangles otherwise. Triangles go through ClipPolygon, one pass
 * for each side of the clip, and come back as a fan.
 */
#include "engine/ui/graphics/GeometryClip.h"

#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

// With t from 0 to 1 the colour channels stay within a byte. They are mixed as floats because the
// difference can be negative, then rounded: halfway from 0 to 255 gives 128.
DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
    };
    return {a.x + (b.x - a.x) * t,
            a.y + (b.y - a.y) * t,
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)},
            a.u + (b.u - a.u) * t,
            a.v + (b.v - a.v) * t};
}

/// One Sutherland-Hodgman pass against the half plane where side(vertex) >= 0.
template <class Side> std::vector<DrawVertex> ClipAgainst(const std::vector<DrawVertex>& polygon, Side side) {
    std::vector<DrawVertex> result;
    const std::size_t count = polygon.size();
    for (std::size_t index = 0; index < count; ++index) {
        const DrawVertex& current = polygon[index];
        // The modulo joins the last vertex to the first, so the closing edge is cut too. An empty
        // polygon never gets here.
        const DrawVertex& next = polygon[(index + 1) % count];
        const float a = side(current), b = side(next);
        if (a >= 0) result.push_back(current);
        // An edge that changes sides gets a vertex where it crosses. The signs differ, so a - b
        // cannot be zero: distances 3 and -1 give t = 0.75.
        if ((a >= 0) != (b >= 0)) result.push_back(Lerp(current, next, a / (a - b)));
    }
    return result;
}

// Expects the corners in order around the quad, with 0-1 and 2-3 horizontal. Texture coordinates
// must follow the axes and the colour must be uniform, because ClipUprightQuad adjusts u and v
// separately and leaves colours alone. The comparisons are exact, so a slightly rotated quad takes
// the triangle path.
bool IsUprightQuad(const DrawVertex* v) {
    return v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x && v[0].u == v[3].u &&
           v[1].u == v[2].u && v[0].v == v[1].v && v[2].v == v[3].v && v[0].color == v[1].color &&
           v[0].color == v[2].color && v[0].color == v[3].color;
}

/// Cuts an upright quad in place; false when nothing of it is left.
bool ClipUprightQuad(DrawVertex* v, const Rect& clip) {
    const float left = std::min(v[0].x, v[1].x), right = std::max(v[0].x, v[1].x);
    const float top = std::min(v[0].y, v[2].y), bottom = std::max(v[0].y, v[2].y);
    const float newLeft = std::max(left, clip.xMin()), newRight = std::min(right, clip.xMax());
    const float newTop = std::max(top, clip.yMin()), newBottom = std::min(bottom, clip.yMax());
    // A quad that only touches the clip's edge has no area left and counts as gone.
    if (newLeft >= newRight || newTop >= newBottom) return false;
    for (int corner = 0; corner < 4; ++corner) {
        DrawVertex& vertex = v[corner];
        // Flipping the lowest bit pairs 0 with 1 and 2 with 3, the neighbours along x; 3 - corner
        // pairs 0 with 3 and 1 with 2, those along y.
        const DrawVertex& acrossX = v[corner ^ 1];
        const DrawVertex& acrossY = v[3 - corner];
        const float x = std::clamp(vertex.x, newLeft, newRight);
        const float y = std::clamp(vertex.y, newTop, newBottom);
        // The neighbour may already be cut, but its position and u moved together along the same
        // line, so the result holds. For x 0 to 100, u 0 to 1 and a clip of 25 to 75, the left
        // corner becomes u 0.25, and the right one then gets 1 - 0.75 * 25 / 75 = 0.75.
        if (acrossX.x != vertex.x) vertex.u += (acrossX.u - vertex.u) * (x - vertex.x) / (acrossX.x - vertex.x);
        if (acrossY.y != vertex.y) vertex.v += (acrossY.v - vertex.v) * (y - vertex.y) / (acrossY.y - vertex.y);
        vertex.x = x;
        vertex.y = y;
    }
    return true;
}

Color32 Multiplied(Color32 color, const Color& tint) {
    if (tint == Color::white()) return color;
    const auto channel = [](std::uint8_t value, float factor) {
        // Clamping the factor keeps the product within a byte, so a tint above 1 cannot brighten
        // or wrap a channel.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(value) * std::clamp(factor, 0.0f, 1.0f)));
    };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b), channel(color.a, tint.a)};
}

void AddPolygon(DrawList& list, const std::shared_ptr<Texture>& texture, const std::vector<DrawVertex>& polygon,
                std::vector<int>& fan) {
    if (polygon.size() < 3) return;
    fan.clear();
    // The fan around corner 0 is right only for convex polygons: five corners give 0 1 2, 0 2 3
    // and 0 3 4.
    for (int index = 1; index + 1 < static_cast<int>(polygon.size()); ++index) {
        fan.push_back(0);
        fan.push_back(index);
        fan.push_back(index + 1);
    }
    list.Add(texture, polygon.data(), polygon.size(), fan.data(), fan.size());
}

} // namespace

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.xMin(), b.xMin()), right = std::min(a.xMax(), b.xMax());
    const float bottom = std::max(a.yMin(), b.yMin()), top = std::min(a.yMax(), b.yMax());
    // Without this the size would turn negative for rectangles that lie apart.
    if (left >= right || bottom >= top) return {left, bottom, 0, 0};
    return {left, bottom, right - left, top - bottom};
}

// Each pass works on the result of the one before and adds at most one corner to a convex polygon,
// so a triangle ends with no more than seven.
std::vector<DrawVertex> ClipPolygon(std::vector<DrawVertex> polygon, const Rect& clip) {
    polygon = ClipAgainst(polygon, [&](const DrawVertex& v) { return v.x - clip.xMin(); });
    polygon = ClipAgainst(polygon, [&](const DrawVertex& v) { return clip.xMax() - v.x; });
    polygon = ClipAgainst(polygon, [&](const DrawVertex& v) { return v.y - clip.yMin(); });
    polygon = ClipAgainst(polygon, [&](const DrawVertex& v) { return clip.yMax() - v.y; });
    return polygon;
}

void AppendClipped(DrawList& list, const std::shared_ptr<Texture>& texture, const VertexHelper& helper,
                   const Matrix4x4& toPixels, const Color& tint, const std::optional<Rect>& clip) {
    // Scratch buffers that keep their capacity between calls. All calls share them, so calls must
    // not overlap.
    static std::vector<DrawVertex> mapped;
    static std::vector<int> fan;
    const auto& vertices = helper.vertices();
    const auto& indices = helper.indices();
    mapped.resize(vertices.size());
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const UIVertex& vertex = vertices[index];
        const Vector3 at = toPixels.MultiplyPoint(vertex.position);
        // UI texture coordinates count from the bottom; the backends count from the top.
        mapped[index] = {at.x, at.y, Multiplied(vertex.color, tint), vertex.uv0.x, 1 - vertex.uv0.y};
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    if (mapped.empty()) return;
    if (clip && (right <= clip->xMin() || left >= clip->xMax() || bottom <= clip->yMin() || top >= clip->yMax()))
        return;
    // Compared on the mapped bounds, so a mesh wholly inside keeps its shared vertices and its own
    // indices.
    if (!clip || (left >= clip->xMin() && right <= clip->xMax() && top >= clip->yMin() && bottom <= clip->yMax())) {
        list.Add(texture, mapped.data(), mapped.size(), indices.data(), indices.size());
        return;
    }
    const int count = static_cast<int>(mapped.size());
    const auto valid = [count](int index) { return index >= 0 && index < count; };
    std::vector<DrawVertex> polygon;
    std::size_t at = 0;
    while (at + 3 <= indices.size()) {
        const int* i = indices.data() + at;
        // Looks for two triangles that share a diagonal, written a b c a c d, such as 4 5 6 4 6 7.
        // The sixth index is then the fourth corner.
        if (at + 6 <= indices.size() && i[3] == i[0] && i[4] == i[2] && valid(i[0]) && valid(i[1]) && valid(i[2]) &&
            valid(i[5])) {
            DrawVertex quad[4] = {mapped[static_cast<std::size_t>(i[0])], mapped[static_cast<std::size_t>(i[1])],
                                  mapped[static_cast<std::size_t>(i[2])], mapped[static_cast<std::size_t>(i[5])]};
            if (IsUprightQuad(quad)) {
                if (ClipUprightQuad(quad, *clip)) {
                    static constexpr int quadIndices[6] = {0, 1, 2, 0, 2, 3};
                    list.Add(texture, quad, 4, quadIndices, 6);
                }
                // Skips both triangles even when nothing was left to draw. A quad that is not
                // upright falls through instead, and its second triangle is handled on the next
                // turn.
                at += 6;
                continue;
            }
        }
        // A triangle with an index outside the mesh is skipped, since it would read past the
        // mapped vertices.
        if (valid(i[0]) && valid(i[1]) && valid(i[2])) {
            polygon = {mapped[static_cast<std::size_t>(i[0])], mapped[static_cast<std::size_t>(i[1])],
                       mapped[static_cast<std::size_t>(i[2])]};
            AddPolygon(list, texture, ClipPolygon(std::move(polygon), *clip), fan);
        }
        at += 3;
    }
}

} // namespace Engine::UI
