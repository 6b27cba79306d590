/*
 * Turns, mirrors and measures sides. Rotation and angles go through a side's position in the table
 * all, where one step is 45 degrees, while the horizontal and vertical parts come from the signs
 * of X and Y. Most functions expect a single side; BitRotate takes a set and handles it flag by
 * flag.
 */
#include "framework/core/values/Side.h"

namespace Korvane::Utilities {

std::int32_t Sides::GetDirectionIndex(Side side) {
    for (std::size_t index = 0; index < all.size(); ++index)
        if (all[index] == side) return static_cast<std::int32_t>(index);
    // Null and combined sides also end here, so Rotate turns them as if they were Right.
    return 0;
}

// The % operator keeps the sign of the index, hence the added 8 before the second %: -1 becomes 7,
// which is BottomRight.
Side Sides::GetSideFromDirectionIndex(std::int32_t index) {
    // KMath::Repeat divides in floats; far from zero its rounding can give 8, one past the table, so
    // the exact remainder is used, which is the same for every index Repeat computes exactly.
    const std::int32_t wrapped = ((index % 8) + 8) % 8;
    return all[static_cast<std::size_t>(wrapped)];
}

Side Sides::Rotate(Side side, std::int32_t steps) {
    // Wrapping sum: the index is wrapped into 0..7 afterwards anyway.
    const auto index = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetDirectionIndex(side)) +
                                                 static_cast<std::uint32_t>(steps));
    return GetSideFromDirectionIndex(index);
}

Side Sides::BitRotate(Side sides, std::int32_t steps) {
    // Full turns return the input as it is, including bits that the loop below would not carry
    // over.
    if (steps % 8 == 0) return sides;
    Side result = Side::Null;
    for (const Side side : all)
        if ((sides & side) != Side::Null) result |= Rotate(side, steps);
    return result;
}

Side Sides::Mirror(Side side) {
    switch (side) {
    case Side::Right:
        return Side::Left;
    case Side::Left:
        return Side::Right;
    case Side::Top:
        return Side::Bottom;
    case Side::Bottom:
        return Side::Top;
    case Side::TopRight:
        return Side::BottomLeft;
    case Side::BottomLeft:
        return Side::TopRight;
    case Side::TopLeft:
        return Side::BottomRight;
    case Side::BottomRight:
        return Side::TopLeft;
    default:
        return Side::Null;
    }
}

Engine::Vector2 Sides::ToVector2(Side side) { return {static_cast<float>(X(side)), static_cast<float>(Y(side))}; }

// Together with Sin this gives a direction of length 1 even for diagonals, whereas ToVector2 gives
// (1, 1) for TopRight.
float Sides::Cos(Side side) {
    switch (side) {
    case Side::Right:
        return 1;
    case Side::Left:
        return -1;
    case Side::TopRight:
    case Side::BottomRight:
        return halfOfSqrtOf2;
    case Side::TopLeft:
    case Side::BottomLeft:
        return -halfOfSqrtOf2;
    default:
        return 0;
    }
}

float Sides::Sin(Side side) {
    switch (side) {
    case Side::Top:
        return 1;
    case Side::Bottom:
        return -1;
    case Side::TopRight:
    case Side::TopLeft:
        return halfOfSqrtOf2;
    case Side::BottomRight:
    case Side::BottomLeft:
        return -halfOfSqrtOf2;
    default:
        return 0;
    }
}

Side Sides::Horizontal(Side side) {
    // A diagonal is reduced to its sideways part: TopLeft has x = -1 and gives Left.
    const std::int32_t x = X(side);
    return x > 0 ? Side::Right : (x < 0 ? Side::Left : Side::Null);
}

Side Sides::Vertical(Side side) {
    const std::int32_t y = Y(side);
    return y > 0 ? Side::Top : (y < 0 ? Side::Bottom : Side::Null);
}

std::int32_t Sides::ToAngle(Side side) {
    if (!IsStraight(side) && !IsSlanted(side)) return 0;
    // TopLeft has index 3 and so gives 135.
    return GetDirectionIndex(side) * 45;
}

} // namespace Korvane::Utilities
