#include "game/gameplay/tap/PowerUpPreview.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "game/board/animation/ContentOverlay.h"
#include "game/board/chips/Chip.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/gameplay/swap/PlayerActivation.h"

namespace KMatchThree::Core {

bool PowerUpPreview::IsPowerUp(const SlotContent* content) {
    return dynamic_cast<const IPlayerActivated*>(content) != nullptr;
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
    const auto prototype = Prototype(id);
    if (!prototype) return nullptr;
    // The stand-in power-up has no overlay of its own yet.
    return nullptr;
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
