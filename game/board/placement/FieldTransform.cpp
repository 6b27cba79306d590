/*
 * Writes a board placement onto an engine transform, replacing whatever depth and z scale it had.
 */
#include "game/board/placement/FieldTransform.h"

#include "engine/scene/Transform.h"

namespace KMatchThree::Core {

void FieldTransform::Apply(Engine::Transform& transform) const {
    transform.SetPosition({position.x, position.y, 0});
    transform.SetLocalScale({scale, scale, 1});
}

} // namespace KMatchThree::Core
