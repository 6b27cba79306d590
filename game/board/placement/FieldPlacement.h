#pragma once

#include "engine/math/Vector.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/core/values/FloatRange.h"
#include "game/board/placement/FieldTransform.h"

#include <functional>
#include <memory>
#include <optional>

namespace KMatchThree::Core {

/// Fits the board into a screen area and slides the board's root between placements.
class FieldPlacement {
public:
    /// The placement of a board with the bounds edge (board units) in the world rectangle area: the
    /// larger scale at which the board still fits, held in camSizeRange, centred on the area. None for
    /// a board or an area without width or height.
    static std::optional<FieldTransform> Fit(const Engine::Rect& area, const Engine::Rect& edge,
                                             const Korvane::Utilities::FloatRange& camSizeRange);

    /// A routine that moves the root to the target over the duration with the easing. A move that is
    /// started while another runs, or while a page animates, waits for them; a running move counts as
    /// a page animation. Time advances by deltaTime() each frame.
    Korvane::Enumerator Move(std::shared_ptr<Engine::Transform> root, FieldTransform target, float duration,
                             Korvane::Utilities::EasingFunctions::Easing easing, std::function<float()> deltaTime);

    /// Whether a move runs.
    bool animate() const { return moving; }

private:
    bool moving = false;
};

} // namespace KMatchThree::Core
