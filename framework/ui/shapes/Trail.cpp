/*
 * Samples the object's world position each frame into a list of points and redraws a line from it.
 * Record adds points towards the current position and then trims the oldest end; Draw converts the
 * result to local space, newest first. Between them they rely on the stretches after the first
 * being one vertexDistance long, as only the oldest point is ever moved.
 */
#include "framework/ui/shapes/Trail.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/ui/shapes/KLine2D.h"

#include <cmath>
#include <cstddef>

namespace Korvane::Shapes {
namespace {

using Engine::Vector2;

// Stops at the target instead of passing it: from (0, 0) to (3, 4), a distance of 2.5 gives (1.5,
// 2) and a distance of 6 gives (3, 4).
Vector2 MoveTowards(Vector2 from, Vector2 to, float distance) {
    const Vector2 delta = to - from;
    const float length = delta.magnitude();
    if (length <= distance || length == 0) return to;
    return from + delta / length * distance;
}

} // namespace

void Trail::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    vertexDistance = fields.Float("vertexDistance", vertexDistance);
    maxDistance = fields.Float("maxDistance", maxDistance);
}

// Old points are dropped so that no line joins the place where the object was disabled to where it
// reappears.
void Trail::OnEnable() { points.clear(); }

void Trail::Update() {
    // Record divides by the spacing and subtracts it in a loop that would not end at zero. The
    // field is public, so it is checked each frame.
    if (vertexDistance < 0.1f) vertexDistance = 0.1f;
    const auto owner = transform();
    if (!owner) return;
    const Vector2 position = owner->position().xy();
    Record(position);
    Draw(position);
}

void Trail::Record(Vector2 position) {
    float remainder = 0;
    if (points.empty()) {
        points.push_back(position);
    } else {
        remainder = Vector2::Distance(points.back(), position) - vertexDistance / 10;
        // A jump longer than the trail trims away every point recorded before it and all but the
        // last stretch of its own: record only that stretch.
        const float skipped = std::floor((remainder - maxDistance) / vertexDistance) - 1;
        // With spacing 1, maximum 3 and a jump of 20.6, the remainder is 20.5 and skipped is 16.
        // Recording restarts 16 along the jump with 4.5 left, and the loop adds four points.
        if (skipped > 0) {
            const Vector2 start = MoveTowards(points.back(), position, skipped * vertexDistance);
            points.assign(1, start);
            remainder -= skipped * vertexDistance;
        }
        while (remainder > vertexDistance) {
            points.push_back(MoveTowards(points.back(), position, vertexDistance));
            remainder -= vertexDistance;
        }
    }
    // Counts the stretches between the second point and the last; five points at spacing 0.5 add
    // 1.5. The first stretch is measured separately because trimming may have shortened it.
    if (points.size() >= 3) remainder += vertexDistance * static_cast<float>(points.size() - 2);
    const Vector2 first = points.empty() ? position : points[0];
    const Vector2 second = points.size() <= 1 ? position : points[1];
    float total = remainder + Vector2::Distance(first, second);
    // Trim from the oldest end until the recorded path fits; the dropped points go in one erase.
    std::size_t oldest = 0;
    while (total > maxDistance && oldest < points.size()) {
        const Vector2 next = points.size() - oldest <= 1 ? position : points[oldest + 1];
        const float segment = oldest == 0 ? Vector2::Distance(points[0], next) : vertexDistance;
        const float excess = total - maxDistance;
        if (excess >= segment) {
            ++oldest;
            total -= segment;
            continue;
        }
        points[oldest] = MoveTowards(points[oldest], next, excess);
        break;
    }
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(oldest));
}

void Trail::Draw(Vector2 position) {
    auto shape = line.lock();
    if (!shape) {
        shape = GetComponent<KLine2D>();
        line = shape;
    }
    if (!shape) return;
    shape->Clear();
    // Also guards the code below, where back() and size() - 1 need at least one point.
    if (points.empty()) return;
    const auto owner = transform();
    const auto local = [&](Vector2 world) { return owner->InverseTransformPoint(world).xy(); };
    std::vector<Vector2> path;
    path.reserve(points.size());
    // The object's own position is the local origin. It stands in for the newest point once the
    // object is more than a tenth of the spacing away.
    path.push_back(Vector2::Distance(points.back(), position) > vertexDistance / 10 ? Vector2{} : local(points.back()));
    for (std::size_t index = points.size() - 1; index-- > 0;) path.push_back(local(points[index]));
    shape->SetPoints(std::move(path));
    shape->RebuildImmediate();
}

} // namespace Korvane::Shapes
