/*
 * Walks the drawn items of every canvas backwards, so the hits come out front to back. The screen
 * point is flipped into each canvas's own pixel space and tested against the item's clip there,
 * then mapped back into the graphic's local space for the graphic's own test. RaycastTop takes the
 * head of that same list, so it does the full walk too.
 */
#include "engine/ui/events/Raycaster.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/events/RectTransformUtility.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine::UI {
namespace {

bool Contains(const Rect& clip, Vector2 point) {
    return point.x >= clip.xMin() && point.x <= clip.xMax() && point.y >= clip.yMin() && point.y <= clip.yMax();
}

} // namespace

std::vector<RaycastResult> Raycaster::RaycastAll(Vector2 screenPosition) {
    std::vector<RaycastResult> results;
    auto canvases = Canvas::DrawOrder();
    std::reverse(canvases.begin(), canvases.end());
    std::vector<CanvasItem> items;
    for (const auto& canvas : canvases) {
        const auto view = canvas->drawingCamera();
        const float targetHeight = static_cast<float>(view ? view->targetHeight() : Screen::height());
        // Canvases can draw to targets of different heights, so the flip is done for each one: on
        // a 600-pixel target, y 100 from the bottom becomes 500 from the top.
        const Vector2 pixel{screenPosition.x, targetHeight - screenPosition.y};
        items.clear();
        CanvasWalk::Collect(*canvas, canvas->WorldToPixels(), items);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Graphic* graphic = item->graphic;
            if (!graphic->raycastTarget() || !item->blocksRaycasts) continue;
            if (item->clip && !Contains(*item->clip, pixel)) continue;
            const auto local = RectTransformUtility::PixelToLocal(item->toPixels, pixel);
            if (!local || !graphic->Raycast(*local)) continue;
            // The size before the push numbers the hits 0, 1, 2 from the top, across all canvases.
            results.push_back({graphic->gameObject(), graphic, static_cast<int>(results.size()), screenPosition});
        }
    }
    return results;
}

RaycastResult Raycaster::RaycastTop(Vector2 screenPosition) {
    auto all = RaycastAll(screenPosition);
    return all.empty() ? RaycastResult{} : all.front();
}

} // namespace Engine::UI
