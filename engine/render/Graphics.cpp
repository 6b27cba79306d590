/*
 * Draws the scene by turning the active renderers into one sorted triangle list per camera and
 * handing it to the device. A screen pass raises the layout signal, draws the cameras that have no
 * off-screen target, then runs the overlay on top. The entry list and the draw list are static and
 * reused between calls, so Render must not be entered again while it is running.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

struct SortEntry {
    int layer;
    int order;
    float depth;
    std::uint64_t sequence;
    const Renderer* renderer;
};

PixelRect DevicePixels(const Camera& camera) {
    const Rect pixels = camera.pixelRect();
    // Flips the bottom-up viewport to top-down pixels: on a target 600 high, a viewport at y 0
    // with height 300 gets top 300, the lower half.
    const int top = camera.targetHeight() - static_cast<int>(std::lround(pixels.y + pixels.height));
    return {static_cast<int>(std::lround(pixels.x)), top, static_cast<int>(std::lround(pixels.width)),
            static_cast<int>(std::lround(pixels.height))};
}

/// The camera's view in world space, or none when the camera is turned (then nothing is culled).
std::optional<Rect> ViewRect(const Camera& camera) {
    const auto place = camera.transform();
    // A turned view is no longer an upright rectangle in world space, so testing bounds against
    // two corners would drop visible objects.
    if (!place || !(place->rotation() == Quaternion::identity())) return std::nullopt;
    const Vector3 low = camera.ViewportToWorldPoint({0, 0, 0});
    const Vector3 high = camera.ViewportToWorldPoint({1, 1, 0});
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlaps(const Rect& view, const std::optional<Rect>& bounds) {
    // A renderer without bounds counts as visible; bounds that merely touch the view's edge do
    // too.
    if (!bounds) return true;
    return bounds->xMax() >= view.xMin() && bounds->xMin() <= view.xMax() && bounds->yMax() >= view.yMin() &&
           bounds->yMin() <= view.yMax();
}

} // namespace

void Graphics::Render(const Camera& camera, GraphicsDevice& device) {
    device.SetViewport(DevicePixels(camera));
    if (camera.clearFlags() == CameraClearFlags::SolidColor) device.Clear(Color32::From(camera.backgroundColor()));

    static std::vector<SortEntry> entries;
    entries.clear();
    const std::optional<Rect> view = ViewRect(camera);
    for (const Renderer* renderer : Renderer::Active()) {
        const auto place = renderer->transform();
        if (!place || !renderer->DrawnBy(camera)) continue;
        if (view && !Overlaps(*view, renderer->WorldBounds())) continue;
        entries.push_back({SortingLayer::GetLayerValueFromID(renderer->sortingLayerID()), renderer->sortingOrder(),
                           place->position().z, renderer->enableSequence(), renderer});
    }
    // Farther objects (larger z, the camera looks along +z) draw first among equal layers and orders.
    std::sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        // The enabling sequence breaks full ties, since std::sort alone gives equal entries no
        // fixed order and they could swap between frames.
        return a.sequence < b.sequence;
    });

    static DrawList list;
    list.Clear();
    const Matrix4x4 toPixels = camera.WorldToTargetPixels();
    for (const SortEntry& entry : entries) entry.renderer->AppendGeometry(list, toPixels);
    device.Draw(list);
    // Batches share ownership of their textures, so clearing now keeps the static list from
    // holding them until the next draw.
    list.Clear();
}

namespace {

Graphics::OverlayPass& StoredOverlay() {
    static Graphics::OverlayPass pass;
    return pass;
}

} // namespace

Signal<>& Graphics::onBeforeRender() {
    static Signal<> signal;
    return signal;
}

void Graphics::SetOverlayPass(OverlayPass pass) { StoredOverlay() = std::move(pass); }

void Graphics::RenderScreen(GraphicsDevice& device) {
    onBeforeRender().Raise();
    device.SetViewport({0, 0, device.width(), device.height()});
    const auto cameras = Camera::allCameras();
    bool drew = false;
    for (const auto& camera : cameras) {
        if (camera->targetTexture()) continue;
        Render(*camera, device);
        drew = true;
    }
    // The viewport still spans the whole device here, because no camera has narrowed it.
    if (!drew) device.Clear({0, 0, 0, 255});
    if (const OverlayPass& overlay = StoredOverlay()) {
        // The last camera may have left a smaller viewport, which would clip the overlay.
        device.SetViewport({0, 0, device.width(), device.height()});
        overlay(device);
    }
}

} // namespace Engine
