/*
 * Renders text into a texture only when it is needed and draws that texture as one quad. Setters
 * that alter the glyph picture mark it dirty, and Drawn, reached through size and AppendGeometry,
 * renders it again at the next use. Tint, pivot and scale act on the quad alone, so changing them
 * costs no new rendering.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"

namespace Engine {

void TextRenderer::SetText(std::string value) {
    if (value == shown) return;
    shown = std::move(value);
    dirty = true;
}

void TextRenderer::SetFontSize(int value) {
    if (value <= 0 || value == pixelSize) return;
    pixelSize = value;
    dirty = true;
}

std::shared_ptr<Font> TextRenderer::font() const { return typeface ? typeface : Font::Default(); }

void TextRenderer::SetFont(std::shared_ptr<Font> value) {
    typeface = std::move(value);
    dirty = true;
}

const std::shared_ptr<Texture>& TextRenderer::Drawn() const {
    if (dirty) {
        // Cleared before rendering, so a null result is kept too and not tried again until a
        // setter marks the text dirty.
        dirty = false;
        const auto face = font();
        drawn = face ? face->RenderText(shown, pixelSize) : nullptr;
    }
    return drawn;
}

Vector2 TextRenderer::size() const {
    const auto& texture = Drawn();
    if (!texture) return {};
    return {static_cast<float>(texture->width()) / unitPixels, static_cast<float>(texture->height()) / unitPixels};
}

void TextRenderer::AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const {
    const auto& texture = Drawn();
    const auto owner = transform();
    if (!texture || !owner) return;
    const Vector2 extent = size();
    // With pivot (0.5, 0.5) and a 200 by 50 texture at 100 pixels per unit, the quad is 2 by 0.5
    // and starts at (-1, -0.25).
    const Rect quad{-pivotValue.x * extent.x, -pivotValue.y * extent.y, extent.x, extent.y};
    const Matrix4x4 toPixels = worldToPixels * owner->localToWorldMatrix();
    list.AddQuad(texture, toPixels, quad, {0, 0, 1, 1}, Color32::From(tint));
}

void TextRenderer::SetFields(const FieldValues& fields) {
    Renderer::SetFields(fields);
    if (const std::string* value = fields.Find("text")) SetText(*value);
    SetFontSize(fields.Int("fontSize", pixelSize));
    tint = fields.ColorValue("color", tint);
    SetPixelsPerUnit(fields.Float("pixelsPerUnit", unitPixels));
    pivotValue = fields.Vector2Value("pivot", pivotValue);
}

} // namespace Engine
