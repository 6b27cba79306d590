#pragma once

#include "engine/math/Vector.h"

#include <cmath>

namespace Engine {

/// A rotation as a unit quaternion.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// No rotation.
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    /// The rotation by z degrees around z, then x degrees around x, then y degrees around y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        constexpr float half = 3.14159265358979f / 360.0f;
        const float cx = std::cos(xDegrees * half), sx = std::sin(xDegrees * half);
        const float cy = std::cos(yDegrees * half), sy = std::sin(yDegrees * half);
        const float cz = std::cos(zDegrees * half), sz = std::sin(zDegrees * half);
        const Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
        return qy * qx * qz;
    }
    /// Euler from a vector of degrees.
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    /// The rotation by an angle in degrees around an axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const Vector3 unit = axis.normalized();
        const float half = degrees * 3.14159265358979f / 360.0f;
        const float s = std::sin(half);
        return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
    }

    /// The rotation of other followed by this one.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// The vector rotated by this rotation.
    constexpr Vector3 operator*(Vector3 v) const {
        const float tx = 2 * (y * v.z - z * v.y), ty = 2 * (z * v.x - x * v.z), tz = 2 * (x * v.y - y * v.x);
        return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
    }
    constexpr bool operator==(const Quaternion&) const = default;

    /// The opposite rotation (the conjugate of a unit quaternion).
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

    /// The Euler angles in degrees, each in [0, 360), in the order Euler takes them.
    Vector3 eulerAngles() const {
        constexpr float toDegrees = 180.0f / 3.14159265358979f;
        const float sinX = 2 * (w * x - y * z);
        float ax, ay, az;
        if (std::fabs(sinX) >= 0.99999f) {
            ax = std::copysign(90.0f, sinX);
            ay = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z)) * toDegrees;
            az = 0;
        } else {
            ax = std::asin(sinX) * toDegrees;
            ay = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * toDegrees;
            az = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * toDegrees;
        }
        return {Wrap(ax), Wrap(ay), Wrap(az)};
    }

private:
    static float Wrap(float degrees) {
        float wrapped = std::fmod(degrees, 360.0f);
        if (wrapped < 0) wrapped += 360.0f;
        if (wrapped >= 360.0f) wrapped = 0;
        return wrapped;
    }
};

} // namespace Engine
