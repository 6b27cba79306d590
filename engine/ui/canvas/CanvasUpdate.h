#pragma once

namespace Engine {

/// The UI's work before drawing: root canvases follow their screen or camera, then one layout pass
/// runs when anything asked for it. Graphics rebuild their own geometry when they are drawn.
class CanvasUpdate {
public:
    /// Places the root canvases and lays out what is dirty; drawing and raycasts run it first.
    static void PerformUpdate();
    /// Hooks the update before every render and the screen-space canvases into the overlay pass
    /// (once; the first enabled canvas does it).
    static void EnsureHooked();
};

} // namespace Engine
