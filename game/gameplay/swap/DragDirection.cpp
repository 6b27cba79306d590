#include "game/gameplay/swap/DragDirection.h"

#include <cmath>

namespace KMatchThree::Core {

using Korvane::Utilities::Side;

Side DragDirection::SideOf(Engine::Vector2 offset) {
    // The squares of floats are exact in double and their sum rounds far below a float's precision.
    const double x = offset.x, y = offset.y, limit = threshold;
    if (x * x + y * y <= limit * limit) return Side::Null;
    // Within 45 degrees of a straight side: its own component is at least the other's magnitude.
    // Negation and fabs are exact, so the diagonal itself passes both of its sides' tests.
    if (x >= std::fabs(y)) return Side::Right;
    if (y >= std::fabs(x)) return Side::Top;
    if (-x >= std::fabs(y)) return Side::Left;
    return Side::Bottom;
}

} // namespace KMatchThree::Core
