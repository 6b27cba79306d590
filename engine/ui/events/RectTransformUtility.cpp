/*
 * Converts points between a rectangle's local space and the screen by way of the target pixels of
 * its canvas. MappingOf gathers the matrix and target height for the two methods that take a
 * rectangle, while PixelToLocal needs only a matrix and serves callers that already hold one.
 * Screen y counts up and pixel y counts down, so both directions flip it against the target
 * height.
 */
#include "engine/ui/events/RectTransformUtility.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"

#include <cmath>

namespace Engine::UI {
namespace {

struct Mapping {
    Matrix4x4 toPixels;
    float targetHeight;
};

std::optional<Mapping> MappingOf(const RectTransform& rect) {
    const auto object = rect.gameObject();
    const auto canvas = object ? object->GetComponentInParent<Canvas>(true) : nullptr;
    if (!canvas) return std::nullopt;
    const auto view = canvas->drawingCamera();
    return Mapping{canvas->WorldToPixels() * rect.localToWorldMatrix(),
                   static_cast<float>(view ? view->targetHeight() : Screen::height())};
}

} // namespace

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint) {
    const auto mapping = MappingOf(rect);
    if (!mapping) return std::nullopt;
    return PixelToLocal(mapping->toPixels, {screenPoint.x, mapping->targetHeight - screenPoint.y});
}

std::optional<Vector2> RectTransformUtility::PixelToLocal(const Matrix4x4& toPixels, Vector2 pixel) {
    const auto& m = toPixels.m;
    // Inverts only the x and y part of the matrix, taking local z as 0. With scale 2 and offset
    // (10, 20), pixel (30, 60) leaves (20, 40), the determinant is 4 and the result is (10, 20).
    const float determinant = m[0] * m[5] - m[1] * m[4];
    // Near zero the plane collapses to a line or a point in pixels, so no single local point
    // answers and the division would blow up.
    if (std::fabs(determinant) < 1e-12f) return std::nullopt;
    const float x = pixel.x - m[3], y = pixel.y - m[7];
    return Vector2{(x * m[5] - y * m[1]) / determinant, (y * m[0] - x * m[4]) / determinant};
}

std::optional<Vector2> RectTransformUtility::LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint) {
    const auto mapping = MappingOf(rect);
    if (!mapping) return std::nullopt;
    const Vector3 pixel = mapping->toPixels.MultiplyPoint({localPoint.x, localPoint.y, 0});
    return Vector2{pixel.x, mapping->targetHeight - pixel.y};
}

} // namespace Engine::UI
