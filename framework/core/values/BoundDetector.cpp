/*
 * Grows a minimum and a maximum as values arrive, starting from inverted bounds so that the first
 * ordinary value replaces both.
 */
#include "framework/core/values/BoundDetector.h"

#include <limits>

namespace Korvane::Utilities {
namespace {

constexpr float largest = std::numeric_limits<float>::max();

// The two tests are independent because the first value after Clear must move both bounds: 5 sets
// low and high to 5. A NaN fails both and changes nothing.
void Widen(float& low, float& high, float lowValue, float highValue) {
    if (lowValue < low) low = lowValue;
    if (highValue > high) high = highValue;
}

} // namespace

void BoundDetector::Clear() {
    min = largest;
    max = -largest;
    initialized = true;
}

void BoundDetector::Set(float point) {
    if (!initialized) Clear();
    Widen(min, max, point, point);
}

void BoundDetector2D::Clear() {
    min = {largest, largest};
    max = {-largest, -largest};
    initialized = true;
}

void BoundDetector2D::Set(Engine::Vector2 point) {
    if (!initialized) Clear();
    Widen(min.x, max.x, point.x, point.x);
    Widen(min.y, max.y, point.y, point.y);
}

void BoundDetector2D::Set(const Engine::Rect& rect) {
    if (!initialized) Clear();
    Widen(min.x, max.x, rect.xMin(), rect.xMax());
    Widen(min.y, max.y, rect.yMin(), rect.yMax());
}

} // namespace Korvane::Utilities
