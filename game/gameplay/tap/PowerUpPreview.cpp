/*
 * Tells power-up chips by their class and finds their pictures by ID in the shared content
 * catalogue. OverlayOf goes through Prototype, and SetOverlay through CanShowOverlay, so IsPowerUp
 * has its say in both paths. No result is kept between calls.
 */
#include "game/gameplay/tap/PowerUpPreview.h"

#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/core/types/KindCast.h"
#include "game/board/chips/Chip.h"
#include "game/board/kinds/IContentWithOverlay.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/board/slotcontent/SlotContent.h"

namespace KMatchThree::Core {

bool PowerUpPreview::IsPowerUp(const SlotContent* content) { return Korvane::IsKind<BombChipBase>(content); }

std::shared_ptr<SlotContent> PowerUpPreview::Prototype(const std::string& id) {
    if (id.empty()) return nullptr;
    // The first match in catalogue order wins; an entry with the right ID that is no power-up is
    // passed over.
    for (const auto& item : LevelContent::storage().items()) {
        auto content = std::dynamic_pointer_cast<SlotContent>(item);
        if (content && content->ID() == id && IsPowerUp(content.get())) return content;
    }
    return nullptr;
}

std::shared_ptr<Engine::Sprite> PowerUpPreview::OverlayOf(const std::string& id) {
    const auto prototype = std::dynamic_pointer_cast<BombChipBase>(Prototype(id));
    if (!prototype || !prototype->overlayID) return nullptr;
    return Engine::UI::SpriteSheet::FindSprite(*prototype->overlayID);
}

bool PowerUpPreview::CanShowOverlay(const SlotContent* content) {
    return Korvane::IsKind<IContentWithOverlay>(content) && !IsPowerUp(content);
}

void PowerUpPreview::SetOverlay(SlotContent& content, std::shared_ptr<Engine::Sprite> sprite) {
    if (!CanShowOverlay(&content)) return;
    // The check above keeps this reference cast from throwing std::bad_cast on a piece without the
    // interface.
    dynamic_cast<IContentWithOverlay&>(content).SetOverlay(std::move(sprite));
}

} // namespace KMatchThree::Core
