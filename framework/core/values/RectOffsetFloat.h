#pragma once

#include "engine/math/Vector.h"

#include <string>

namespace Korvane::Utilities {

/// Float insets of a rectangle's four edges (the application's safe-area offset).
class RectOffsetFloat {
public:
    /// No insets.
    RectOffsetFloat() = default;
    /// The four insets.
    RectOffsetFloat(float left, float right, float top, float bottom)
        : m_Left(left), m_Right(right), m_Top(top), m_Bottom(bottom) {}

    /// The left inset.
    float Left() const { return m_Left; }
    /// Sets the left inset.
    void Left(float value) { m_Left = value; }
    /// The right inset.
    float Right() const { return m_Right; }
    /// Sets the right inset.
    void Right(float value) { m_Right = value; }
    /// The top inset.
    float Top() const { return m_Top; }
    /// Sets the top inset.
    void Top(float value) { m_Top = value; }
    /// The bottom inset.
    float Bottom() const { return m_Bottom; }
    /// Sets the bottom inset.
    void Bottom(float value) { m_Bottom = value; }
    /// Left + Right.
    float Horizontal() const { return m_Left + m_Right; }
    /// Top + Bottom.
    float Vertical() const { return m_Top + m_Bottom; }

    /// The rectangle shrunk by the insets.
    Engine::Rect Add(const Engine::Rect& rect) const;
    /// The insets of the inner rectangle within the outer one.
    static RectOffsetFloat Delta(const Engine::Rect& outer, const Engine::Rect& inner);
    /// "(Left:l, Right:r, Top:t, Bottom:b)".
    std::string ToString() const;
    /// Equal insets.
    bool operator==(const RectOffsetFloat&) const = default;

private:
    float m_Left = 0;
    float m_Right = 0;
    float m_Top = 0;
    float m_Bottom = 0;
};

} // namespace Korvane::Utilities
