#pragma once

#include "game/board/pieces/SlotModifier.h"

namespace KMatchThree::Core {

/// The exit mark for ingredients: an ingredient standing on it is collected. A hit does nothing to it.
class IngredientTarget : public SlotModifier, public ISlotRectModifier {
public:
    /// Lowers the bottom edge to 0.525 under the mark, so the exit mark under the slot lies inside
    /// the board's extent.
    Engine::Rect ModifySlotRect(Engine::Rect rect) const override;
};

/// Lowers a rectangle's bottom edge to a depth under a centre when it lies higher; the rest stays.
Engine::Rect LowerBottomEdge(Engine::Rect rect, float centreY, float depth = 0.525f);

} // namespace KMatchThree::Core
