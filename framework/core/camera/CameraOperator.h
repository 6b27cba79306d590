#pragma once

#include "engine/math/Vector.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/input/TouchControl.h"
#include "framework/core/jobs/JobInterfaces.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/spaces/SpacePhysicalItem.h"
#include "framework/core/values/EasingFunctions.h"

#include <cstdint>
#include <memory>

namespace Korvane::Spaces {

class CameraOperator;

/// The bounds a game gives a space whose view must stay inside an area. View sizes passed in are
/// full extents.
class CameraOperatorLimiter {
public:
    virtual ~CameraOperatorLimiter() = default;

    /// The operator that uses this limiter.
    std::weak_ptr<CameraOperator> cameraOperator;
    /// The operator's space camera while the operator lives, else none.
    std::shared_ptr<SpaceCamera> camera() const;

    /// Called when the operator joins its space.
    virtual void Initialize(const std::shared_ptr<Space>& space);
    /// False with cropped = position when allowed; true with the nearest allowed position otherwise.
    virtual bool CropPosition(Engine::Vector2 position, Engine::Vector2& cropped, Engine::Vector2 viewSize,
                              float allowedOffset) = 0;
    /// How far the view lies outside its preferred area; (0, 0) means no push-back.
    virtual Engine::Vector2 GetOffset(Engine::Vector2 position, Engine::Vector2 viewSize) = 0;
    /// The nearest allowed view size.
    virtual float CropZoom(float zoom) = 0;
    /// The view size to ease towards from the given one.
    virtual float GetZoomTarget(float zoom) = 0;
    /// Prepares the caught camera.
    virtual void SetupCamera(const std::shared_ptr<SpaceCamera>& camera) = 0;
};

/// The invisible space item that turns fingers into camera motion: one finger pans with inertia,
/// two fingers pan, pinch-zoom and rotate, and a short tap clicks the space's clickables. Its own
/// position and velocity are the camera's logical state.
class CameraOperator : public SpacePhysicalItem, public Jobs::ISelfUpdate, public Controls::ITouchControlProvider {
public:
    /// The order of the control routine: before the camera's own routine.
    static constexpr std::int32_t CONTROL_ORDER = -1001;

    /// Created when the space camera is caught.
    std::shared_ptr<Controls::TouchControl> controls;
    /// The caught space camera.
    std::shared_ptr<SpaceCamera> camera;
    bool allowToRotate = true;
    bool allowToZoom = true;
    bool allowToMove = true;
    bool allowToControl = true;
    /// The camera is cropped and synchronised at the end of this frame.
    bool crop = false;
    /// A finger gesture is in progress.
    bool drag = false;
    /// Orthographic size when the current two-finger gesture began.
    float beginCameraSize = 1;
    /// Pixel distance between the two fingers when the gesture began.
    float beginZoom = 1;

    /// The bounds provider, or none.
    const std::shared_ptr<CameraOperatorLimiter>& limiter() const { return limiterValue; }
    /// Stores the limiter and makes this operator its user.
    void limiter(std::shared_ptr<CameraOperatorLimiter> value);

    /// Crops the position and moves the camera there (when moving is allowed); clears crop.
    void Crop();
    /// Zooms the camera to the limiter's nearest allowed size.
    bool Zoom(float zoom);
    /// Twice the camera's half-extents.
    Engine::Vector2 GetViewSize() const;
    /// Keeps the position inside the limiter's area; a bound stops the velocity along its axis.
    void CropPosition();
    /// Glides to a position and view size (-1 keeps the size) along an easing curve.
    Enumerator ShowPositionLogic(Engine::Vector2 targetPosition, float zoom, float duration,
                                 Utilities::EasingFunctions::Easing easing);

    /// One frame of the live stories.
    void Control(const Controls::TouchStories& stories) override;
    /// The last story has gone: the rotation eases back to 0.
    void OnReleaseControl() override;
    /// Always true.
    bool IsAliveControls() override { return true; }
    /// Enabled and allowed to control.
    bool IsControl() override { return enabled() && allowToControl; }
    /// Wheel or zoom keys.
    void ScrollControl(float amount) override;

    /// The frame's inertia, push-back, zoom easing and crop.
    void UpdateFrame(Jobs::Updater& updater) override;

    /// The base, then the limiter's set-up, then waits for the context's first space camera.
    void OnAddToSpace(const std::shared_ptr<Space>& target) override;

private:
    bool CatchCamera(const std::shared_ptr<SpaceCamera>& caught);
    void BindEngineCamera();
    void ControlOne(Controls::TouchStory& story);
    void ControlTwo(Controls::TouchStory& first, Controls::TouchStory& second);
    void TwoFingerStep(Controls::TouchStory& first, Controls::TouchStory& second);
    Enumerator NormalizeCamera();
    float SpaceDelta() const;

    std::shared_ptr<CameraOperatorLimiter> limiterValue;
};

} // namespace Korvane::Spaces
