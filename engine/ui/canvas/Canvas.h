#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Camera;
class RectTransform;

/// How a root canvas is placed.
enum class RenderMode {
    /// Over the whole screen, after every camera; canvas units are screen pixels over the scale factor.
    ScreenSpaceOverlay = 0,
    /// In front of its camera at the plane distance, filling the camera's view; drawn by that camera
    /// among its renderers. Without a camera it is drawn as an overlay.
    ScreenSpaceCamera = 1
};

/// The root of a tree of UI elements: its rectangle transform spans the space that the elements
/// below it are laid out in, and it draws their graphics in sibling order (depth first). A canvas
/// inside another one is part of it unless it overrides the sorting; then it is drawn on its own by
/// its sorting layer and order.
class Canvas : public Renderer {
public:
    ~Canvas() override;

    /// How the canvas is placed.
    RenderMode renderMode() const { return mode; }
    void SetRenderMode(RenderMode value) { mode = value; }
    /// The camera the canvas is drawn for in camera mode.
    std::shared_ptr<Camera> worldCamera() const { return camera.lock(); }
    void SetWorldCamera(const std::shared_ptr<Camera>& value) { camera = value; }
    /// How far in front of its camera the canvas is drawn, in world units.
    float planeDistance() const { return distance; }
    void SetPlaneDistance(float value) { distance = value; }

    /// The screen size the layout is made for; zero uses the scale factor as set.
    Vector2 referenceResolution() const { return reference; }
    void SetReferenceResolution(Vector2 value) { reference = value; }
    /// With a reference resolution: 0 scales by the width, 1 by the height, between them a blend.
    float matchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value) { match = value < 0 ? 0 : (value > 1 ? 1 : value); }
    /// Target pixels per canvas unit (the root canvas's for nested ones).
    float scaleFactor() const;
    /// Sets the scale factor used without a reference resolution (at least a small positive value).
    void SetScaleFactor(float value) { manualScale = value > 0.0001f ? value : 0.0001f; }
    /// Whether a nested canvas is drawn on its own by its sorting layer and order.
    bool overrideSorting() const { return overrideSortingValue; }
    void SetOverrideSorting(bool value) { overrideSortingValue = value; }

    /// True when no canvas lies above this one.
    bool isRootCanvas() const;
    /// The topmost canvas at or above this one.
    std::shared_ptr<Canvas> rootCanvas() const;
    /// True when the canvas is drawn on its own (a root canvas, or a nested one overriding sorting).
    bool drawsItself() const { return isRootCanvas() || overrideSortingValue; }
    /// The camera that draws the canvas, or none when it is drawn over the screen.
    std::shared_ptr<Camera> drawingCamera() const;
    /// The matrix from world space into the drawing target's pixels (from its top-left).
    Matrix4x4 WorldToPixels() const;
    /// The pixel rectangle of the target the canvas draws into (the camera's viewport or the screen).
    Rect TargetPixels() const;
    /// Places, sizes and scales a root canvas for its screen or camera (the UI's update runs it
    /// before drawing); nested canvases are left alone.
    void UpdateRootPlacement();

    void AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const override;
    bool DrawnBy(const Camera& camera) const override;
    /// Reads "renderMode" (0 overlay, 1 camera), "planeDistance", "referenceResolution",
    /// "matchWidthOrHeight", "scaleFactor", "overrideSorting" and the renderer's keys.
    void SetFields(const FieldValues& fields) override;

    /// Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();
    /// The canvases drawn on their own, in the order they appear on screen from the bottom: camera
    /// canvases by camera depth, sorting layer and order, then overlays by sorting layer and order.
    static std::vector<std::shared_ptr<Canvas>> DrawOrder();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    std::weak_ptr<Camera> camera;
    float distance = 100;
    Vector2 reference;
    float match = 0;
    float manualScale = 1;
    bool overrideSortingValue = false;
};

} // namespace Engine
