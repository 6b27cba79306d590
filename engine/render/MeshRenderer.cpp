#include "engine/render/MeshRenderer.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"

namespace Engine {

void MeshRenderer::AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const {
    if (!shape || shape->vertexCount() == 0) return;
    const auto owner = transform();
    if (!owner) return;
    const Matrix4x4 toPixels = worldToPixels * owner->localToWorldMatrix();
    const auto& positions = shape->vertices();
    const auto& uvs = shape->uv();
    const auto& colors = shape->colors32();
    const Color32 white{255, 255, 255, 255};
    Vector2 tiling{1, 1}, shift;
    Color drawTint = tint;
    if (drawMaterial) {
        tiling = drawMaterial->GetTextureScale(Material::MainTextureID());
        shift = drawMaterial->GetTextureOffset(Material::MainTextureID());
        if (drawMaterial->HasColor(Material::TintColorID()))
            drawTint = drawTint * drawMaterial->GetColor(Material::TintColorID());
    }
    scratch.resize(positions.size());
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const Vector3 at = toPixels.MultiplyPoint(positions[index]);
        const Vector2 raw = index < uvs.size() ? uvs[index] : Vector2{};
        const Vector2 uv{raw.x * tiling.x + shift.x, raw.y * tiling.y + shift.y};
        const Color vertexColor = index < colors.size() ? Color(colors[index]) : Color(white);
        // Texture coordinates count from the bottom; the backends count from the top.
        scratch[index] = {at.x, at.y, Color32::From(vertexColor * drawTint), uv.x, 1 - uv.y};
    }
    const auto& indices = shape->triangles();
    list.Add(image, scratch.data(), scratch.size(), indices.data(), indices.size());
}

void MeshRenderer::SetFields(const FieldValues& fields) {
    Renderer::SetFields(fields);
    if (const std::string* name = fields.Find("texture")) image = Texture::Find(*name);
    tint = fields.ColorValue("color", tint);
}

std::optional<Rect> MeshRenderer::WorldBounds() const {
    const auto owner = transform();
    if (!shape || !owner) return std::nullopt;
    return BoundsOf(owner->localToWorldMatrix(), shape->bounds());
}

} // namespace Engine
