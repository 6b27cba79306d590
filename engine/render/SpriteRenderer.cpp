#include "engine/render/SpriteRenderer.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/SpriteSheet.h"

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
    if (mirrorX) std::swap(left, right);
    if (mirrorY) std::swap(top, bottom);
    // Rect's width may be negative here: a flipped sprite samples its region backwards.
    list.AddQuad(shown->texture(), toPixels, quad, {left, top, right - left, bottom - top}, Color32::From(tint));
}

void SpriteRenderer::SetFields(const FieldValues& fields) {
    Renderer::SetFields(fields);
    if (const std::string* name = fields.Find("sprite")) {
        // "sheet/sprite" names a sprite of a sheet, drawn at the sheet's own scale; any other name a
        // whole texture file.
        const std::size_t split = name->find('/');
        const auto sheet = split == std::string::npos ? nullptr : UI::SpriteSheet::Find(name->substr(0, split));
        if (auto cut = sheet ? sheet->Get(std::string_view(*name).substr(split + 1)) : nullptr) {
            shown = std::move(cut);
        } else if (auto texture = Texture::Find(*name)) {
            shown = Sprite::Create(std::move(texture), fields.Vector2Value("pivot", {0.5f, 0.5f}),
                                   fields.Float("pixelsPerUnit", 100));
        }
    }
    tint = fields.ColorValue("color", tint);
    mirrorX = fields.Bool("flipX", mirrorX);
    mirrorY = fields.Bool("flipY", mirrorY);
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    const auto owner = transform();
    if (!shown || !owner) return std::nullopt;
    return BoundsOf(owner->localToWorldMatrix(), shown->bounds());
}

} // namespace Engine
