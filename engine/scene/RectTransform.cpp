/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size,
 * working them out from the parent's rectangle on each request. The offsets are not stored either:
 * they are another view of anchored position and size. Setters pass their values through Change,
 * which counts and marks a move only when a value differs.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/FieldValues.h"

namespace Engine {

// Calls rect on the parent, which calls this in turn, so a read climbs through all directly nested
// rectangle transforms.
Rect RectTransform::ParentRect() const {
    const auto parentRect = std::dynamic_pointer_cast<RectTransform>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

// The point between the anchors at the pivot's fraction. Anchors 0.2 and 0.6 with pivot 0.5 give
// 0.4, and a parent from -50 with width 100 puts that at -10.
Vector2 RectTransform::AnchorReference() const {
    const Rect parentRect = ParentRect();
    const Vector2 anchor = {anchorMinValue.x + (anchorMaxValue.x - anchorMinValue.x) * pivotValue.x,
                            anchorMinValue.y + (anchorMaxValue.y - anchorMinValue.y) * pivotValue.y};
    return {parentRect.x + parentRect.width * anchor.x, parentRect.y + parentRect.height * anchor.y};
}

Vector3 RectTransform::localPosition() const {
    const Vector2 at = AnchorReference() + anchoredPositionValue;
    return {at.x, at.y, depth};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    // Change covers only the two plane coordinates, so a new depth is marked here.
    if (depth != value.z) MarkMoved();
    depth = value.z;
    Change(anchoredPositionValue, Vector2{value.x, value.y} - AnchorReference());
}

// Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give width 180, and pivot 0.5 puts
// the left edge at -90.
Rect RectTransform::rect() const {
    const Rect parentRect = ParentRect();
    const Vector2 size = {sizeDeltaValue.x + (anchorMaxValue.x - anchorMinValue.x) * parentRect.width,
                          sizeDeltaValue.y + (anchorMaxValue.y - anchorMinValue.y) * parentRect.height};
    return {-pivotValue.x * size.x, -pivotValue.y * size.y, size.x, size.y};
}

Vector2 RectTransform::offsetMin() const { return anchoredPositionValue - Vector2::Scale(sizeDeltaValue, pivotValue); }

// Keeps the upper-right corner in place. With size 100, pivot 0.5 and position 0, moving the
// offset from -50 to -30 gives size 80 and position 10, so offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    Change(sizeDeltaValue, sizeDeltaValue - offset);
    Change(anchoredPositionValue, anchoredPositionValue + Vector2::Scale(offset, Vector2::one() - pivotValue));
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPositionValue + Vector2::Scale(sizeDeltaValue, Vector2::one() - pivotValue);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    Change(sizeDeltaValue, sizeDeltaValue + offset);
    Change(anchoredPositionValue, anchoredPositionValue + Vector2::Scale(offset, pivotValue));
}

// Takes the anchors' span off the wanted size: 150 over a span of 100 stores 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parentRect = ParentRect();
    Vector2 delta = sizeDeltaValue;
    if (axis == Axis::Horizontal)
        delta.x = size - (anchorMaxValue.x - anchorMinValue.x) * parentRect.width;
    else
        delta.y = size - (anchorMaxValue.y - anchorMinValue.y) * parentRect.height;
    Change(sizeDeltaValue, delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Matrix4x4 toWorld = localToWorldMatrix();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = toWorld.MultiplyPoint(corner);
    return corners;
}

void RectTransform::SetFields(const FieldValues& fields) {
    // The assignments below bypass Change, so the count is raised here and the move marked at the
    // end.
    ++changes;
    anchorMinValue = fields.Vector2Value("anchorMin", anchorMinValue);
    anchorMaxValue = fields.Vector2Value("anchorMax", anchorMaxValue);
    pivotValue = fields.Vector2Value("pivot", pivotValue);
    sizeDeltaValue = fields.Vector2Value("sizeDelta", sizeDeltaValue);
    Transform::SetFields(fields);
    anchoredPositionValue = fields.Vector2Value("anchoredPosition", anchoredPositionValue);
    // Offsets come last because they are worked out from the pivot, size and position read above.
    // The key is looked up first, as a missing one would otherwise set a zero offset.
    if (fields.Find("offsetMin")) SetOffsetMin(fields.Vector2Value("offsetMin"));
    if (fields.Find("offsetMax")) SetOffsetMax(fields.Vector2Value("offsetMax"));
    MarkMoved();
}

} // namespace Engine
