#pragma once

#include <memory>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

/// Reads what the layout elements of an object ask for: among several, the highest priority that
/// has an opinion (a value of zero or more) wins; the preferred size is never below the minimum.
class LayoutUtility {
public:
    /// Axis 0 is horizontal, 1 vertical.
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    /// True when a layout ignorer on the object keeps it out of its group.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace Engine::UI
