#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine {

/// Draws a sprite as a quad at its object's transform, tinted by a colour.
class SpriteRenderer : public Renderer {
public:
    /// The sprite drawn, or none.
    const std::shared_ptr<Sprite>& sprite() const { return shown; }
    void SetSprite(std::shared_ptr<Sprite> value) { shown = std::move(value); }
    /// The tint; white leaves the sprite's colours.
    Color color() const { return tint; }
    void SetColor(Color value) { tint = value; }
    /// Mirrors the sprite left to right.
    bool flipX() const { return mirrorX; }
    void SetFlipX(bool value) { mirrorX = value; }
    /// Mirrors the sprite top to bottom.
    bool flipY() const { return mirrorY; }
    void SetFlipY(bool value) { mirrorY = value; }

    void AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const override;
    std::optional<Rect> WorldBounds() const override;
    /// Reads "sprite" ("sheet/sprite" for a sprite of a sprite sheet, else a texture name for the
    /// whole texture, placed by "pixelsPerUnit" and "pivot"), "color", "flipX", "flipY" and the
    /// renderer's keys.
    void SetFields(const FieldValues& fields) override;

private:
    std::shared_ptr<Sprite> shown;
    Color tint = Color::white();
    bool mirrorX = false;
    bool mirrorY = false;
};

} // namespace Engine
