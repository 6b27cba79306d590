/*
 * Clips sprite quads geometrically against a mask's rectangle. LocalArea finds and caches the box
 * around the mask sprite's opaque pixels, PixelArea maps its corners to pixels, and AppendMasked
 * cuts a quad along the four edges and appends what remains to the draw list. The mask is that box
 * rather than the sprite's outline, so transparent pixels within it still count as covered.
 * Changing the sprite or the cut-off drops the cached box.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

using Polygon = std::vector<DrawVertex>;

// Rounds to the nearest byte: halfway from 0 to 255 is 127.5, stored as 128 where a plain cast
// would give 127.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
    const Color32 colour{Mix(from.color.r, to.color.r, t), Mix(from.color.g, to.color.g, t),
                         Mix(from.color.b, to.color.b, t), Mix(from.color.a, to.color.a, t)};
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, colour, from.u + (to.u - from.u) * t,
            from.v + (to.v - from.v) * t};
}

/// One edge of the mask's area; a point is on its inner side where Side is positive.
struct Edge {
    Vector2 from;
    Vector2 to;
    // Set to -1 when the corners run the other way round, so that Side stays positive on the inner
    // side.
    float winding = 1;
    float Side(const DrawVertex& point) const {
        // A cross product, proportional to the point's distance from the edge's line. For an edge
        // from (0, 0) to (10, 0), the point (5, 2) gives 10 * 2 = 20.
        return winding * ((to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x));
    }
};

/// The part of a convex polygon on one side of an edge (the inner side unless outer).
Polygon Cut(const Polygon& polygon, const Edge& edge, bool outer) {
    Polygon kept;
    if (polygon.empty()) return kept;
    const float sign = outer ? -1.0f : 1.0f;
    // Starting from the last corner makes the closing side of the polygon get cut like the others.
    const DrawVertex* previous = &polygon.back();
    float previousSide = sign * edge.Side(*previous);
    for (const DrawVertex& current : polygon) {
        const float side = sign * edge.Side(current);
        // The two sides differ in sign here, so the divisor cannot be zero. With previousSide 30
        // and side -10 the crossing lies at 30 / 40 = 0.75 of the way. It is added before the
        // current corner to keep the corners in order.
        if ((side >= 0) != (previousSide >= 0))
            kept.push_back(Between(*previous, current, previousSide / (previousSide - side)));
        if (side >= 0) kept.push_back(current);
        previous = &current;
        previousSide = side;
    }
    return kept;
}

void AppendPolygon(DrawList& list, const std::shared_ptr<Texture>& texture, const Polygon& polygon) {
    if (polygon.size() < 3) return;
    std::vector<int> indices;
    indices.reserve((polygon.size() - 2) * 3);
    // A fan around corner 0 covers the polygon because it is convex: five corners give (0, 1, 2),
    // (0, 2, 3) and (0, 3, 4).
    for (int corner = 1; corner + 1 < static_cast<int>(polygon.size()); ++corner) {
        indices.push_back(0);
        indices.push_back(corner);
        indices.push_back(corner + 1);
    }
    list.Add(texture, polygon.data(), polygon.size(), indices.data(), indices.size());
}

/// The rectangle of a sprite region's pixels whose alpha reaches the cut-off, in texture pixels.
std::optional<Rect> OpaqueRegion(const Sprite& sprite, float cutoff) {
    // The texture is dereferenced unchecked; LocalArea makes sure there is one before calling.
    const Texture& texture = *sprite.texture();
    const Rect region = sprite.rect();
    const int left = static_cast<int>(region.xMin()), top = static_cast<int>(region.yMin());
    const int right = static_cast<int>(region.xMax()), bottom = static_cast<int>(region.yMax());
    // Rounding up keeps alphas below the cut-off out: 0.5 becomes 127.5, then 128. A cut-off of 0
    // accepts every pixel.
    const int threshold = static_cast<int>(std::ceil(std::clamp(cutoff, 0.0f, 1.0f) * 255));
    // The limits start inverted, so if no pixel matches, maxX stays below minX and the result is
    // empty.
    int minX = right, minY = bottom, maxX = left - 1, maxY = top - 1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (texture.GetPixel(x, y).a >= threshold) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < minX) return std::nullopt;
    // Both limits are inclusive, hence the + 1: columns 3 to 5 are 3 pixels wide.
    return Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX + 1 - minX),
                static_cast<float>(maxY + 1 - minY));
}

} // namespace

void SpriteMask::SetSprite(std::shared_ptr<Sprite> value) {
    shape = std::move(value);
    opaque.reset();
}

void SpriteMask::SetAlphaCutoff(float value) {
    cutoff = value;
    opaque.reset();
}

std::optional<Rect> SpriteMask::LocalArea() const {
    if (!shape || !shape->texture()) return std::nullopt;
    // Two levels of optional: the outer one is empty until the scan has run, the inner one is
    // empty when the scan found no pixel. A fruitless scan is therefore remembered too.
    if (!opaque) opaque = OpaqueRegion(*shape, cutoff);
    if (!*opaque) return std::nullopt;
    const Rect pixels = **opaque;
    const Rect region = shape->rect();
    const Rect bounds = shape->bounds();
    const float unit = shape->pixelsPerUnit();
    // Texture rows run from the top, local units from the bottom.
    const float top = bounds.yMax() - (pixels.yMin() - region.yMin()) / unit;
    // With bounds reaching up to 0.5 at 100 pixels per unit, an opaque box starting 20 rows down
    // and 30 rows tall has its top at 0.3 and its lower side at 0.
    return Rect(bounds.xMin() + (pixels.xMin() - region.xMin()) / unit, top - pixels.height / unit, pixels.width / unit,
                pixels.height / unit);
}

std::optional<std::array<Vector2, 4>> SpriteMask::PixelArea(const Matrix4x4& worldToPixels) const {
    const auto area = LocalArea();
    const auto owner = transform();
    if (!area || !owner) return std::nullopt;
    const Matrix4x4 toPixels = worldToPixels * owner->localToWorldMatrix();
    // The corners go round the rectangle in sequence, since AppendMasked joins each one to the
    // next as an edge.
    const Vector3 corners[4] = {{area->xMin(), area->yMin(), 0},
                                {area->xMax(), area->yMin(), 0},
                                {area->xMax(), area->yMax(), 0},
                                {area->xMin(), area->yMax(), 0}};
    std::array<Vector2, 4> pixels;
    for (int corner = 0; corner < 4; ++corner) pixels[corner] = toPixels.MultiplyPoint(corners[corner]).xy();
    return pixels;
}

// The search starts at the object itself and climbs through its parents, so the nearest enabled
// mask wins and disabled ones are passed over.
std::shared_ptr<SpriteMask> SpriteMask::Above(const GameObject& object) {
    for (auto level = object.transform(); level; level = level->parent())
        if (const auto holder = level->gameObject())
            for (const auto& mask : holder->GetComponents<SpriteMask>())
                if (mask->isActiveAndEnabled()) return mask;
    return nullptr;
}

void SpriteMask::AppendMasked(DrawList& list, const std::shared_ptr<Texture>& texture,
                              const std::array<DrawVertex, 4>& quad, SpriteMaskInteraction interaction,
                              const std::optional<std::array<Vector2, 4>>& area) {
    const Polygon whole(quad.begin(), quad.end());
    if (interaction == SpriteMaskInteraction::None ||
        (!area && interaction == SpriteMaskInteraction::VisibleOutsideMask)) {
        AppendPolygon(list, texture, whole);
        return;
    }
    // Without an area nothing counts as inside, so a quad visible only inside the mask is not
    // drawn.
    if (!area) return;
    const auto& corners = *area;
    // A mirroring transform turns the area's corners the other way round.
    float twiceArea = 0;
    // The shoelace sum: its sign tells which way the corners turn. Corners (0, 0), (2, 0), (2, 1),
    // (0, 1) add up to 4, twice the area of 2.
    for (int corner = 0; corner < 4; ++corner) {
        const Vector2 a = corners[corner], b = corners[(corner + 1) % 4];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    // A mask flattened to no area, for instance by a zero scale, has no inner side to cut against,
    // so it is treated as covering nothing.
    if (twiceArea == 0) {
        if (interaction == SpriteMaskInteraction::VisibleOutsideMask) AppendPolygon(list, texture, whole);
        return;
    }
    std::array<Edge, 4> edges;
    for (int corner = 0; corner < 4; ++corner)
        edges[corner] = {corners[corner], corners[(corner + 1) % 4], twiceArea > 0 ? 1.0f : -1.0f};
    if (interaction == SpriteMaskInteraction::VisibleInsideMask) {
        // Each cut works on the result of the one before, leaving the part within all four edges.
        Polygon inside = whole;
        for (const Edge& edge : edges) inside = Cut(inside, edge, false);
        AppendPolygon(list, texture, inside);
        return;
    }
    // Outside a convex area: the part beyond each edge that lies within the edges before it, so the
    // pieces never overlap.
    for (std::size_t index = 0; index < edges.size(); ++index) {
        // A mask in the middle of the quad gives four pieces: edge 0 takes everything beyond it,
        // edge 1 what is beyond it but within edge 0, and so on. Pieces cut down to nothing are
        // dropped by AppendPolygon.
        Polygon piece = whole;
        for (std::size_t before = 0; before < index; ++before) piece = Cut(piece, edges[before], false);
        AppendPolygon(list, texture, Cut(piece, edges[index], true));
    }
}

void SpriteMask::SetFields(const FieldValues& fields) {
    Behaviour::SetFields(fields);
    if (auto named = SpriteRenderer::ReadSprite(fields)) SetSprite(std::move(named));
    // This call is made whether or not a cut-off is given, so reading fields discards the cached
    // box and the next LocalArea scans again.
    SetAlphaCutoff(fields.Float("alphaCutoff", cutoff));
}

} // namespace Engine
