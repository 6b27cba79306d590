/*
 * Passes clicks and availability tests to optional callbacks and drops the transform's depth from
 * its position.
 */
#include "framework/core/input/TransformClickable.h"

namespace Korvane::Controls {

void TransformClickable::OnClick(int mode) {
    if (onClick) onClick(mode);
}

Engine::Vector2 TransformClickable::position() const {
    // Without a transform the clickable reports the world origin.
    if (!transform) return Engine::Vector2::zero();
    const Engine::Vector3 world = transform->position();
    return {world.x, world.y};
}

bool TransformClickable::IsAvaliableForClick(int mode) const {
    return isAvaliableForClick ? isAvaliableForClick(mode) : true;
}

} // namespace Korvane::Controls
