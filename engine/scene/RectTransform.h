#pragma once

#include "engine/scene/Transform.h"

#include <array>
#include <cstdint>

namespace Engine {

/// A transform for UI elements: a rectangle placed by anchors in its parent's rectangle, a pivot
/// and a size. Under a parent that is not a rectangle transform the anchored position is the local
/// position and the anchors span nothing.
class RectTransform : public Transform {
public:
    /// The two axes of a rectangle.
    enum class Axis { Horizontal = 0, Vertical = 1 };

    /// Lower-left anchor, as a fraction of the parent's rectangle.
    Vector2 anchorMin() const { return anchorMinValue; }
    void SetAnchorMin(Vector2 value) { Change(anchorMinValue, value); }
    /// Upper-right anchor, as a fraction of the parent's rectangle.
    Vector2 anchorMax() const { return anchorMaxValue; }
    void SetAnchorMax(Vector2 value) { Change(anchorMaxValue, value); }
    /// Pivot position relative to the anchors' reference point.
    Vector2 anchoredPosition() const { return anchoredPositionValue; }
    void SetAnchoredPosition(Vector2 value) { Change(anchoredPositionValue, value); }
    /// Size beyond the span of the anchors.
    Vector2 sizeDelta() const { return sizeDeltaValue; }
    void SetSizeDelta(Vector2 value) { Change(sizeDeltaValue, value); }
    /// The point of the rectangle it rotates and scales around, as a fraction of its size.
    Vector2 pivot() const { return pivotValue; }
    void SetPivot(Vector2 value) { Change(pivotValue, value); }
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    /// The rectangle in local space (its position is the lower-left corner relative to the pivot).
    Rect rect() const;
    /// Sets the size along an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// The four corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The four corners in world space, in the order of GetLocalCorners.
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 value) override;

    /// Grows whenever any rectangle transform changes its anchors, pivot, position, size or parent,
    /// so the UI's layout pass knows when a rectangle may have moved without asking every one.
    static std::uint64_t changeCount() { return changes; }

    /// Reads "anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot" and the transform's keys.
    void SetFields(const FieldValues& fields) override;

protected:
    void OnParentChanged() override { ++changes; }

private:
    void Change(Vector2& field, Vector2 value) {
        if (field == value) return;
        field = value;
        ++changes;
        MarkMoved();
    }
    static inline std::uint64_t changes = 0;

    /// The parent's rectangle, or an empty one when the parent is not a rectangle transform.
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 anchoredPositionValue;
    Vector2 sizeDeltaValue{100, 100};
    Vector2 pivotValue{0.5f, 0.5f};
    float depth = 0;
};

} // namespace Engine
