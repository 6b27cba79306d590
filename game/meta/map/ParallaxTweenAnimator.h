#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/core/values/EasingFunctions.h"
#include "game/meta/map/LevelMapLocationBody.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Spaces {
class SpaceCamera;
} // namespace Korvane::Spaces

namespace KMatchThree::Seasons {

/// A decoration of a location picture that moves, turns, scales or tints between a bottom and a top
/// pose as its place on the screen goes from the bottom to the top of the view.
class ParallaxTweenAnimator : public Engine::Behaviour, public ILevelMapLocationComponent {
public:
    ParallaxTweenAnimator() : Engine::Behaviour(false) {}

    std::weak_ptr<Korvane::Spaces::SpaceCamera> spaceCamera;
    /// The object whose screen height drives the pose; none: this one.
    std::weak_ptr<Engine::Transform> pivot;
    float top = 1;
    float bottom = 0;
    bool clamped = true;
    Korvane::Utilities::EasingFunctions::Easing easing = Korvane::Utilities::EasingFunctions::Easing::Linear;
    bool position = false;
    Engine::Vector3 bottomPosition;
    Engine::Vector3 topPosition;
    bool rotation = false;
    float bottomRotation = 0;
    float topRotation = 0;
    bool scale = false;
    Engine::Vector3 bottomScale{1, 1, 1};
    Engine::Vector3 topScale{1, 1, 1};
    bool color = false;
    Engine::Color bottomColor = Engine::Color::white();
    Engine::Color topColor = Engine::Color::white();

    /// Takes the space camera of the context and follows its moves.
    void Initialize(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) override;
    /// Poses the decoration for the camera's current place.
    void OnCameraMove();
    /// Swaps the bottom and top position, rotation and scale.
    void Inverse();
    /// Poses the transform at the top values.
    void ApplyTop();
    /// Poses the transform at the bottom values.
    void ApplyBottom();
    /// Keeps the transform's pose as the top values.
    void SetTopFromCurrent();
    /// Keeps the transform's pose as the bottom values.
    void SetBottomFromCurrent();
    /// The eased, possibly clamped place between bottom and top for a viewport height.
    float Progress(float viewportY) const;

    /// Reads "top", "bottom", "clamped", "easing", "pivot" (a path below this object) and the channels:
    /// "position", "bottomPosition", "topPosition", "rotation", "bottomRotation", "topRotation",
    /// "scale", "bottomScale", "topScale", "color", "bottomColor", "topColor".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Pose(float t);

    std::uint64_t moveToken = 0;
    bool subscribed = false;
    std::string pivotPath;
};

} // namespace KMatchThree::Seasons
