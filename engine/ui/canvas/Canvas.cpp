/*
 * Places root canvases over the screen or in front of a camera and turns their graphics into draw
 * geometry. Mode, camera and scale are read from the topmost canvas, so nested canvases share its
 * target. A static list of enabled canvases, filled on enable and emptied on disable or
 * destruction, supplies both the update and DrawOrder. UpdateRootPlacement has to run before
 * geometry is appended, because graphics take their world transforms from the root it places.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::vector<Canvas*>& EnabledList() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledList(); }

// The list holds raw pointers, so a canvas that dies while still listed must remove itself;
// erasing an absent one does nothing.
Canvas::~Canvas() { std::erase(EnabledList(), this); }

void Canvas::OnEnable() {
    Renderer::OnEnable();
    // A second entry would place the canvas twice and draw it twice.
    if (std::find(EnabledList().begin(), EnabledList().end(), this) == EnabledList().end())
        EnabledList().push_back(this);
    CanvasUpdate::EnsureHooked();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(EnabledList(), this);
}

// The search starts at the parent's object, since starting at its own would find this canvas.
// Without a transform or parent it counts as a root.
bool Canvas::isRootCanvas() const {
    const auto place = transform();
    const auto parent = place ? place->parent() : nullptr;
    const auto parentObject = parent ? parent->gameObject() : nullptr;
    return !parentObject || !parentObject->GetComponentInParent<Canvas>(true);
}

// Climbs to the top and overwrites the result at each canvas found, so the last one wins. It
// starts from this canvas and is therefore never null.
std::shared_ptr<Canvas> Canvas::rootCanvas() const {
    auto root = std::static_pointer_cast<Canvas>(std::const_pointer_cast<Component>(shared_from_this()));
    for (auto place = transform(); place; place = place->parent())
        if (const auto object = place->gameObject())
            if (const auto found = object->GetComponent<Canvas>()) root = found;
    return root;
}

std::shared_ptr<Camera> Canvas::drawingCamera() const {
    const auto root = rootCanvas();
    // A nested canvas's own mode and camera are ignored. A null result means overlay, which also
    // covers a camera that is gone or disabled.
    if (root->mode != RenderMode::ScreenSpaceCamera) return nullptr;
    auto view = root->worldCamera();
    if (!view || !view->isActiveAndEnabled()) return nullptr;
    return view;
}

Rect Canvas::TargetPixels() const {
    if (const auto view = drawingCamera()) return view->pixelRect();
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
    const auto root = rootCanvas();
    if (root.get() != this) return root->scaleFactor();
    if (reference.x <= 0 || reference.y <= 0) return manualScale;
    const Rect target = TargetPixels();
    // Keeps zero and negative sizes out of the logarithms below.
    if (target.width <= 0 || target.height <= 0) return manualScale;
    const float byWidth = std::log2(target.width / reference.x);
    const float byHeight = std::log2(target.height / reference.y);
    // Blending logarithms lets opposite ratios cancel. A 1600x300 target with an 800x600 reference
    // gives 1 and -1; a match of 0.5 yields 0, so the scale is 1, where a plain average of 2 and
    // 0.5 would give 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Matrix4x4 Canvas::WorldToPixels() const {
    if (const auto view = drawingCamera()) return view->WorldToTargetPixels();
    // Overlay world space is screen pixels from the bottom-left; targets count from the top-left.
    Matrix4x4 flip;
    // Gives y' = height - y: on a 1080 pixel screen, world y 1080 lands on row 0 and y 0 on 1080.
    flip.m[5] = -1;
    flip.m[7] = static_cast<float>(Screen::height());
    return flip;
}

void Canvas::UpdateRootPlacement() {
    if (!isRootCanvas()) return;
    const auto rect = std::dynamic_pointer_cast<RectTransform>(transform());
    if (!rect) return;
    const float scale = scaleFactor();
    const Rect target = TargetPixels();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // The size is in canvas units: a 1920x1080 target at scale 2 is laid out as 960x540.
    rect->SetSizeDelta({target.width / scale, target.height / scale});
    const auto parent = rect->parent();
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // Dividing by the parent's scale cancels it, so the canvas keeps the wanted world scale. A
    // zero parent scale leaves the value as it is instead of dividing by zero.
    const auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
    if (const auto view = drawingCamera()) {
        const auto place = view->transform();
        // The orthographic size is half the view's height. With size 5 and 1000 pixels, one pixel
        // is 0.01 world units, and at scale 2 a canvas unit is 0.02.
        const float worldPerPixel = target.height > 0 ? 2 * view->orthographicSize() / target.height : 1;
        const float worldScale = worldPerPixel * scale;
        rect->SetRotation(place->rotation());
        rect->SetPosition(place->position() + place->rotation() * Vector3{0, 0, distance});
        rect->SetLocalScale(
            {divide(worldScale, parentScale.x), divide(worldScale, parentScale.y), divide(1, parentScale.z)});
        return;
    }
    rect->SetRotation(Quaternion::identity());
    rect->SetPosition({target.x + target.width / 2, target.y + target.height / 2, 0});
    rect->SetLocalScale({divide(scale, parentScale.x), divide(scale, parentScale.y), divide(1, parentScale.z)});
}

void Canvas::AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const {
    // A nested canvas without its own sorting is collected by the canvas around it and would
    // otherwise be drawn twice.
    if (!drawsItself()) return;
    // The buffer is shared by all calls to save allocations. Collect appends, hence the clear, and
    // AppendTo must not lead back here while the list is being iterated.
    static std::vector<CanvasItem> items;
    items.clear();
    CanvasWalk::Collect(*this, worldToPixels, items);
    for (const CanvasItem& item : items) item.graphic->AppendTo(list, item.toPixels, item.alpha, item.clip);
}

bool Canvas::DrawnBy(const Camera& view) const {
    if (!drawsItself()) return false;
    const auto drawing = drawingCamera();
    // For an overlay the drawing camera is null, which matches no view, so cameras skip it.
    return drawing.get() == &view;
}

std::vector<std::shared_ptr<Canvas>> Canvas::DrawOrder() {
    struct Entry {
        float cameraDepth;
        bool overlay;
        int layer;
        int order;
        std::uint64_t sequence;
        std::shared_ptr<Canvas> canvas;
    };
    std::vector<Entry> entries;
    for (Canvas* canvas : EnabledList()) {
        if (!canvas->drawsItself() || !canvas->IsAlive()) continue;
        const auto view = canvas->drawingCamera();
        // Overlays get depth 0, so among themselves they fall through to layer and order.
        entries.push_back({view ? view->depth() : 0, !view, SortingLayer::GetLayerValueFromID(canvas->sortingLayerID()),
                           canvas->sortingOrder(), canvas->enableSequence(),
                           std::static_pointer_cast<Canvas>(canvas->shared_from_this())});
    }
    // Camera canvases come before overlays whatever their layers; the enable sequence settles full
    // ties.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    std::vector<std::shared_ptr<Canvas>> ordered;
    for (Entry& entry : entries) ordered.push_back(std::move(entry.canvas));
    return ordered;
}

void Canvas::SetFields(const FieldValues& fields) {
    Renderer::SetFields(fields);
    // Only 1 selects camera mode; other numbers mean overlay.
    mode = fields.Int("renderMode", static_cast<int>(mode)) == 1 ? RenderMode::ScreenSpaceCamera
                                                                 : RenderMode::ScreenSpaceOverlay;
    distance = fields.Float("planeDistance", distance);
    reference = fields.Vector2Value("referenceResolution", reference);
    // The setters clamp what is read: a match of 3 becomes 1, a scale of 0 becomes 0.0001.
    SetMatchWidthOrHeight(fields.Float("matchWidthOrHeight", match));
    SetScaleFactor(fields.Float("scaleFactor", manualScale));
    overrideSortingValue = fields.Bool("overrideSorting", overrideSortingValue);
}

} // namespace Engine
