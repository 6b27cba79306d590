#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "game/render/effects/IEffectCallback.h"

#include <functional>
#include <memory>

namespace Korvane::Spaces {
class SpacePhysicalItem;
} // namespace Korvane::Spaces

namespace KMatchThree::Core {

/// A moving target of a flight, handed to the effect as one of its records.
class EffectTargetProvider : public Korvane::Effects::IEffectCallback {
public:
    /// Where the target stands now.
    virtual Engine::Vector2 GetPosition() = 0;
    /// Whether there is a target to fly to.
    virtual bool HasTarget() = 0;
    /// Called by the behaviour when the flight reaches the target; may be empty.
    std::function<void()> onReachTarget;
};

/// A target that follows an engine transform.
class EffectTransformProvider final : public EffectTargetProvider {
public:
    /// Follows the transform; when it is gone, asks the function (when given) for a new one.
    EffectTransformProvider(std::shared_ptr<Engine::Transform> transform,
                            std::function<std::shared_ptr<Engine::Transform>()> getNewTarget = {});
    /// The transform's world position, or (0, 0) once it is gone.
    Engine::Vector2 GetPosition() override;
    /// True while the transform exists or a replacement was found.
    bool HasTarget() override;

private:
    std::weak_ptr<Engine::Transform> transform;
    std::function<std::shared_ptr<Engine::Transform>()> getNewTarget;
};

/// A fixed point.
class EffectVectorProvider final : public EffectTargetProvider {
public:
    /// The point.
    explicit EffectVectorProvider(Engine::Vector2 position) : position(position) {}
    /// The point.
    Engine::Vector2 GetPosition() override { return position; }
    /// Always true.
    bool HasTarget() override { return true; }

private:
    Engine::Vector2 position;
};

/// A target that follows a board item.
class NodeEffectItemProvider final : public EffectTargetProvider {
public:
    /// Follows the item; when it dies, asks the function (when given) for a new one.
    NodeEffectItemProvider(std::shared_ptr<Korvane::Spaces::SpacePhysicalItem> item,
                           std::function<std::shared_ptr<Korvane::Spaces::SpacePhysicalItem>()> getNewTarget = {});
    /// The item's position while it lives, else (0, 0).
    Engine::Vector2 GetPosition() override;
    /// True while the item lives or a living replacement was found.
    bool HasTarget() override;

private:
    std::weak_ptr<Korvane::Spaces::SpacePhysicalItem> item;
    std::function<std::shared_ptr<Korvane::Spaces::SpacePhysicalItem>()> getNewTarget;
};

} // namespace KMatchThree::Core
