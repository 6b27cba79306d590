/*
 * Ties canvases to rendering: placement and layout run before each render, and canvases without a
 * drawing camera share one draw list in the overlay pass.
 */
#include "engine/ui/canvas/CanvasUpdate.h"

#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LayoutRebuilder.h"

#include <memory>
#include <vector>

namespace Engine {
namespace {

void DrawOverlays(GraphicsDevice& device) {
    static DrawList list;
    list.Clear();
    for (const auto& canvas : Canvas::DrawOrder())
        if (!canvas->drawingCamera()) canvas->AppendGeometry(list, canvas->WorldToPixels());
    if (!list.batches().empty()) device.Draw(list);
    list.Clear();
}

} // namespace

void CanvasUpdate::PerformUpdate() {
    // A copy: placing a canvas never enables another, but a layout callback might.
    const std::vector<Canvas*> canvases = Canvas::Enabled();
    // Roots are placed first because layout works inside the sizes they are given here.
    for (Canvas* canvas : canvases) canvas->UpdateRootPlacement();
    UI::LayoutRebuilder::RunIfDirty();
}

void CanvasUpdate::EnsureHooked() {
    // A local static is initialised once, so later calls add no second callback.
    static const bool hooked = [] {
        Graphics::onBeforeRender().Add([] { PerformUpdate(); });
        Graphics::SetOverlayPass(DrawOverlays);
        return true;
    }();
    (void)hooked;
}

} // namespace Engine
