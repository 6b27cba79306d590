#pragma once

namespace Engine::UI {

/// Something that tells layout groups how big it wants to be. Sizes below zero mean "no opinion";
/// among several on one object the highest priority with an opinion wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Computes the horizontal sizes (children are computed first).
    virtual void CalculateLayoutInputHorizontal() {}
    /// Computes the vertical sizes, after the horizontal pass set the widths.
    virtual void CalculateLayoutInputVertical() {}
    /// The smallest width it accepts.
    virtual float minWidth() const { return -1; }
    /// The width it would like.
    virtual float preferredWidth() const { return -1; }
    /// Its share of width left over beyond the preferred widths.
    virtual float flexibleWidth() const { return -1; }
    /// The smallest height it accepts.
    virtual float minHeight() const { return -1; }
    /// The height it would like.
    virtual float preferredHeight() const { return -1; }
    /// Its share of height left over beyond the preferred heights.
    virtual float flexibleHeight() const { return -1; }
    /// Which element wins among several on one object.
    virtual int layoutPriority() const { return 0; }
};

/// Something that sets rectangles: a layout group its children's, a size fitter its own.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    /// Sets the horizontal placement and sizes.
    virtual void SetLayoutHorizontal() = 0;
    /// Sets the vertical placement and sizes.
    virtual void SetLayoutVertical() = 0;
    /// Controllers of an object's own size run before those of its children.
    virtual bool controlsOwnSize() const { return false; }
};

/// Something that can take its object out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    /// True keeps the object out of the group's layout.
    virtual bool ignoreLayout() const = 0;
};

} // namespace Engine::UI
