#pragma once

#include "engine/ui/events/EventData.h"

#include <vector>

namespace Engine::UI {

/// Finds the UI graphics under a screen point, topmost first: canvases in reverse drawing order,
/// and in each the graphics in reverse drawing order. A graphic counts when it is a raycast target,
/// no canvas group above it stops raycasts, its masks leave the point visible and its own test
/// (by default its rectangle) contains the point.
class Raycaster {
public:
    /// Every hit at a screen point (pixels from the bottom-left), topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    /// The topmost hit, or an invalid result.
    static RaycastResult RaycastTop(Vector2 screenPosition);
};

} // namespace Engine::UI
