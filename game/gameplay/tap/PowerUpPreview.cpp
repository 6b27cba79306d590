#include "game/gameplay/tap/PowerUpPreview.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "game/board/animation/ContentOverlay.h"
#include "game/board/chips/Chip.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/board/slotcontent/SlotContent.h"

namespace KMatchThree::Core {

bool PowerUpPreview::IsPowerUp(const SlotContent* content) {
    return dynamic_cast<const BombChipBase*>(content) != nullptr;
}

std::shared_ptr<SlotContent> PowerUpPreview::Prototype(const std::string& id) {
    if (id.empty()) return nullptr;
    for (const auto& item : LevelContent::storage().items()) {
        auto content = std::dynamic_pointer_cast<SlotContent>(item);
        if (content && content->ID() == id && IsPowerUp(content.get())) return content;
    }
    return nullptr;
}

std::shared_ptr<Engine::Sprite> PowerUpPreview::OverlayOf(const std::string& id) {
    const auto prototype = std::dynamic_pointer_cast<BombChipBase>(Prototype(id));
    if (!prototype || !prototype->overlayID) return nullptr;
    return Engine::SpriteSheet::FindSprite(*prototype->overlayID);
}

bool PowerUpPreview::CanShowOverlay(const SlotContent* content) {
    return dynamic_cast<const Chip*>(content) && dynamic_cast<const IColored*>(content) && !IsPowerUp(content);
}

void PowerUpPreview::SetOverlay(SlotContent& content, std::shared_ptr<Engine::Sprite> sprite) {
    if (!CanShowOverlay(&content) || !content.body) return;
    const auto object = content.body->gameObject();
    if (!object) return;
    if (const auto overlay = object->GetComponentInChildren<ContentOverlay>(true))
        overlay->SetOverlay(std::move(sprite));
}

} // namespace KMatchThree::Core
