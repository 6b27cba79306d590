#pragma once

namespace Engine {

class Camera;
class GraphicsDevice;

/// Draws the scene: the active renderers sorted by sorting layer, order in the layer and depth,
/// through a camera into a backend.
class Graphics {
public:
    /// Draws what one camera sees into its viewport of the device.
    static void Render(const Camera& camera, GraphicsDevice& device);
    /// Draws every enabled camera without an off-screen target onto the device, in ascending depth;
    /// with no camera the device is cleared to black.
    static void RenderScreen(GraphicsDevice& device);
};

} // namespace Engine
