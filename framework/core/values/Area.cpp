#include "framework/core/values/Area.h"

namespace Korvane::Utilities {

bool area::Contains(const area& sub) const {
    return left() <= sub.left() && sub.right() <= right() && down() <= sub.down() && sub.up() <= up();
}

bool area::IsItIntersect(const area& sub) const {
    const std::int32_t fromX = left() > sub.left() ? left() : sub.left();
    const std::int32_t toX = right() < sub.right() ? right() : sub.right();
    const std::int32_t fromY = down() > sub.down() ? down() : sub.down();
    const std::int32_t toY = up() < sub.up() ? up() : sub.up();
    return fromX <= toX && fromY <= toY;
}

std::string area::ToString() const {
    if (isNull) return "null";
    return "position:" + position.ToString() + " size:" + size.ToString();
}

area::Points::iterator area::Points::begin() const {
    // The area of no points is null but keeps a position and size of (0, 0): it simply has no cells.
    // Only a null position or size is an error.
    const bool noCoordinates = position.IsNull() || size.IsNull();
    const area bounds(position, size, isNull && noCoordinates);
    return iterator(bounds.left(), bounds.down(), bounds.right(), bounds.up());
}

area::Points::iterator::iterator(std::int32_t left, std::int32_t down, std::int32_t right, std::int32_t up)
    : down(down), right(right), up(up), current(left, down), done(left > right || down > up) {}

area::Points::iterator& area::Points::iterator::operator++() {
    std::int32_t x = current.X();
    std::int32_t y = current.Y();
    if (y < up) {
        ++y;
    } else {
        y = down;
        done = x >= right;
        if (!done) ++x;
    }
    current = int2(x, y);
    return *this;
}

} // namespace Korvane::Utilities
