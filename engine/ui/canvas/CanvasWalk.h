#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;
namespace UI {
class Graphic;
}

/// One graphic of a canvas as it is drawn and hit: its local-to-pixel matrix, the pixel rectangle
/// its masks leave (from the target's top-left) and what its canvas groups make of it.
struct CanvasItem {
    UI::Graphic* graphic = nullptr;
    Matrix4x4 toPixels;
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

/// Walks a canvas's tree in drawing order (depth first, siblings in order), skipping inactive
/// objects, disabled graphics and nested canvases that draw themselves.
class CanvasWalk {
public:
    /// Appends the canvas's graphics in drawing order; the clip starts as the canvas's target.
    static void Collect(const Canvas& canvas, const Matrix4x4& worldToPixels, std::vector<CanvasItem>& items);
};

} // namespace Engine
