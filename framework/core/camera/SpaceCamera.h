#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/spaces/SpacePhysicalItem.h"

#include <cstdint>
#include <memory>

namespace Korvane::Spaces {

/// The space item whose body carries the space's orthographic engine camera: it owns the view
/// size, the view edges and the zoom and move events, and may follow a target item.
class SpaceCamera : public SpacePhysicalItem {
public:
    /// The order of the camera's follow routine on the space's core.
    static constexpr std::int32_t UPDATE_ORDER = -1000;

    /// Snaps values to fractions of a period that grows with the view size.
    class Discretor {
    public:
        /// The camera whose view size scales the period.
        std::weak_ptr<SpaceCamera> camera;
        /// The period per unit of vertical view size.
        float period = 0.05f;

        /// The smallest integer not below the view size times the period.
        float scaledPeriod() const;
        /// P / round(P / source) with P the scaled period, halves rounding to even.
        float GetValue(float source) const;
    };

    /// The item to follow, or none.
    std::weak_ptr<SpacePhysicalItem> target;
    /// Subtracted from the target's position.
    Engine::Vector2 offset;
    /// Look-ahead, turned by the target's direction and subtracted as well.
    Engine::Vector2 forward;
    /// Dead-zone radius of following, world units.
    float backlash = 0.2f;
    /// Following speed factor; 0 or less snaps to the target.
    float smooth = 3;
    /// Raised with the new view size.
    Event<float> onZoom;
    /// Raised with the new position.
    Event<Engine::Vector2> onMove;
    /// The body's engine camera; none before the body is emitted.
    std::shared_ptr<Engine::Camera> camera;

    /// Its body is the template "SpaceCamera".
    SpaceCamera();

    using SpacePhysicalItem::position;
    /// A position within the engine's tolerance of the current one changes nothing; otherwise the
    /// item moves, the engine camera follows and onMove is raised.
    void position(Engine::Vector2 value) override;
    /// The engine camera's orthographic size; 1 without an engine camera.
    float viewSizeVertical() const;
    /// Sets the orthographic size and raises onZoom when it differs; nothing without an engine camera.
    void viewSizeVertical(float value);
    /// The vertical view size times the camera's aspect; 1 without an engine camera.
    float viewSizeHorizontal() const;
    /// Sets the vertical view size to the value over the aspect.
    void viewSizeHorizontal(float value);
    /// (horizontal, vertical) half-extents.
    Engine::Vector2 viewSize() const { return {viewSizeHorizontal(), viewSizeVertical()}; }
    /// The view's edges; each setter moves the camera so that edge lies at the value.
    float Bottom() const { return position().y - viewSizeVertical(); }
    void Bottom(float value) { position({position().x, value + viewSizeVertical()}); }
    float Top() const { return position().y + viewSizeVertical(); }
    void Top(float value) { position({position().x, value - viewSizeVertical()}); }
    float Left() const { return position().x - viewSizeHorizontal(); }
    void Left(float value) { position({value + viewSizeHorizontal(), position().y}); }
    float Right() const { return position().x + viewSizeHorizontal(); }
    void Right(float value) { position({value - viewSizeHorizontal(), position().y}); }

    /// Sets the view size without limits; false when the item is disabled, there is no engine
    /// camera or the size is already the value.
    bool Zoom(float zoom);
    /// The offset from the target.
    virtual Engine::Vector2 GetOffset() const { return offset; }
    /// A new discretor bound to this camera.
    Discretor GetDiscretor();
    /// Renders the camera once into a picture of the given size (24-bit colour); none without an
    /// engine camera or for an empty size.
    std::shared_ptr<Engine::Texture> TakePicture(int width, int height);

    /// The base emit, then the body's engine camera is kept.
    std::shared_ptr<SpaceObject> EmitBody() override;
    /// The base, then the follow routine starts on the space's core.
    void OnAddToSpace(const std::shared_ptr<Space>& target) override;
    /// The base, then the UI canvases are handed this camera.
    void OnEnable() override;
    /// The base, then the camera is taken back from the UI canvases.
    void OnDisable() override;

private:
    Enumerator FollowLogic();
    void FollowStep(const SpacePhysicalItem& followed);
};

} // namespace Korvane::Spaces
