/*
 * Pairs a stored copy of an off-screen target's pixels with a headless device created on first
 * request. After drawing through device(), Capture() must run before GetPixel sees the result.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/GraphicsDevice.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height)
    : targetWidth(width > 0 ? width : 1), targetHeight(height > 0 ? height : 1),
      pixelData(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight), Color32{0, 0, 0, 0}) {}

// Defined here because unique_ptr needs the complete GraphicsDevice type to delete it.
RenderTexture::~RenderTexture() = default;

Color32 RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= targetWidth || y >= targetHeight) return {0, 0, 0, 0};
    return pixelData[static_cast<std::size_t>(y * targetWidth + x)];
}

GraphicsDevice* RenderTexture::device() {
    if (!target) target = CreateHeadlessDevice(targetWidth, targetHeight);
    return target.get();
}

void RenderTexture::Capture() {
    if (!target) return;
    auto pixels = target->ReadPixels();
    // A read-back of another size is dropped, so pixelData keeps matching GetPixel's bounds check.
    if (pixels.size() == pixelData.size()) pixelData = std::move(pixels);
}

} // namespace Engine
