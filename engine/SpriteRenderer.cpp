/*
 * Draws a sprite as one textured quad and loads its settings from scene fields. AppendGeometry
 * places the sprite's local bounds through the owner's transform into pixels, cuts its region out
 * of the texture and hands four vertices to the draw list. SetFields builds the sprite, tint and
 * mirroring that it reads.
 */
#include "engine/SpriteRenderer.h"

#include "engine/FieldValues.h"
#include "engine/GraphicsDevice.h"
#include "engine/Transform.h"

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
    // Mirroring swaps texture coordinates rather than corners, so the quad stays where it is and
    // keeps its winding.
    if (mirrorX) std::swap(left, right);
    if (mirrorY) std::swap(top, bottom);
    const Color32 color = Color32::From(tint);
    const Vector3 corners[4] = {{quad.xMin(), quad.yMin(), 0}, {quad.xMax(), quad.yMin(), 0},
                                {quad.xMax(), quad.yMax(), 0}, {quad.xMin(), quad.yMax(), 0}};
    const float us[4] = {left, right, right, left};
    // Corners 0 and 1 lie at quad.yMin and take the region's yMax: rows 0 to 32 of a 64-high
    // texture give them v = 0.5, the other two 0.
    const float vs[4] = {bottom, bottom, top, top};
    DrawVertex vertices[4];
    for (int corner = 0; corner < 4; ++corner) {
        const Vector3 at = toPixels.MultiplyPoint(corners[corner]);
        vertices[corner] = {at.x, at.y, color, us[corner], vs[corner]};
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    list.Add(shown->texture(), vertices, 4, indices, 6);
}

void SpriteRenderer::SetFields(const FieldValues& fields) {
    Renderer::SetFields(fields);
    if (const std::string* name = fields.Find("sprite")) {
        auto texture = Texture::Find(*name);
        // An unknown texture name keeps the former sprite, and pivot and scale are then not read
        // either.
        if (texture)
            shown = Sprite::Create(std::move(texture), fields.Vector2Value("pivot", {0.5f, 0.5f}),
                                   fields.Float("pixelsPerUnit", 100));
    }
    tint = fields.ColorValue("color", tint);
    mirrorX = fields.Bool("flipX", mirrorX);
    mirrorY = fields.Bool("flipY", mirrorY);
}

} // namespace Engine
