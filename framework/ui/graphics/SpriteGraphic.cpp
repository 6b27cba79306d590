/*
 * Holds the two sprite references of a graphic and turns a sprite's pixel region into texture
 * coordinates. The setters report whether the reference changed, so a caller can rebuild only when
 * needed.
 */
#include "framework/ui/graphics/SpriteGraphic.h"

namespace Korvane::UI {

bool SpriteSlots::SetSprite(std::shared_ptr<Engine::Sprite> value) {
    if (value == m_Sprite) return false;
    m_Sprite = std::move(value);
    return true;
}

bool SpriteSlots::SetOverrideSprite(std::shared_ptr<Engine::Sprite> value) {
    if (value == m_OverrideSprite) return false;
    m_OverrideSprite = std::move(value);
    return true;
}

std::shared_ptr<Engine::Texture> SpriteSlots::texture() const {
    const auto& shown = activeSprite();
    // A sprite without a texture falls back to white just as an empty slot does.
    return shown && shown->texture() ? shown->texture() : Engine::Texture::White();
}

SpriteUV SpriteUV::Of(const Engine::Sprite* sprite) {
    if (!sprite || !sprite->texture()) return {{0, 0, 1, 1}, {0, 0, 1, 1}};
    const auto width = static_cast<float>(sprite->texture()->width());
    const auto height = static_cast<float>(sprite->texture()->height());
    const Engine::Rect region = sprite->rect();
    // Regions count from the texture's top-left; coordinates from its bottom-left.
    const Engine::Rect outer{region.x / width, 1 - region.yMax() / height, region.width / width,
                             region.height / height};
    const Engine::Vector4 border = sprite->border(); // left, bottom, right, top
    // The inner rectangle moves in by the left and bottom borders and loses both borders of each
    // axis in size. On a texture 100 wide, a region at x 10, 30 wide, with borders of 3 gives
    // outer 0.1 to 0.4 and inner 0.13 to 0.37.
    const Engine::Rect inner{outer.x + border.x / width, outer.y + border.y / height,
                             outer.width - (border.x + border.z) / width,
                             outer.height - (border.y + border.w) / height};
    return {outer, inner};
}

} // namespace Korvane::UI
