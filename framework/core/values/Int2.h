#pragma once

#include "engine/math/Vector.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Korvane::Utilities {

enum class Side : std::int32_t;

/// The choice of a plane in 3D space for conversions between 2D and 3D.
enum class Asix3D : std::int32_t { XY = 0, XZ = 1, YZ = 2 };

/// One cell coordinate of the grid, or the null coordinate (no cell). Reading x or y of the null
/// coordinate raises NullReferenceException. Arithmetic wraps on overflow and is never checked.
class int2 {
public:
    /// How distances between cells are stepped.
    enum class DistanceType : std::int32_t {
        Four = 0,  ///< through the four straight neighbours
        Eight = 1, ///< through all eight neighbours
    };

    /// (0, 0).
    static const int2 zero;
    /// (1, 0).
    static const int2 right;
    /// (0, 1).
    static const int2 up;
    /// (-1, 0).
    static const int2 left;
    /// (0, -1).
    static const int2 down;
    /// (1, 1).
    static const int2 one;
    /// The null coordinate.
    static const int2 Null;

    /// The coordinate (0, 0).
    constexpr int2() = default;
    /// A coordinate that is not null.
    constexpr int2(std::int32_t x, std::int32_t y) : _x(x), _y(y) {}
    /// The three fields as given.
    constexpr int2(std::int32_t x, std::int32_t y, bool isNull) : _x(x), _y(y), isNull(isNull) {}

    /// True for the null coordinate.
    constexpr bool IsNull() const { return isNull; }
    /// The column.
    std::int32_t X() const {
        ThrowIfNull();
        return _x;
    }
    /// Sets the column.
    void X(std::int32_t value) {
        ThrowIfNull();
        _x = value;
    }
    /// The row.
    std::int32_t Y() const {
        ThrowIfNull();
        return _y;
    }
    /// Sets the row.
    void Y(std::int32_t value) {
        ThrowIfNull();
        _y = value;
    }

    /// Equal when both are null, or when neither is and x and y are equal.
    constexpr bool operator==(const int2& other) const {
        if (isNull || other.isNull) return isNull == other.isNull;
        return _x == other._x && _y == other._y;
    }
    /// The same as ==.
    constexpr bool Equals(const int2& other) const { return *this == other; }
    /// 0 for the null coordinate, otherwise (x + 91) x 7 + y, wrapping.
    constexpr std::int32_t GetHashCode() const {
        if (isNull) return 0;
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(_x) + 91u) * 7u + static_cast<std::uint32_t>(_y));
    }

    /// Component-wise sum; never null.
    int2 operator+(const int2& other) const {
        return {Wrap(static_cast<std::uint32_t>(X()) + static_cast<std::uint32_t>(other.X())),
                Wrap(static_cast<std::uint32_t>(Y()) + static_cast<std::uint32_t>(other.Y()))};
    }
    /// Component-wise difference; never null.
    int2 operator-(const int2& other) const {
        return {Wrap(static_cast<std::uint32_t>(X()) - static_cast<std::uint32_t>(other.X())),
                Wrap(static_cast<std::uint32_t>(Y()) - static_cast<std::uint32_t>(other.Y()))};
    }
    /// Both components times k.
    int2 operator*(std::int32_t k) const {
        return {Wrap(static_cast<std::uint32_t>(X()) * static_cast<std::uint32_t>(k)),
                Wrap(static_cast<std::uint32_t>(Y()) * static_cast<std::uint32_t>(k))};
    }
    /// Moved by the side's step; a value that is not a single side raises NullReferenceException.
    inline int2 operator+(Side side) const;
    /// Moved against the side's step; a value that is not a single side raises NullReferenceException.
    inline int2 operator-(Side side) const;

    /// Moved up by s cells; the null coordinate stays null.
    constexpr int2 Up(std::int32_t s) const { return Moved(0, s); }
    /// Moved down by s cells; the null coordinate stays null.
    constexpr int2 Down(std::int32_t s) const { return Moved(0, 0 - s); }
    /// Moved right by s cells; the null coordinate stays null.
    constexpr int2 Right(std::int32_t s) const { return Moved(s, 0); }
    /// Moved left by s cells; the null coordinate stays null.
    constexpr int2 Left(std::int32_t s) const { return Moved(0 - s, 0); }

    /// True when minX <= x <= maxX and minY <= y <= maxY.
    bool IsItHit(std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY) const;
    /// Steps through the four straight neighbours to d.
    std::int32_t FourSideDistanceTo(const int2& d) const;
    /// Steps through all eight neighbours to d.
    std::int32_t EightSideDistanceTo(const int2& d) const;
    /// The distance of the given kind; 0 for an unknown kind.
    std::int32_t DistanceTo(const int2& d, DistanceType type) const;
    /// (y, x).
    int2 XtoY() const;
    /// (x, y) as floats.
    Engine::Vector2 ToVector2() const;
    /// (x, y) as floats.
    explicit operator Engine::Vector2() const { return ToVector2(); }
    /// x and y placed on the plane's two axes (swapped when inverse); zero for an unknown plane.
    Engine::Vector3 ToVector3(Asix3D plane, bool inverse = false) const;
    /// "null", or "(x, y)".
    std::string ToString() const;

    /// Reads "null" or the first "(x, y)" found in the text; raises FormatException when there is
    /// none and OverflowException for a number outside 32 bits.
    static int2 Parse(std::string_view text);

private:
    // The board reads coordinates millions of times a game: the check stays inline and only the throw
    // is out of line.
    void ThrowIfNull() const {
        if (isNull) [[unlikely]]
            ThrowNull();
    }
    [[noreturn]] static void ThrowNull();
    static constexpr std::int32_t Wrap(std::uint32_t value) { return static_cast<std::int32_t>(value); }
    constexpr int2 Moved(std::int32_t dx, std::int32_t dy) const {
        if (isNull) return *this;
        return {static_cast<std::int32_t>(static_cast<std::uint32_t>(_x) + static_cast<std::uint32_t>(dx)),
                static_cast<std::int32_t>(static_cast<std::uint32_t>(_y) + static_cast<std::uint32_t>(dy))};
    }

    std::int32_t _x = 0;
    std::int32_t _y = 0;
    bool isNull = false;
};

inline constexpr int2 int2::zero{0, 0};
inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::down{0, -1};
inline constexpr int2 int2::one{1, 1};
inline constexpr int2 int2::Null{0, 0, true};

/// k times the coordinate.
inline int2 operator*(std::int32_t k, const int2& value) { return value * k; }

} // namespace Korvane::Utilities

/// Hashing by the coordinate's own hash code, so that coordinates key hash maps.
template <> struct std::hash<Korvane::Utilities::int2> {
    std::size_t operator()(const Korvane::Utilities::int2& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};

// The side steps are defined inline in Side.h, which needs the class above: every walk over the board
// steps to a neighbour, and a call for each step costs more than the step.
#include "framework/core/values/Side.h"
