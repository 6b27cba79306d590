#include "game/render/background/DimmedSlotsView.h"

#include "engine/scene/GameObject.h"
#include "game/render/background/SlotRenderer.h"

namespace KMatchThree::Core {

void DimmedSlotsView::Rebuild(const std::vector<Korvane::Utilities::int2>& coordinates) {
    const auto object = gameObject();
    if (!object) return;
    // Drawn at once: the dimming is set while the board stands still, and must not lag a frame behind the hand.
    for (const auto& shape : object->GetComponentsInChildren<SlotRenderer>(true)) shape->RebuildImmediate(coordinates);
}

} // namespace KMatchThree::Core
