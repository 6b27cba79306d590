/*
 * Holds two separate sprite components: one picks a random picture whenever it is enabled, the
 * other records a texture together with the current size of its renderer.
 */
#include "game/render/triggers/SetRandomSprite.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldValues.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/core/values/KRandom.h"

namespace KMatchThree::Core {

void SetRandomSprite::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    const auto names = fields.List("sprites");
    // A missing or empty list keeps the sprites already set.
    if (names.empty()) return;
    sprites.clear();
    for (const auto& name : names) sprites.push_back(Engine::UI::SpriteSheet::FindSprite(name));
}

void SetRandomSprite::OnEnable() {
    if (!renderer) renderer = GetComponent<Engine::SpriteRenderer>();
    if (!renderer || sprites.empty()) return;
    const auto& random = Korvane::Utilities::KRandom::display();
    // The bounds are the first and last index, 0 and 2 for three sprites; the check above keeps an
    // empty list from giving -1.
    renderer->SetSprite(
        sprites[static_cast<std::size_t>(random->Range(0, static_cast<std::int32_t>(sprites.size()) - 1))]);
}

void SpriteHelper::Awake() { renderer = GetComponent<Engine::SpriteRenderer>(); }

void SpriteHelper::SetTexture(const std::shared_ptr<Engine::Texture>& value) {
    // Before Awake has found a renderer the call changes nothing, not even the texture.
    if (!renderer) return;
    texture = value;
    const auto bounds = renderer->WorldBounds();
    size = bounds ? Engine::Vector4{bounds->width, bounds->height, 0, 0} : Engine::Vector4{};
}

} // namespace KMatchThree::Core
