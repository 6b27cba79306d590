#pragma once

#include "engine/math/Vector.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/spaces/SpaceObject.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree::Seasons {

/// A part of a location picture that comes alive with the live context its location (or a level's
/// background) lives in, such as a parallax decoration that follows the camera.
class ILevelMapLocationComponent {
public:
    virtual ~ILevelMapLocationComponent() = default;
    /// Hands the component the live context of its location.
    virtual void Initialize(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) = 0;
};

/// Initialises every location component below an object, inactive ones included.
void InitializeLocationComponents(const Engine::GameObject& object,
                                  const std::shared_ptr<Korvane::ContentManager::LiveContext>& context);

} // namespace KMatchThree::Seasons

namespace KMatchThree::Core {

/// The level points of a location picture, one per level in level order, in the picture's local
/// coordinates.
class LevelMapPointsProvider : public Korvane::BaseBehaviour {
public:
    /// The points in local coordinates.
    std::vector<Engine::Vector2> points;

    /// Point index in world coordinates; (0, 0) outside the list.
    Engine::Vector2 GetPoint(std::size_t index) const;
    /// Every point in world coordinates.
    std::vector<Engine::Vector2> GetPoints() const;
    /// A local point in world coordinates.
    Engine::Vector2 TransformPoint(Engine::Vector2 local) const;
    /// A world point in local coordinates.
    Engine::Vector2 InverseTransformPoint(Engine::Vector2 world) const;

    /// Reads "points" ("x:y,x:y,...").
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace KMatchThree::Core

namespace KMatchThree::Seasons {

/// The pooled body of a map location: a picture 10 units wide between its bottom and top edges,
/// with margins that make it exist a little before it scrolls into view.
class LevelMapLocationBody : public Korvane::Spaces::SpaceObject, public Korvane::IReserved {
public:
    /// Every location picture is this wide, in world units.
    static constexpr float Width = 10;

    float top = 5;
    float bottom = 0;
    float visibilityOffsetTop = 0;
    float visibilityOffsetBottom = 0;

    /// The level points of the picture (found on the object or below it), or none.
    std::shared_ptr<Core::LevelMapPointsProvider> pointsProvider() const;
    /// (bottom, top).
    Engine::Vector2 Edges() const { return {bottom, top}; }
    /// top - bottom.
    float Length() const { return top - bottom; }
    /// The edges widened by the non-negative visibility margins.
    Engine::Vector2 VisibleEdges() const;

    /// A body back from the pool keeps its picture as it is.
    void Rollout() override {}
    /// Reads "top", "bottom", "visibilityOffsetTop" and "visibilityOffsetBottom".
    void SetFields(const Engine::FieldValues& fields) override;

private:
    mutable std::weak_ptr<Core::LevelMapPointsProvider> provider;
};

} // namespace KMatchThree::Seasons
