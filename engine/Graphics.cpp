/*
 * Draws the active renderers through a camera onto a graphics device. Render sorts them back to
 * front, lets each append its geometry in target pixels to a shared draw list, and submits that
 * list in one call. RenderScreen does this for the cameras that have no target texture.
 */
#include "engine/Graphics.h"

#include "engine/Camera.h"
#include "engine/GraphicsDevice.h"
#include "engine/Renderer.h"
#include "engine/SortingLayer.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct SortEntry {
    int layer;
    int order;
    float depth;
    std::uint64_t sequence;
    const Renderer* renderer;
};

// Camera rectangles count y upwards from the bottom, device ones downwards from the top. With a
// target height of 1920, a rectangle at y = 0 of height 960 gets top = 1920 - 960 = 960.
PixelRect DevicePixels(const Camera& camera) {
    const Rect pixels = camera.pixelRect();
    const int top = camera.targetHeight() - static_cast<int>(std::lround(pixels.y + pixels.height));
    return {static_cast<int>(std::lround(pixels.x)), top, static_cast<int>(std::lround(pixels.width)),
            static_cast<int>(std::lround(pixels.height))};
}

} // namespace

void Graphics::Render(const Camera& camera, GraphicsDevice& device) {
    device.SetViewport(DevicePixels(camera));
    if (camera.clearFlags() == CameraClearFlags::SolidColor) device.Clear(Color32::From(camera.backgroundColor()));

    // Static to reuse its memory between frames, like the draw list below. AppendGeometry must
    // therefore not call Render.
    static std::vector<SortEntry> entries;
    entries.clear();
    for (const Renderer* renderer : Renderer::Active()) {
        const auto place = renderer->transform();
        if (!place) continue;
        entries.push_back({SortingLayer::GetLayerValueFromID(renderer->sortingLayerID()), renderer->sortingOrder(),
                           place->position().z, renderer->enableSequence(), renderer});
    }
    // Farther objects (larger z, the camera looks along +z) draw first among equal layers and orders.
    std::sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        // std::sort does not keep the order of equal entries, so the enable sequence settles ties
        // and stops them from flickering.
        return a.sequence < b.sequence;
    });

    static DrawList list;
    list.Clear();
    const Matrix4x4 toPixels = camera.WorldToTargetPixels();
    for (const SortEntry& entry : entries) entry.renderer->AppendGeometry(list, toPixels);
    device.Draw(list);
    // Emptied right after drawing, so the static list does not keep textures alive until the next
    // frame.
    list.Clear();
}

void Graphics::RenderScreen(GraphicsDevice& device) {
    device.SetViewport({0, 0, device.width(), device.height()});
    const auto cameras = Camera::allCameras();
    bool drew = false;
    for (const auto& camera : cameras) {
        if (camera->targetTexture()) continue;
        Render(*camera, device);
        drew = true;
    }
    // With no camera for the screen, it is cleared to opaque black instead of keeping old content.
    if (!drew) device.Clear({0, 0, 0, 255});
}

} // namespace Engine
