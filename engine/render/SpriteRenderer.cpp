/*
 * Turns a sprite into a textured quad in pixel space and, when asked, has it cut by the nearest
 * mask. SetFields fills the state from a template through ReadSprite, and AppendGeometry later
 * reads that state without changing it. Unmasked sprites go straight to DrawList::AddQuad, while
 * masked ones have their four corners worked out here, because the mask's area they are cut
 * against is in pixels.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/SpriteSheet.h"

#include <array>

namespace Engine {

void SpriteRenderer::AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const {
    if (!shown || !shown->texture()) return;
    const auto owner = transform();
    if (!owner) return;
    const Matrix4x4 toPixels = worldToPixels * owner->localToWorldMatrix();
    const Rect quad = shown->bounds();
    const Rect region = shown->rect();
    const Texture& texture = *shown->texture();
    float left = region.xMin() / static_cast<float>(texture.width());
    float right = region.xMax() / static_cast<float>(texture.width());
    float top = region.yMin() / static_cast<float>(texture.height());
    float bottom = region.yMax() / static_cast<float>(texture.height());
    // Swapping the ends mirrors the picture and leaves the quad in place. A region from x 64 to
    // 128 in a texture 256 wide gives left 0.25 and right 0.5; mirrored, left is 0.5, right 0.25
    // and the width passed to AddQuad -0.25.
    if (mirrorX) std::swap(left, right);
    if (mirrorY) std::swap(top, bottom);
    if (interaction == SpriteMaskInteraction::None) {
        // Rect's width may be negative here: a flipped sprite samples its region backwards.
        list.AddQuad(shown->texture(), toPixels, quad, {left, top, right - left, bottom - top}, Color32::From(tint));
        return;
    }
    const Color32 colour = Color32::From(tint);
    const auto corner = [&](float x, float y, float u, float v) {
        const Vector3 at = toPixels.MultiplyPoint({x, y, 0});
        return DrawVertex{at.x, at.y, colour, u, v};
    };
    // The quad's bottom edge samples the bottom of the texture region, as AddQuad's does.
    const std::array<DrawVertex, 4> corners = {
        corner(quad.xMin(), quad.yMin(), left, bottom), corner(quad.xMax(), quad.yMin(), right, bottom),
        corner(quad.xMax(), quad.yMax(), right, top), corner(quad.xMin(), quad.yMax(), left, top)};
    const auto object = gameObject();
    const auto mask = object ? SpriteMask::Above(*object) : nullptr;
    // The area is taken under worldToPixels, not toPixels, since the mask has its own transform
    // and both shapes must be in the same pixel space. Without a mask or an area, nullopt goes on
    // and AppendMasked decides by the interaction.
    SpriteMask::AppendMasked(list, shown->texture(), corners, interaction,
                             mask ? mask->PixelArea(worldToPixels) : std::nullopt);
}

std::shared_ptr<Sprite> SpriteRenderer::ReadSprite(const FieldValues& fields) {
    const std::string* name = fields.Find("sprite");
    if (!name) return nullptr;
    // "sheet/sprite" names a sprite of a sheet, drawn at the sheet's own scale; any other name a whole
    // texture file.
    const std::size_t split = name->find('/');
    // The first slash splits the name, so "a/b/c" asks sheet "a" for "b/c". When the sheet or its
    // sprite is not found, the full name is still tried as a texture, which may lie in a
    // subfolder.
    const auto sheet = split == std::string::npos ? nullptr : UI::SpriteSheet::Find(name->substr(0, split));
    if (auto cut = sheet ? sheet->Get(std::string_view(*name).substr(split + 1)) : nullptr) return cut;
    if (auto texture = Texture::Find(*name))
        return Sprite::Create(std::move(texture), fields.Vector2Value("pivot", {0.5f, 0.5f}),
                              fields.Float("pixelsPerUnit", 100));
    return nullptr;
}

void SpriteRenderer::SetFields(const FieldValues& fields) {
    Renderer::SetFields(fields);
    // A missing or unknown name keeps the present sprite, as the other keys keep their present
    // values.
    if (auto named = ReadSprite(fields)) shown = std::move(named);
    tint = fields.ColorValue("color", tint);
    mirrorX = fields.Bool("flipX", mirrorX);
    mirrorY = fields.Bool("flipY", mirrorY);
    const int mask = fields.Int("maskInteraction", static_cast<int>(interaction));
    if (mask >= 0 && mask <= 2) interaction = static_cast<SpriteMaskInteraction>(mask);
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    const auto owner = transform();
    if (!shown || !owner) return std::nullopt;
    return BoundsOf(owner->localToWorldMatrix(), shown->bounds());
}

} // namespace Engine
