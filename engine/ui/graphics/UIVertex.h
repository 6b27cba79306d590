#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine::UI {

/// One vertex of a UI graphic in its rectangle's space: position, colour and two texture-coordinate
/// channels (counted from the texture's bottom-left).
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
    bool operator==(const UIVertex&) const = default;
};

} // namespace Engine::UI
