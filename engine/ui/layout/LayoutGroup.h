#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/TextAnchor.h"

#include <optional>

#include <memory>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

/// Inner margins of a layout group.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

/// The base of the layout groups: it gathers the active children that take part, reports the sizes
/// they need together and places them, anchored to its top-left corner.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    LayoutGroup() : Behaviour(false) {}

    /// Inner margins.
    RectOffset padding() const { return paddingValue; }
    void SetPadding(RectOffset value);
    /// Where the children sit when they need less room than there is.
    TextAnchor childAlignment() const { return alignment; }
    void SetChildAlignment(TextAnchor value);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin[0]; }
    float preferredWidth() const override { return totalPreferred[0]; }
    float flexibleWidth() const override { return totalFlexible[0]; }
    float minHeight() const override { return totalMin[1]; }
    float preferredHeight() const override { return totalPreferred[1]; }
    float flexibleHeight() const override { return totalFlexible[1]; }

    /// Reads "padding" ("left" + "x" + "right" + "x" + "top" + "x" + "bottom") and "childAlignment".
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The children that take part, as found by the last horizontal input pass.
    const std::vector<std::shared_ptr<RectTransform>>& rectChildren() const { return children; }
    /// The group's own rectangle size on an axis.
    float OwnSize(int axis) const;
    /// The fraction of free room before the children on an axis (0 start, 0.5 centre, 1 end).
    float AlignmentOnAxis(int axis) const;
    /// Where children needing this much room (without padding) start on an axis.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Places a child from the group's left (x) or top (y) edge, with a size or keeping its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size);

private:
    RectOffset paddingValue;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::vector<std::shared_ptr<RectTransform>> children;
    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
};

/// Lines its children up in a row or a column, with spacing; it can size the children from their
/// layout sizes and share out spare room by their flexible sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : isVertical(vertical) {}

    /// The gap between neighbours.
    float spacing() const { return spacingValue; }
    void SetSpacing(float value);
    /// Whether the group sets its children's widths and heights.
    bool childControlWidth() const { return control[0]; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return control[1]; }
    void SetChildControlHeight(bool value);
    /// Whether every child counts as flexible (at least 1) on an axis.
    bool childForceExpandWidth() const { return expand[0]; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return expand[1]; }
    void SetChildForceExpandHeight(bool value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

    /// Reads "spacing", "childControlWidth", "childControlHeight", "childForceExpandWidth",
    /// "childForceExpandHeight" and the group's keys.
    void SetFields(const FieldValues& fields) override;

private:
    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool isVertical;
    float spacingValue = 0;
    bool control[2] = {true, true};
    bool expand[2] = {true, true};
};

/// Lines its children up left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

/// Stacks its children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

/// Places its children in a grid of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    /// The corner the first cell is in: 0 upper left, 1 upper right, 2 lower left, 3 lower right.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    /// Whether cells fill rows first or columns first.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    /// What fixes the grid's shape.
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize() const { return cell; }
    void SetCellSize(Vector2 value);
    Vector2 spacing() const { return gap; }
    void SetSpacing(Vector2 value);
    Corner startCorner() const { return corner; }
    void SetStartCorner(Corner value);
    Axis startAxis() const { return axis; }
    void SetStartAxis(Axis value);
    Constraint constraint() const { return constraintValue; }
    void SetConstraint(Constraint value);
    int constraintCount() const { return count; }
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

    /// Reads "cellSize", "spacing", "startCorner", "startAxis", "constraint", "constraintCount" and
    /// the group's keys.
    void SetFields(const FieldValues& fields) override;

private:
    void SetCells(int axisIndex);
    Vector2 cell{100, 100};
    Vector2 gap;
    Corner corner = Corner::UpperLeft;
    Axis axis = Axis::Horizontal;
    Constraint constraintValue = Constraint::Flexible;
    int count = 2;
};

/// Sizes its own rectangle to the minimum or preferred size of its layout elements (a label, or a
/// layout group with its children).
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    /// How one axis is fitted.
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() : Behaviour(false) {}
    FitMode horizontalFit() const { return fit[0]; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return fit[1]; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsOwnSize() const override { return true; }
    /// Reads "horizontalFit" and "verticalFit".
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    FitMode fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Engine::UI
