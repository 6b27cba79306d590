#pragma once

#include "engine/math/Vector.h"
#include "framework/core/values/Int2.h"

#include <array>
#include <cstdint>

namespace Korvane::Utilities {

/// The eight directions from a cell as flags; a value may combine several of them (a set of sides).
enum class Side : std::int32_t {
    Null = 0,
    Right = 1,
    Left = 2,
    Top = 4,
    Bottom = 8,
    TopRight = 16,
    TopLeft = 32,
    BottomRight = 64,
    BottomLeft = 128,
};

/// The union of two sets of sides.
constexpr Side operator|(Side a, Side b) {
    return static_cast<Side>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
/// The sides two sets share.
constexpr Side operator&(Side a, Side b) {
    return static_cast<Side>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
/// Every flag the set does not hold.
constexpr Side operator~(Side a) { return static_cast<Side>(~static_cast<std::int32_t>(a)); }
/// Adds the sides of b.
constexpr Side& operator|=(Side& a, Side b) { return a = a | b; }

/// The direction of a line of cells on the board, as flags.
enum class OrientationLine : std::int32_t {
    Horizontal = 2,
    Vertical = 4,
};

/// The union of two orientations.
constexpr OrientationLine operator|(OrientationLine a, OrientationLine b) {
    return static_cast<OrientationLine>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
/// The orientations two sets share.
constexpr OrientationLine operator&(OrientationLine a, OrientationLine b) {
    return static_cast<OrientationLine>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

/// The operations over sides: direction indices, rotation, mirroring, components, offsets and angles.
/// Direction indices count counter-clockwise from Right (0) to BottomRight (7).
class Sides {
public:
    /// The eight sides counter-clockwise from Right.
    static constexpr std::array<Side, 8> all = {Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                                Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
    /// The four straight sides.
    static constexpr std::array<Side, 4> straight = {Side::Right, Side::Top, Side::Left, Side::Bottom};
    /// The four diagonal sides.
    static constexpr std::array<Side, 4> slanted = {Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};
    /// Half the square root of two as a 32-bit float.
    static constexpr float halfOfSqrtOf2 = 0.70710677f;

    /// The direction index of a single side; 0 for anything else.
    static std::int32_t GetDirectionIndex(Side side);
    /// The side at a direction index, wrapped into 0..7.
    static Side GetSideFromDirectionIndex(std::int32_t index);
    /// The side turned by steps of 45 degrees, counter-clockwise for positive steps.
    static Side Rotate(Side side, std::int32_t steps);
    /// Every side of a set turned by steps; bits that are no side are dropped unless steps is a
    /// multiple of 8.
    static Side BitRotate(Side sides, std::int32_t steps);
    /// The opposite side; Null for anything that is not a single side.
    static Side Mirror(Side side);
    /// True when any flag is set.
    static bool IsNotNull(Side side) { return side != Side::Null; }
    /// True for Right, Left, Top and Bottom.
    static constexpr bool IsStraight(Side side) {
        return side == Side::Right || side == Side::Left || side == Side::Top || side == Side::Bottom;
    }
    /// True for the four diagonal sides.
    static constexpr bool IsSlanted(Side side) {
        return side == Side::TopRight || side == Side::TopLeft || side == Side::BottomRight || side == Side::BottomLeft;
    }
    /// True for Right and Left.
    static bool IsHorizontal(Side side) { return side == Side::Right || side == Side::Left; }
    /// True for Top and Bottom.
    static bool IsVertical(Side side) { return side == Side::Top || side == Side::Bottom; }
    /// The x component of the side's step: 1, -1 or 0.
    static constexpr std::int32_t X(Side side) {
        switch (side) {
        case Side::Right:
        case Side::TopRight:
        case Side::BottomRight:
            return 1;
        case Side::Left:
        case Side::TopLeft:
        case Side::BottomLeft:
            return -1;
        default:
            return 0;
        }
    }
    /// The y component of the side's step: 1, -1 or 0.
    static constexpr std::int32_t Y(Side side) {
        switch (side) {
        case Side::Top:
        case Side::TopRight:
        case Side::TopLeft:
            return 1;
        case Side::Bottom:
        case Side::BottomRight:
        case Side::BottomLeft:
            return -1;
        default:
            return 0;
        }
    }
    /// The side's grid step; the null coordinate for anything that is not a single side.
    static constexpr int2 ToInt2(Side side) {
        if (!IsStraight(side) && !IsSlanted(side)) return int2::Null;
        return int2(X(side), Y(side));
    }
    /// The side's step as floats, diagonals not normalised; zero for anything else.
    static Engine::Vector2 ToVector2(Side side);
    /// The cosine of the side's angle.
    static float Cos(Side side);
    /// The sine of the side's angle.
    static float Sin(Side side);
    /// Right or Left for sides pointing right or left; Null otherwise.
    static Side Horizontal(Side side);
    /// Top or Bottom for sides pointing up or down; Null otherwise.
    static Side Vertical(Side side);
    /// The side's angle in whole degrees counter-clockwise from Right; 0 for anything else.
    static std::int32_t ToAngle(Side side);
};

inline int2 int2::operator+(Side side) const { return *this + Sides::ToInt2(side); }
inline int2 int2::operator-(Side side) const { return *this - Sides::ToInt2(side); }

} // namespace Korvane::Utilities
