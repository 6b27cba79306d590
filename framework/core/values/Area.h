#pragma once

#include "framework/core/values/Int2.h"

#include <iterator>
#include <ranges>
#include <string>

namespace Korvane::Utilities {

/// An axis-aligned rectangle of grid cells, or the null area. Reading a bound of an area whose
/// position or size is the null coordinate raises NullReferenceException.
class area {
public:
    /// The null area.
    static const area Null;

    /// The area at (0, 0) with size (0, 0), which holds no cell.
    constexpr area() = default;
    /// The null area when isNull (position and size become null), otherwise position and size; the
    /// area is null when either of them is.
    constexpr area(int2 position, int2 size, bool isNull)
        : isNull(isNull || position.IsNull() || size.IsNull()), position(isNull ? int2::Null : position),
          size(isNull ? int2::Null : size) {}
    /// The area at position with size.
    constexpr area(int2 position, int2 size) : area(position, size, false) {}
    /// The one cell at position.
    constexpr explicit area(int2 position) : area(position, int2::one, false) {}
    /// The bounding box of the points; no points give a null area with position and size (0, 0); a
    /// null point raises NullReferenceException.
    template <std::ranges::input_range Points>
    requires std::convertible_to<std::ranges::range_value_t<Points>, int2>
    explicit area(const Points& points) {
        bool first = true;
        std::int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (const int2& point : points) {
            const std::int32_t x = point.X();
            const std::int32_t y = point.Y();
            if (first || x < minX) minX = x;
            if (first || y < minY) minY = y;
            if (first || x > maxX) maxX = x;
            if (first || y > maxY) maxY = y;
            first = false;
        }
        if (first) {
            isNull = true;
            return;
        }
        position = int2(minX, minY);
        size = int2(Plus(Minus(maxX, minX), 1), Plus(Minus(maxY, minY), 1));
    }

    /// True for the null area.
    constexpr bool IsNull() const { return isNull; }
    /// The bottom-left cell.
    constexpr int2 Position() const { return position; }
    /// Width and height in cells.
    constexpr int2 Size() const { return size; }

    /// The smallest x.
    std::int32_t left() const { return position.X(); }
    /// The smallest y.
    std::int32_t down() const { return position.Y(); }
    /// The greatest x.
    std::int32_t right() const { return Minus(Plus(position.X(), size.X()), 1); }
    /// The greatest y.
    std::int32_t up() const { return Minus(Plus(position.Y(), size.Y()), 1); }
    /// The width in cells.
    std::int32_t width() const { return size.X(); }
    /// The height in cells.
    std::int32_t height() const { return size.Y(); }

    /// True when the cell lies inside.
    bool Contains(std::int32_t x, std::int32_t y) const {
        return left() <= x && x <= right() && down() <= y && y <= up();
    }
    /// True when the cell lies inside; a null point raises NullReferenceException.
    bool Contains(const int2& point) const { return Contains(point.X(), point.Y()); }
    /// True when the whole of sub lies inside.
    bool Contains(const area& sub) const;
    /// True when the two areas share at least one cell.
    bool IsItIntersect(const area& sub) const;

    /// Equal when both are null, or neither is and positions and sizes are equal.
    constexpr bool operator==(const area& other) const {
        if (isNull || other.isNull) return isNull == other.isNull;
        return position == other.position && size == other.size;
    }
    /// The same as ==.
    constexpr bool Equals(const area& other) const { return *this == other; }
    /// 0 for the null area, otherwise (hash of position + 91) x 7 + hash of size, wrapping.
    constexpr std::int32_t GetHashCode() const {
        if (isNull) return 0;
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(position.GetHashCode()) + 91u) * 7u +
                                         static_cast<std::uint32_t>(size.GetHashCode()));
    }
    /// "null", or "position:(x, y) size:(w, h)".
    std::string ToString() const;
    /// A copy.
    constexpr area GetClone() const { return *this; }

    /// Every cell of an area, column by column (x outer from left, y inner from down); allocates
    /// nothing. Starting it on an area with a null position or size raises NullReferenceException.
    class Points {
    public:
        /// Walks the cells.
        class iterator {
        public:
            using value_type = int2;
            using difference_type = std::ptrdiff_t;
            /// An ended walk.
            iterator() = default;
            /// The current element.
            int2 operator*() const { return current; }
            /// Steps to the next element.
            iterator& operator++();
            /// Steps to the next element.
            void operator++(int) { ++*this; }
            /// True when the walk has ended.
            bool operator==(std::default_sentinel_t) const { return done; }

        private:
            friend class Points;
            iterator(std::int32_t left, std::int32_t down, std::int32_t right, std::int32_t up);
            std::int32_t down = 0, right = 0, up = 0;
            int2 current;
            bool done = true;
        };
        /// The first cell.
        iterator begin() const;
        /// The end of the walk.
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class area;
        explicit Points(bool isNull, int2 position, int2 size) : isNull(isNull), position(position), size(size) {}
        bool isNull;
        int2 position;
        int2 size;
    };
    /// The cells of a copy of this area, made now and walked lazily.
    Points GetPoints() const { return Points(isNull, position, size); }

private:
    // Bounds wrap on overflow, as every grid operation does, instead of being undefined.
    static constexpr std::int32_t Plus(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    static constexpr std::int32_t Minus(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }

    bool isNull = false;
    int2 position;
    int2 size;
};

inline constexpr area area::Null{int2::Null, int2::Null, true};

} // namespace Korvane::Utilities

/// Hashing by the area's own hash code.
template <> struct std::hash<Korvane::Utilities::area> {
    std::size_t operator()(const Korvane::Utilities::area& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};
