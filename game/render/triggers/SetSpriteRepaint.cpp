/*
 * Shows the picture that belongs to a piece's colour. Repaint reaches the components of a body,
 * and SetColor looks up the sprite and hands it to a setter that Initialize chose from what the
 * object carries. GetSprite can also be used alone, without changing what is shown.
 */
#include "game/render/triggers/SetSpriteRepaint.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"

namespace KMatchThree::Core {

void SetSpriteRepaint::Repaint(const std::shared_ptr<Engine::GameObject>& object, std::int32_t colorID) {
    if (!Engine::IsAlive(object)) return;
    for (const auto& repaint : object->GetComponentsInChildren<SetSpriteRepaint>(true)) repaint->SetColor(colorID);
}

void SetSpriteRepaint::Initialize() {
    initialized = true;
    // The setter is stored in this same component, so capturing a shared pointer would make it
    // keep itself alive.
    const std::weak_ptr<SetSpriteRepaint> self = std::static_pointer_cast<SetSpriteRepaint>(shared_from_this());
    // The choice is made once, so a renderer or image added later is not noticed until Initialize
    // runs again. The components themselves are fetched anew at each call.
    if (GetComponent<Engine::SpriteRenderer>()) {
        SetSprite = [self](const std::shared_ptr<Engine::Sprite>& sprite) {
            const auto owner = self.lock();
            if (!owner) return;
            if (const auto renderer = owner->GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(sprite);
            // The mask follows the picture, so what it cuts keeps the shape of the piece's colour.
            if (owner->setSpriteMask)
                if (const auto mask = owner->GetComponent<Engine::SpriteMask>()) mask->SetSprite(sprite);
        };
    } else if (GetComponent<Engine::UI::Image>()) {
        SetSprite = [self](const std::shared_ptr<Engine::Sprite>& sprite) {
            if (const auto owner = self.lock())
                if (const auto image = owner->GetComponent<Engine::UI::Image>()) image->SetSprite(sprite);
        };
    } else {
        SetSprite = nullptr;
    }
}

void SetSpriteRepaint::SetColor(std::int32_t colorID) {
    // A body repainted while switched off has not woken yet.
    if (!initialized) Initialize();
    if (SetSprite) SetSprite(GetSprite(colorID));
}

std::shared_ptr<Engine::Sprite> SetSpriteRepaint::GetSprite(std::int32_t colorID) const {
    for (const auto& info : sprites)
        if (info.colorID == colorID) return info.sprite;
    return nullptr;
}

void SetSpriteRepaint::SetFields(const Engine::FieldValues& fields) {
    // Name lookup before the double colon ignores functions, so this is the base class and not the
    // static Repaint above.
    Repaint::SetFields(fields);
    setSpriteMask = fields.Bool("setSpriteMask", setSpriteMask);
    // An absent key keeps the current sprites, while a key that is present but empty goes on and
    // clears them.
    if (!fields.Find("sprites") && fields.List("sprites").empty()) return;
    sprites.clear();
    for (const auto& entry : fields.List("sprites")) {
        // Splits at the first colon: "3:sheet/red" gives id 3 and the name "sheet/red". Entries
        // with no colon or no readable number are skipped.
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) continue;
        const auto id = Engine::FieldValues::ParseInt(std::string_view(entry).substr(0, colon));
        if (!id) continue;
        sprites.push_back({*id, Engine::UI::SpriteSheet::FindSprite(entry.substr(colon + 1))});
    }
}

} // namespace KMatchThree::Core
