#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <vector>

namespace Engine {

class GraphicsDevice;

/// An off-screen target a camera draws into; its pixels are read back after each render.
class RenderTexture {
public:
    /// A target of the given size in pixels (at least 1 x 1).
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    /// The target's size in pixels.
    int width() const { return targetWidth; }
    int height() const { return targetHeight; }
    /// The pixels of the last render, rows from the top (transparent before the first).
    const std::vector<Color32>& ReadPixels() const { return pixelData; }
    /// The colour at a pixel, x from the left and y from the top; transparent black outside.
    Color32 GetPixel(int x, int y) const;

    /// The backend that draws into this target (made on first use).
    GraphicsDevice* device();
    /// Takes the pixels from the backend after a render.
    void Capture();

private:
    int targetWidth;
    int targetHeight;
    std::vector<Color32> pixelData;
    std::unique_ptr<GraphicsDevice> target;
};

} // namespace Engine
