/*
 * Converts points between world, viewport and screen space for an orthographic view, and keeps the
 * list of enabled cameras that drawing starts from. The conversions meet in camera-local space:
 * the kept placement of the transform supplies the matrices, and the half sizes follow from the
 * orthographic size and the aspect of the pixel rectangle. Enabling and disabling maintain the
 * shared list, whose order settles which tagged camera is the main one and how equal depths are
 * drawn.
 */
#include "engine/render/Camera.h"

#include "engine/display/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

// The list holds raw pointers, so a camera must leave it before its memory goes; erasing one that
// is already out does nothing.
Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() {
    // A camera listed twice would be drawn twice by the screen pass, so a repeated enable changes
    // nothing.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

int Camera::targetWidth() const { return target ? target->width() : Screen::width(); }
int Camera::targetHeight() const { return target ? target->height() : Screen::height(); }

Rect Camera::pixelRect() const {
    const auto width = static_cast<float>(targetWidth());
    const auto height = static_cast<float>(targetHeight());
    return {viewport.x * width, viewport.y * height, viewport.width * width, viewport.height * height};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

const KeptPlacement& Camera::PlacingNow() const {
    static const KeptPlacement none;
    const auto place = transform();
    if (!place) return none;
    // Scale is fixed at one, so scaling the object does not zoom the view.
    return placing.Of(
        *place, [](const Transform& own) { return Matrix4x4::TRS(own.position(), own.rotation(), Vector3::one()); });
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = PlacingNow().toLocal.MultiplyPoint(world);
    const float halfHeight = size;
    const float halfWidth = size * aspect();
    // With size 5 and aspect 2 the view is 20 by 10 units, so local (5, -2.5, 3) gives (0.75,
    // 0.25, 3).
    return {local.x / (2 * halfWidth) + 0.5f, local.y / (2 * halfHeight) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const float halfHeight = size;
    const float halfWidth = size * aspect();
    const Vector3 local{(point.x - 0.5f) * 2 * halfWidth, (point.y - 0.5f) * 2 * halfHeight, point.z};
    return PlacingNow().toWorld.MultiplyPoint(local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    return {pixels.width != 0 ? (screen.x - pixels.x) / pixels.width : 0,
            pixels.height != 0 ? (screen.y - pixels.y) / pixels.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Matrix4x4 Camera::WorldToTargetPixels() const {
    const Rect pixels = pixelRect();
    const float halfHeight = size;
    const float halfWidth = size * aspect();
    Matrix4x4 toPixels;
    // The y scale is negative because local y grows upwards while target rows count downwards. For
    // a full 800 by 600 viewport and size 5 both scales are 60 in magnitude and the offsets are
    // 400 and 300, so local (0, 5) lands at (400, 0), the middle of the top edge.
    toPixels.m = {pixels.width / (2 * halfWidth),
                  0,
                  0,
                  pixels.x + pixels.width / 2,
                  0,
                  -pixels.height / (2 * halfHeight),
                  0,
                  static_cast<float>(targetHeight()) - (pixels.y + pixels.height / 2),
                  0,
                  0,
                  1,
                  0,
                  0,
                  0,
                  0,
                  1};
    return toPixels * PlacingNow().toLocal;
}

void Camera::Render() {
    if (!target) return;
    GraphicsDevice* device = target->device();
    if (!device) return;
    // Raised before drawing, since listeners may still change what is drawn; the capture comes
    // last so that it reads the finished picture.
    Graphics::onBeforeRender().Raise();
    Graphics::Render(*this, *device);
    target->Capture();
}

std::shared_ptr<Camera> Camera::main() {
    for (Camera* camera : Enabled())
        if (camera->CompareTag("MainCamera")) return std::static_pointer_cast<Camera>(camera->shared_from_this());
    return nullptr;
}

std::vector<std::shared_ptr<Camera>> Camera::allCameras() {
    std::vector<std::shared_ptr<Camera>> cameras;
    for (Camera* camera : Enabled()) cameras.push_back(std::static_pointer_cast<Camera>(camera->shared_from_this()));
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto& a, const auto& b) { return a->depth() < b->depth(); });
    return cameras;
}

void Camera::SetFields(const FieldValues& fields) {
    size = fields.Float("orthographicSize", size);
    background = fields.ColorValue("backgroundColor", background);
    drawDepth = fields.Float("depth", drawDepth);
    // Text other than "1" selects Nothing, while a missing field keeps the current flag.
    if (const std::string* clearText = fields.Find("clear"))
        clear = *clearText == "1" ? CameraClearFlags::SolidColor : CameraClearFlags::Nothing;
}

} // namespace Engine
