/*
 * Records where the object has been and draws that path as a tapering, colour-graded strip.
 * LateUpdate drops expired points and adds new ones at the back, so points runs from oldest to
 * newest; AppendGeometry turns that list plus the current position into triangles.
 */
#include "engine/trails/TrailRenderer.h"

#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"

namespace Engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
    clock += Time::DeltaTime();
    // Births are stamped in order, so the expired points form a prefix. With time 5, a point born
    // at clock 2 goes when the clock reaches 7.
    std::size_t expired = 0;
    while (expired < points.size() && clock - points[expired].birth >= time) ++expired;
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(expired));
    const auto owner = transform();
    // Checked after the expiry, so a trail that stops emitting still fades out.
    if (!emitting || !owner) return;
    const Vector3 at = owner->position();
    if (points.empty() || Vector3::Distance(points.back().position, at) >= minVertexDistance)
        points.push_back({at, clock});
}

void TrailRenderer::AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const {
    const auto owner = transform();
    if (!owner) return;
    // The strip runs from the oldest point to the object itself, which is the newest.
    std::vector<Vector3> path;
    path.reserve(points.size() + 1);
    for (const Point& point : points) path.push_back(point.position);
    const Vector3 head = owner->position();
    // Skips the head when it practically coincides with the last point, as a zero-length piece
    // would have no direction.
    if (path.empty() || Vector3::Distance(path.back(), head) > 1e-4f) path.push_back(head);
    // Fewer than two points make no strip, and the division by count - 1 below relies on this.
    if (path.size() < 2) return;
    vertices.clear();
    indices.clear();
    const std::size_t count = path.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Inner points take their direction from the previous to the next neighbour, which evens
        // out corners; the two ends use the one neighbour they have.
        const Vector2 before = Vector2(path[index == 0 ? 0 : index - 1]);
        const Vector2 after = Vector2(path[index + 1 == count ? index : index + 1]);
        const Vector2 along = (after - before).normalized();
        // The direction turned a quarter circle: along (1, 0) gives side (0, 1).
        const Vector2 side{-along.y, along.x};
        // 0 at the oldest point, 1 at the object.
        const float t = static_cast<float>(index) / static_cast<float>(count - 1);
        // Start values belong to the object's end of the strip. With startWidth 2 and endWidth 0,
        // the midpoint is 1 wide.
        const float width = endWidth + (startWidth - endWidth) * t;
        const Color32 color = Color32::From(Color::Lerp(endColor, startColor, t));
        const Vector3 left = worldToPixels.MultiplyPoint(path[index] + Vector3(side * (width / 2)));
        const Vector3 right = worldToPixels.MultiplyPoint(path[index] - Vector3(side * (width / 2)));
        // Plain colour samples the middle of the white texture, away from its faded edges.
        vertices.push_back({left.x, left.y, color, image ? t : 0.5f, image ? 0.0f : 0.5f});
        vertices.push_back({right.x, right.y, color, image ? t : 0.5f, image ? 1.0f : 0.5f});
        if (index == 0) continue;
        // Each path point adds a left and a right vertex, so a piece begins at the previous pair.
        // For index 2 the base is 2, giving triangles 2, 3, 4 and 3, 5, 4.
        const int base = static_cast<int>(2 * (index - 1));
        for (const int offset : {0, 1, 2, 1, 3, 2}) indices.push_back(base + offset);
    }
    // Untextured triangles would not blend: plain colour draws the white texture.
    list.Add(image ? image : Texture::White(), vertices.data(), vertices.size(), indices.data(), indices.size());
}

void TrailRenderer::SetFields(const FieldValues& fields) {
    // The base class reads its fields first; below, an absent field keeps its current value.
    Renderer::SetFields(fields);
    time = fields.Float("time", time);
    minVertexDistance = fields.Float("minVertexDistance", minVertexDistance);
    startWidth = fields.Float("startWidth", startWidth);
    endWidth = fields.Float("endWidth", endWidth);
    startColor = fields.ColorValue("startColor", startColor);
    endColor = fields.ColorValue("endColor", endColor);
    emitting = fields.Bool("emitting", emitting);
    if (const std::string* name = fields.Find("texture")) image = Texture::Find(*name);
}

} // namespace Engine
