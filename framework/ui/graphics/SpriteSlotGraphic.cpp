/*
 * Forwards sprite changes to the shared slots and marks the whole graphic dirty only when the slot
 * reports a different sprite.
 */
#include "framework/ui/graphics/SpriteSlotGraphic.h"

namespace Korvane::UI {

void SpriteSlotGraphic::SetSprite(std::shared_ptr<Engine::Sprite> value) {
    if (sprites.SetSprite(std::move(value))) SetAllDirty();
}

void SpriteSlotGraphic::SetOverrideSprite(std::shared_ptr<Engine::Sprite> value) {
    if (sprites.SetOverrideSprite(std::move(value))) SetAllDirty();
}

} // namespace Korvane::UI
