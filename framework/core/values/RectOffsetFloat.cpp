/*
 * Converts between rectangles and their edge insets: adding the result of Delta to the same outer
 * rectangle gives the inner one again, up to float rounding.
 */
#include "framework/core/values/RectOffsetFloat.h"

#include "framework/core/extensions/TextFormat.h"

namespace Korvane::Utilities {

Engine::Rect RectOffsetFloat::Add(const Engine::Rect& rect) const {
    const float xMin = rect.xMin() + m_Left;
    // The bottom inset raises yMin and the top inset lowers yMax, because y grows upwards here.
    const float yMin = rect.yMin() + m_Bottom;
    const float xMax = rect.xMax() - m_Right;
    const float yMax = rect.yMax() - m_Top;
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

RectOffsetFloat RectOffsetFloat::Delta(const Engine::Rect& outer, const Engine::Rect& inner) {
    return {inner.xMin() - outer.xMin(), outer.xMax() - inner.xMax(), outer.yMax() - inner.yMax(),
            inner.yMin() - outer.yMin()};
}

std::string RectOffsetFloat::ToString() const {
    return Extensions::TextFormat::Format("(Left:{0}, Right:{1}, Top:{2}, Bottom:{3})", m_Left, m_Right, m_Top,
                                          m_Bottom);
}

} // namespace Korvane::Utilities
