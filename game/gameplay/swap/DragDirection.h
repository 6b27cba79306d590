#pragma once

#include "engine/math/Vector.h"
#include "framework/core/values/Side.h"

namespace KMatchThree::Core {

/// Turns a finger's offset from the centre of the slot it went down on into a swap direction.
class DragDirection {
public:
    /// Half the slot pitch: a drag must go further than this from the slot's centre.
    static constexpr float threshold = 0.35f;

    /// Null while the offset is not longer than the threshold; otherwise the first of Right, Top,
    /// Left, Bottom within 45 degrees of the offset. Decided without rounding, so an offset exactly
    /// along a diagonal picks the earlier side on every machine.
    static Korvane::Utilities::Side SideOf(Engine::Vector2 offset);
};

} // namespace KMatchThree::Core
