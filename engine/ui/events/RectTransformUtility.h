#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

#include <optional>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

/// Conversions between screen points and UI rectangles.
class RectTransformUtility {
public:
    /// The point of a rectangle's local space under a screen point (pixels from the bottom-left),
    /// through the canvas that draws it; none when it has no canvas or is seen edge-on.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
    /// The local point (on the element's own plane) that a local-to-pixels matrix maps to a pixel;
    /// none when the element is seen edge-on.
    static std::optional<Vector2> PixelToLocal(const Matrix4x4& toPixels, Vector2 pixel);
    /// The screen point (pixels from the bottom-left) of a local point of a rectangle.
    static std::optional<Vector2> LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint);
};

} // namespace Engine::UI
