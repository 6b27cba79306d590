#include "game/board/modifiers/IngredientTarget.h"

#include "game/board/modules/SlotModule.h"

#include <algorithm>

namespace KMatchThree::Core {

Engine::Rect LowerBottomEdge(Engine::Rect rect, float centreY, float depth) {
    const float bottom = std::min(rect.y, centreY - depth);
    rect.height += rect.y - bottom;
    rect.y = bottom;
    return rect;
}

Engine::Rect IngredientTarget::ModifySlotRect(Engine::Rect rect) const {
    // The mark stands where its slot is, whatever its own body's place.
    return LowerBottomEdge(rect, slotModule ? slotModule->Position().y : position().y);
}

} // namespace KMatchThree::Core
