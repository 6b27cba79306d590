#include "engine/render/MeshRenderer.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

// Which side of the texture a coordinate lies beyond: bit 0 left, 1 right, 2 below, 3 above.
int Outside(Vector2 uv) { return (uv.x < 0 ? 1 : 0) | (uv.x > 1 ? 2 : 0) | (uv.y < 0 ? 4 : 0) | (uv.y > 1 ? 8 : 0); }

} // namespace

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
        // Plain colour has no texture to tile or shift.
        if (drawMaterial->mainTexture()) {
            tiling = drawMaterial->GetTextureScale(Material::MainTextureID());
            shift = drawMaterial->GetTextureOffset(Material::MainTextureID());
        }
        if (drawMaterial->HasColor(Material::TintColorID()))
            drawTint = drawTint * drawMaterial->GetColor(Material::TintColorID());
    }
    const bool windowed = tiling != Vector2{1, 1} || shift != Vector2{};
    scratch.resize(positions.size());
    outside.assign(positions.size(), 0);
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const Vector3 at = toPixels.MultiplyPoint(positions[index]);
        const Vector2 raw = index < uvs.size() ? uvs[index] : Vector2{};
        const Vector2 moved{raw.x * tiling.x + shift.x, raw.y * tiling.y + shift.y};
        outside[index] = Outside(moved);
        // The backends refuse a whole batch with a coordinate beyond the texture, so coordinates
        // are kept on it.
        const Vector2 uv{std::clamp(moved.x, 0.0f, 1.0f), std::clamp(moved.y, 0.0f, 1.0f)};
        const Color vertexColor = index < colors.size() ? Color(colors[index]) : Color(white);
        // Texture coordinates count from the bottom; the backends count from the top.
        scratch[index] = {at.x, at.y, Color32::From(vertexColor * drawTint), uv.x, 1 - uv.y};
    }
    const auto& indices = shape->triangles();
    if (!windowed) {
        list.Add(image, scratch.data(), scratch.size(), indices.data(), indices.size());
        return;
    }
    // A tiled or shifted texture is a window over the mesh: triangles wholly beyond one side of it
    // show nothing (clamped, their corners would collapse onto one texel and draw it solid).
    kept.clear();
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const int a = indices[first], b = indices[first + 1], c = indices[first + 2];
        if (outside[static_cast<std::size_t>(a)] & outside[static_cast<std::size_t>(b)] &
            outside[static_cast<std::size_t>(c)])
            continue;
        kept.insert(kept.end(), {a, b, c});
    }
    if (!kept.empty()) list.Add(image, scratch.data(), scratch.size(), kept.data(), kept.size());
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
