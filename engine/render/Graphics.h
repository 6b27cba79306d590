#pragma once

#include "engine/platform/Signal.h"

#include <functional>

namespace Engine {

class Camera;
class GraphicsDevice;

/// Draws the scene: the active renderers sorted by sorting layer, order in the layer and depth,
/// through a camera into a backend.
class Graphics {
public:
    /// The work drawn over everything after the cameras (the screen-space UI).
    using OverlayPass = std::function<void(GraphicsDevice&)>;

    /// Draws what one camera sees into its viewport of the device.
    static void Render(const Camera& camera, GraphicsDevice& device);
    /// Draws every enabled camera without an off-screen target onto the device, in ascending depth,
    /// then the overlay pass; with no camera the device is cleared to black first.
    static void RenderScreen(GraphicsDevice& device);
    /// Raised before a screen or a camera's target is drawn: the UI lays itself out here, so what
    /// is drawn is never a frame behind what code set.
    static Signal<>& onBeforeRender();
    /// Installs the pass drawn over the screen after every camera; an empty one removes it.
    static void SetOverlayPass(OverlayPass pass);
};

} // namespace Engine
