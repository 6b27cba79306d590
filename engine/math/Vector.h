#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {

/// A 2D vector of floats: positions, directions and sizes in world or screen units.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    /// (0, 0).
    static constexpr Vector2 zero() { return {0, 0}; }
    /// (1, 1).
    static constexpr Vector2 one() { return {1, 1}; }
    /// (0, 1).
    static constexpr Vector2 up() { return {0, 1}; }
    /// (1, 0).
    static constexpr Vector2 right() { return {1, 0}; }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vector2&) const = default;

    /// Length of the vector.
    float magnitude() const { return std::sqrt(x * x + y * y); }
    /// Squared length (no square root).
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// The vector scaled to length 1, or zero when it is (almost) zero.
    Vector2 normalized() const {
        const float length = magnitude();
        return length > 1e-5f ? *this / length : zero();
    }
    /// Dot product.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Distance between two points.
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    /// Linear interpolation, t clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }

/// A 3D vector of floats.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    /// (0, 0, 0).
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    /// (1, 1, 1).
    static constexpr Vector3 one() { return {1, 1, 1}; }
    /// (0, 0, 1).
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    /// The x and y components.
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 xy() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr bool operator==(const Vector3&) const = default;

    /// Length of the vector.
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// The vector scaled to length 1, or zero when it is (almost) zero.
    Vector3 normalized() const {
        const float length = magnitude();
        return length > 1e-5f ? *this / length : zero();
    }
    /// Dot product.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Distance between two points.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    /// Linear interpolation, t clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }

/// A 4D vector of floats (mesh tangents, packed parameters).
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr bool operator==(const Vector4&) const = default;
};

/// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    /// True when the point lies inside (minimum edges included, maximum edges excluded).
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;

    /// The smallest rectangle holding the x and y of every point; the empty rectangle for none.
    static constexpr Rect Enclosing(std::span<const Vector3> points) {
        if (points.empty()) return {};
        float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
        for (const Vector3& point : points) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

} // namespace Engine
