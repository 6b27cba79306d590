/*
 * Works out which slots a big piece covers, as offsets that a caller adds to the centre
 * coordinate. The rectangle and the line compute them from their sizes, while the slot shape takes
 * them from real slots.
 */
#include "game/board/modules/BigShape.h"

#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

using Korvane::Utilities::int2;
using Korvane::Utilities::Side;

// A size of 2 by 2 gives (0,0), (0,1), (1,0), (1,1); a zero or negative side gives an empty list.
std::vector<int2> RectBigShape::GetCoords() const {
    std::vector<int2> coords;
    for (std::int32_t x = 0; x < size.X(); ++x)
        for (std::int32_t y = 0; y < size.Y(); ++y) coords.emplace_back(x, y);
    return coords;
}

void LinearBigShape::ChangeShape(Side newDirection, std::int32_t newLength) {
    direction = newDirection;
    length = newLength;
}

// Index 0 always yields the centre itself: length 3 to the right gives (0,0), (1,0), (2,0).
std::vector<int2> LinearBigShape::GetCoords() const {
    int2 step = int2::zero;
    switch (direction) {
    case Side::Right:
        step = int2::right;
        break;
    case Side::Left:
        step = int2::left;
        break;
    case Side::Top:
        step = int2::up;
        break;
    case Side::Bottom:
        step = int2::down;
        break;
    default:
        break;
    }
    std::vector<int2> coords;
    for (std::int32_t index = 0; index < length; ++index) coords.push_back(step * index);
    return coords;
}

std::vector<int2> SlotBigShape::GetCoords() const {
    std::vector<int2> coords;
    if (!baseSlot) return coords;
    for (const auto& slot : slotList)
        if (slot) coords.push_back(slot->coordinate - baseSlot->coordinate);
    return coords;
}

} // namespace KMatchThree::Core
