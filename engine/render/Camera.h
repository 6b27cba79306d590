#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/KeptPlacement.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <vector>

namespace Engine {

class GraphicsDevice;
class RenderTexture;

/// What a camera does with its viewport before drawing.
enum class CameraClearFlags { SolidColor = 2, Nothing = 4 };

/// An orthographic camera looking along +z from its object's position: it shows a view
/// 2 x orthographicSize units high and aspect times as wide, in its viewport of the screen or of
/// its off-screen target. Screen points are pixels from the bottom-left; viewport points 0..1.
class Camera : public Behaviour {
public:
    Camera() : Behaviour(false) {}
    ~Camera() override;

    /// Half the view's height in world units.
    float orthographicSize() const { return size; }
    void SetOrthographicSize(float value) { size = value; }
    /// Always true: the engine draws 2D only.
    bool orthographic() const { return true; }
    /// The view's width over its height, from the viewport's pixel size.
    float aspect() const;
    /// The colour the viewport is cleared to.
    Color backgroundColor() const { return background; }
    void SetBackgroundColor(Color value) { background = value; }
    /// Whether the viewport is cleared before drawing.
    CameraClearFlags clearFlags() const { return clear; }
    void SetClearFlags(CameraClearFlags value) { clear = value; }
    /// Cameras draw in ascending depth.
    float depth() const { return drawDepth; }
    void SetDepth(float value) { drawDepth = value; }
    /// The viewport as fractions of the target (x, y from the bottom-left).
    Rect rect() const { return viewport; }
    void SetRect(Rect value) { viewport = value; }
    /// The off-screen target, or none to draw on the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> value) { target = std::move(value); }

    /// Width of the target (screen or texture) in pixels.
    int targetWidth() const;
    /// Height of the target in pixels.
    int targetHeight() const;
    /// The viewport in target pixels, from the bottom-left.
    Rect pixelRect() const;
    /// The viewport's size in pixels.
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    /// A world point to a screen point (z: the distance along the view).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// A screen point to a world point (z: the distance in front of the camera).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// A world point to a viewport point.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// A viewport point to a world point.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// A screen point to a viewport point.
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    /// A viewport point to a screen point.
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The matrix from world space to the target's pixels counted from its top-left.
    Matrix4x4 WorldToTargetPixels() const;

    /// Draws the scene into the off-screen target now and reads its pixels back; without a target
    /// nothing happens.
    void Render();

    /// The first enabled camera tagged "MainCamera", or none.
    static std::shared_ptr<Camera> main();
    /// Every enabled camera, in ascending depth (equal depths in enabling order).
    static std::vector<std::shared_ptr<Camera>> allCameras();

    /// Reads "orthographicSize", "backgroundColor", "depth" and "clear" ("1" solid colour, "0" nothing).
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float size = 5;
    Color background{0.19f, 0.3f, 0.47f, 1};
    CameraClearFlags clear = CameraClearFlags::SolidColor;
    float drawDepth = 0;
    Rect viewport{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> target;

    /// A touch converts several points a frame while the camera rarely moves.
    mutable KeptPlacement placing;
    /// The placing of the transform now: its position and rotation, never its scale.
    const KeptPlacement& PlacingNow() const;
};

} // namespace Engine
