#pragma once

#include "engine/scene/Transform.h"
#include "framework/core/input/ICastable.h"

#include <functional>
#include <memory>

namespace Korvane::Controls {

/// A ready-made clickable at an engine transform's world position.
class TransformClickable : public IClickable {
public:
    /// Bound to the transform, calling the action on a click.
    TransformClickable(std::shared_ptr<Engine::Transform> transform, std::function<void(int)> onClick)
        : transform(std::move(transform)), onClick(std::move(onClick)) {}

    std::shared_ptr<Engine::Transform> transform;
    /// Optional availability test; without one the clickable is always available.
    std::function<bool(int)> isAvaliableForClick;
    /// Optional click action.
    std::function<void(int)> onClick;

    /// 1.
    float clickableRadius() const override { return 1; }
    /// Calls onClick when set.
    void OnClick(int mode) override;
    /// The transform's world position (x, y).
    Engine::Vector2 position() const override;
    /// isAvaliableForClick when set, else true.
    bool IsAvaliableForClick(int mode) const override;
};

} // namespace Korvane::Controls
