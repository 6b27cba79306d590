/*
 * Builds sprites over a texture region and derives their quad in local units from region, pivot
 * and scale.
 */
#include "engine/render/Sprite.h"

namespace Engine {

// A scale of zero or less becomes 100, which keeps bounds() from dividing by zero.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : spriteTexture(std::move(texture)), region(rect), pivotValue(pivot),
      unitPixels(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {
    if (spriteTexture) spriteName = spriteTexture->name();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
    // The size has to be read before the texture pointer is moved into the other overload.
    const Rect whole = texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                               : Rect{0, 0, 1, 1};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

// A 200 x 100 region at 100 pixels per unit with pivot (0.5, 0.5) gives corner (-1, -0.5) and size
// 2 x 1.
Rect Sprite::bounds() const {
    const float width = region.width / unitPixels;
    const float height = region.height / unitPixels;
    return {-pivotValue.x * width, -pivotValue.y * height, width, height};
}

} // namespace Engine
