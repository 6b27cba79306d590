#pragma once

namespace Engine::UI {

/// Where content sits in a rectangle: text in a label, children in a layout group.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

} // namespace Engine::UI
