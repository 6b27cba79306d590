/*
 * Builds, combines, applies and inverts affine transforms that act on column vectors, so the
 * translation sits in m[3], m[7] and m[11]. In a product the right operand acts first.
 * MultiplyPoint, MultiplyVector and inverse never read the bottom row and take it to be 0, 0, 0,
 * 1, which TRS and inverse also write.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <array>

namespace Engine {

/// A 4x4 affine transform matrix, stored by rows.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// The identity matrix.
    static constexpr Matrix4x4 identity() { return {}; }

    /// The matrix that scales, then rotates, then translates.
    static constexpr Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
        // The rotation must have unit length, or the terms below add a scale of their own. Each
        // scale factor multiplies a whole column, which is what makes scaling come first: with 90
        // degrees around z and scale.x of 2, the point (1, 0, 0) lands on (0, 2, 0).
        const Quaternion& q = rotation;
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Matrix4x4 result;
        result.m = {(1 - 2 * (yy + zz)) * scale.x,
                    2 * (xy - wz) * scale.y,
                    2 * (xz + wy) * scale.z,
                    translation.x,
                    2 * (xy + wz) * scale.x,
                    (1 - 2 * (xx + zz)) * scale.y,
                    2 * (yz - wx) * scale.z,
                    translation.y,
                    2 * (xz - wy) * scale.x,
                    2 * (yz + wx) * scale.y,
                    (1 - 2 * (xx + yy)) * scale.z,
                    translation.z,
                    0,
                    0,
                    0,
                    1};
        return result;
    }

    /// Element at a row and a column.
    constexpr float At(int row, int column) const { return m[row * 4 + column]; }

    constexpr Matrix4x4 operator*(const Matrix4x4& other) const {
        // Sums go to a separate matrix because every element still needs the unchanged rows and
        // columns of both operands.
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += At(row, k) * other.At(k, column);
                result.m[row * 4 + column] = sum;
            }
        return result;
    }

    /// A point transformed (translation applied).
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
    }
    /// A direction transformed (no translation).
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[4] * v.x + m[5] * v.y + m[6] * v.z,
                m[8] * v.x + m[9] * v.y + m[10] * v.z};
    }

    /// The inverse of an affine matrix; the identity when it cannot be inverted.
    Matrix4x4 inverse() const {
        const float a = m[0], b = m[1], c = m[2], d = m[4], e = m[5], f = m[6], g = m[8], h = m[9], i = m[10];
        const float determinant = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
        // A scale of 0 on any axis ends here. The test is for exactly 0, so a tiny determinant is
        // still inverted, with large elements as the result.
        if (determinant == 0) return identity();
        const float s = 1 / determinant;
        Matrix4x4 result;
        // The upper 3x3 is the transposed cofactors over the determinant; the translation slots
        // stay 0 until the step below.
        result.m = {(e * i - f * h) * s,
                    (c * h - b * i) * s,
                    (b * f - c * e) * s,
                    0,
                    (f * g - d * i) * s,
                    (a * i - c * g) * s,
                    (c * d - a * f) * s,
                    0,
                    (d * h - e * g) * s,
                    (b * g - a * h) * s,
                    (a * e - b * d) * s,
                    0,
                    0,
                    0,
                    0,
                    1};
        // Undoing p * L + t means taking t back through the inverted 3x3 and negating it. With
        // scale 2 and x translation 6, m[0] becomes 0.5 and m[3] becomes -3, so x = 1 goes to 8
        // and back to 4 - 3 = 1.
        const Vector3 moved = result.MultiplyVector({m[3], m[7], m[11]});
        result.m[3] = -moved.x;
        result.m[7] = -moved.y;
        result.m[11] = -moved.z;
        return result;
    }
};

} // namespace Engine
