/*
 * Arranges child rectangles in rows, columns or grids, and fits an object's own rectangle to its
 * content. The horizontal calculation collects the children that take part, and everything after
 * it works on that list, so it has to run first. Each calculation stores minimum, preferred and
 * flexible totals for its axis; placement then compares them with the group's actual size and
 * writes the children's anchors, sizes and positions. The width should be settled before the
 * vertical calculation, because a grid without a fixed count derives its rows from it. Setters
 * only store a value and mark the layout dirty.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

float OnAxis(Vector2 value, int axis) { return axis == 0 ? value.x : value.y; }

} // namespace

void LayoutGroup::SetPadding(RectOffset value) {
    paddingValue = value;
    LayoutRebuilder::MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    alignment = value;
    LayoutRebuilder::MarkDirty();
}

void LayoutGroup::OnEnable() { LayoutRebuilder::MarkDirty(); }
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkDirty(); }

// Rebuilds the child list from scratch, leaving out inactive children, those without a
// RectTransform and those that ignore layout. Without an object the list stays empty.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    children.clear();
    const auto object = gameObject();
    if (!object) return;
    for (const auto& child : object->transform()->Children()) {
        if (!child->activeSelf()) continue;
        auto rect = std::dynamic_pointer_cast<RectTransform>(child->transform());
        if (rect && !LayoutUtility::IgnoresLayout(*rect)) children.push_back(std::move(rect));
    }
}

float LayoutGroup::OwnSize(int axis) const {
    const auto rect = std::dynamic_pointer_cast<RectTransform>(transform());
    return rect ? OnAxis(rect->rect().size(), axis) : 0;
}

// The anchor value counts through a three-by-three table row by row, so the remainder gives the
// column and the quotient the row. Value 5 gives 1 horizontally (5 % 3 = 2) and 0.5 vertically (5
// / 3 = 1).
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int value = static_cast<int>(alignment);
    return axis == 0 ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

// Distance from the left or top edge to the content. With size 200, padding 10 on both sides and
// 100 required, the surplus is 80, and centred content starts at 10 + 40 = 50. If the content is
// too large the surplus is negative, and centred content overflows on both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? paddingValue.horizontal() : paddingValue.vertical());
    const float surplus = OwnSize(axis) - required;
    return (axis == 0 ? paddingValue.left : paddingValue.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

// The position is measured from the parent's left or top edge to the child's near edge. Without a
// size the child keeps its current sizeDelta.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size) {
    const float extent = size ? *size : OnAxis(child.sizeDelta(), axis);
    Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax(), anchored = child.anchoredPosition(),
            delta = child.sizeDelta();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0;
        // The anchored position refers to the pivot, not the edge: position 10, extent 50 and
        // pivot 0.5 give 35.
        anchored.x = position + extent * child.pivot().x;
        delta.x = extent;
    } else {
        anchorMin.y = anchorMax.y = 1;
        // Layout positions grow downwards while anchored y grows upwards, hence the signs:
        // position 10, extent 50 and pivot 0.5 give -35.
        anchored.y = -position - extent * (1 - child.pivot().y);
        delta.y = extent;
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetFields(const FieldValues& fields) {
    // The vector carries the padding as left, right, top, bottom; the fallback and the unpacking
    // below must keep the same order.
    const Vector4 pad =
        fields.Vector4Value("padding", {paddingValue.left, paddingValue.right, paddingValue.top, paddingValue.bottom});
    paddingValue = {pad.x, pad.y, pad.z, pad.w};
    // The clamp keeps AlignmentOnAxis within 0 to 1 on both axes.
    alignment = static_cast<TextAnchor>(std::clamp(fields.Int("childAlignment", static_cast<int>(alignment)), 0, 8));
    LayoutRebuilder::MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    spacingValue = value;
    LayoutRebuilder::MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    control[0] = value;
    LayoutRebuilder::MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    control[1] = value;
    LayoutRebuilder::MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    expand[0] = value;
    LayoutRebuilder::MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    expand[1] = value;
    LayoutRebuilder::MarkDirty();
}

// A child whose size is not controlled reports its current size as both minimum and preferred, so
// it is never asked to shrink. Force expand gives even such a child a flexible weight of at least
// 1: its cell grows, and the child is aligned inside it.
void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (!control[axis]) {
        min = OnAxis(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call must come first, as it refreshes the child list that the sums run over.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
    const RectOffset pad = padding();
    const float combinedPadding = axis == 0 ? pad.horizontal() : pad.vertical();
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when this axis runs across the stacking direction: width in a vertical group, height in
    // a horizontal one. Across it the largest child decides the totals; along it the children add
    // up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const auto& child : rectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacingValue;
            totalPreferred += preferred + spacingValue;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after every child, so one is taken off again. Three children of
    // minimum 20 with spacing 5 and combined padding 10 give 10 + 75 - 5 = 80. An empty group has
    // added none.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacingValue;
        totalPreferred -= spacingValue;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

// Needs the totals from CalculateAlongAxis for the same axis. Across the stacking direction each
// child is placed on its own; along it the children share the space one after another.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = OwnSize(axis);
    const RectOffset pad = padding();
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float alignment = AlignmentOnAxis(axis);
    if (alongOtherAxis) {
        const float inner = size - (axis == 0 ? pad.horizontal() : pad.vertical());
        for (const auto& child : rectChildren()) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, min, preferred, flexible);
            // A child with flexible weight fills the inner size, others stop at their preferred
            // size. With inner 100, minimum 20 and preferred 60, the result is 100 or 60. Taking
            // the maximum with min keeps the upper bound from falling below the lower one, which
            // std::clamp requires; a minimum above the inner size overflows.
            const float required =
                std::clamp(inner, min, flexible > 0 ? std::max(size, min) : std::max(preferred, min));
            const float start = StartOffset(axis, required);
            if (control[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float inCell = (required - OnAxis(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell, std::nullopt);
            }
        }
        return;
    }
    float position = axis == 0 ? pad.left : pad.top;
    float flexibleShare = 0;
    const float total = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalMinimum = axis == 0 ? minWidth() : minHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    const float surplus = size - total;
    if (surplus > 0) {
        // Spare space either moves the whole block by the alignment or, if there is any flexible
        // weight, is divided by it: a surplus of 60 over a total weight of 3 gives 20 per unit.
        // StartOffset adds the padding itself, so it is subtracted from the total first.
        if (totalFlexible == 0)
            position = StartOffset(axis, total - (axis == 0 ? pad.horizontal() : pad.vertical()));
        else
            flexibleShare = surplus / totalFlexible;
    }
    float minToPreferred = 0;
    // Shows how far the children grow from minimum to preferred. Size 150 between totals of 100
    // and 200 gives 0.5, so a child with minimum 20 and preferred 60 gets 40. The test avoids
    // dividing by zero, and the clamp holds children at their minimum when even that does not fit.
    if (totalMinimum != total) minToPreferred = std::clamp((size - totalMinimum) / (total - totalMinimum), 0.0f, 1.0f);
    for (const auto& child : rectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleShare;
        if (control[axis]) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            // The child keeps its own size and only its place in the cell is aligned: a child of
            // 40 in a cell of 100, centred, moves in by 30.
            const float inCell = (childSize - OnAxis(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + inCell, std::nullopt);
        }
        // Advances by the cell, not by the child's own size, so a smaller child does not pull the
        // next one closer.
        position += childSize + spacingValue;
    }
}

void HorizontalOrVerticalLayoutGroup::SetFields(const FieldValues& fields) {
    LayoutGroup::SetFields(fields);
    spacingValue = fields.Float("spacing", spacingValue);
    control[0] = fields.Bool("childControlWidth", control[0]);
    control[1] = fields.Bool("childControlHeight", control[1]);
    expand[0] = fields.Bool("childForceExpandWidth", expand[0]);
    expand[1] = fields.Bool("childForceExpandHeight", expand[1]);
}

void GridLayoutGroup::SetCellSize(Vector2 value) {
    cell = value;
    LayoutRebuilder::MarkDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 value) {
    gap = value;
    LayoutRebuilder::MarkDirty();
}

void GridLayoutGroup::SetStartCorner(Corner value) {
    corner = value;
    LayoutRebuilder::MarkDirty();
}

void GridLayoutGroup::SetStartAxis(Axis value) {
    axis = value;
    LayoutRebuilder::MarkDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value) {
    constraintValue = value;
    LayoutRebuilder::MarkDirty();
}

void GridLayoutGroup::SetConstraintCount(int value) {
    // The count is used as a divisor when rows and columns are worked out, so it must not fall
    // below 1.
    count = std::max(1, value);
    LayoutRebuilder::MarkDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int children = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraintValue == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraintValue == Constraint::FixedRowCount) {
        // Integer division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        minColumns = preferredColumns = (children + count - 1) / count;
    } else {
        // Prefers a roughly square grid, so 7 children ask for 3 columns, while the minimum stays
        // at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children))));
    }
    const float pad = padding().horizontal();
    // Each column is counted with a gap and the last gap is taken off: 3 columns of 100 with gap
    // 10 need 320 plus padding.
    SetLayoutInputForAxis(pad + (cell.x + gap.x) * static_cast<float>(minColumns) - gap.x,
                          pad + (cell.x + gap.x) * static_cast<float>(preferredColumns) - gap.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int children = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (constraintValue == Constraint::FixedColumnCount) {
        rows = (children + count - 1) / count;
    } else if (constraintValue == Constraint::FixedRowCount) {
        rows = count;
    } else {
        const float width = OwnSize(0);
        // One gap is added to the width because n cells have only n - 1 gaps: width 320 without
        // padding, cell 100 and gap 10 give 330 / 110 = 3. The small extra amount keeps rounding
        // errors from losing a column that fits exactly.
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - padding().horizontal() + gap.x + 0.001f) / (cell.x + gap.x))));
        rows = (children + columns - 1) / columns;
    }
    const float height = padding().vertical() + (cell.y + gap.y) * static_cast<float>(rows) - gap.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

// The horizontal call only sets widths. Both axes are placed in the vertical call, because the row
// and column counts can depend on the group's width and height together.
void GridLayoutGroup::SetCells(int axisIndex) {
    const auto& children = rectChildren();
    if (axisIndex == 0) {
        // Sizes first, so that the vertical pass sees the children's widths.
        for (const auto& child : children) {
            Vector2 delta = child->sizeDelta();
            delta.x = cell.x;
            child->SetSizeDelta(delta);
        }
        return;
    }
    const int total = static_cast<int>(children.size());
    // Besides saving work, this keeps the clamps below valid: with no children their upper bound
    // would be 0, under the lower bound of 1.
    if (total == 0) return;
    const float width = OwnSize(0), height = OwnSize(1);
    int columns = 1, rows = 1;
    if (constraintValue == Constraint::FixedColumnCount) {
        columns = count;
        rows = (total + columns - 1) / columns;
    } else if (constraintValue == Constraint::FixedRowCount) {
        rows = count;
        columns = (total + rows - 1) / rows;
    } else {
        columns = std::max(
            1, static_cast<int>(std::floor((width - padding().horizontal() + gap.x + 0.001f) / (cell.x + gap.x))));
        rows = std::max(
            1, static_cast<int>(std::floor((height - padding().vertical() + gap.y + 0.001f) / (cell.y + gap.y))));
    }
    // The remainder mirrors the columns and the quotient mirrors the rows, so value 3 fills from
    // the opposite corner on both axes.
    const int cornerX = static_cast<int>(corner) % 2, cornerY = static_cast<int>(corner) / 2;
    int perMainAxis = 1, actualColumns = 1, actualRows = 1;
    if (axis == Axis::Horizontal) {
        // The number of cells before wrapping is kept apart from the cells really used. With room
        // for 5 columns but only 3 children, the block is 3 wide, so alignment and mirroring work
        // on 3 columns and not 5.
        perMainAxis = columns;
        actualColumns = std::clamp(columns, 1, total);
        actualRows = std::clamp(rows, 1, (total + perMainAxis - 1) / perMainAxis);
    } else {
        perMainAxis = rows;
        actualRows = std::clamp(rows, 1, total);
        actualColumns = std::clamp(columns, 1, (total + perMainAxis - 1) / perMainAxis);
    }
    const Vector2 required{static_cast<float>(actualColumns) * cell.x + static_cast<float>(actualColumns - 1) * gap.x,
                           static_cast<float>(actualRows) * cell.y + static_cast<float>(actualRows - 1) * gap.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int index = 0; index < total; ++index) {
        // With 3 cells per line, index 5 lands at column 2, row 1 when filling horizontally, and
        // at column 1, row 2 when filling vertically.
        int x = axis == Axis::Horizontal ? index % perMainAxis : index / perMainAxis;
        int y = axis == Axis::Horizontal ? index / perMainAxis : index % perMainAxis;
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(index)], 0,
                          start.x + (cell.x + gap.x) * static_cast<float>(x), cell.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(index)], 1,
                          start.y + (cell.y + gap.y) * static_cast<float>(y), cell.y);
    }
}

void GridLayoutGroup::SetFields(const FieldValues& fields) {
    LayoutGroup::SetFields(fields);
    cell = fields.Vector2Value("cellSize", cell);
    gap = fields.Vector2Value("spacing", gap);
    // Numbers are clamped before the cast so that the corner arithmetic in SetCells yields only 0
    // or 1 per axis.
    corner = static_cast<Corner>(std::clamp(fields.Int("startCorner", static_cast<int>(corner)), 0, 3));
    // Any number other than 1 selects the horizontal axis.
    axis = fields.Int("startAxis", static_cast<int>(axis)) == 1 ? Axis::Vertical : Axis::Horizontal;
    constraintValue =
        static_cast<Constraint>(std::clamp(fields.Int("constraint", static_cast<int>(constraintValue)), 0, 2));
    count = std::max(1, fields.Int("constraintCount", count));
}

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    fit[0] = value;
    LayoutRebuilder::MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    fit[1] = value;
    LayoutRebuilder::MarkDirty();
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkDirty(); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkDirty(); }

// Resizes the object's own rectangle on one axis, while an unconstrained axis is left alone. Modes
// other than MinSize take the preferred size.
void ContentSizeFitter::Fit(int axis) {
    const auto rect = std::dynamic_pointer_cast<RectTransform>(transform());
    if (!rect || fit[axis] == FitMode::Unconstrained) return;
    const float size = fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                     : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetFields(const FieldValues& fields) {
    // Out-of-range numbers go to the nearest end before the cast, so 7 is read as 2.
    fit[0] = static_cast<FitMode>(std::clamp(fields.Int("horizontalFit", static_cast<int>(fit[0])), 0, 2));
    fit[1] = static_cast<FitMode>(std::clamp(fields.Int("verticalFit", static_cast<int>(fit[1])), 0, 2));
    LayoutRebuilder::MarkDirty();
}

} // namespace Engine::UI
