#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"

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
    /// Whether the sprite mask on its object or above it cuts the sprite, and to which side.
    SpriteMaskInteraction maskInteraction() const { return interaction; }
    void SetMaskInteraction(SpriteMaskInteraction value) { interaction = value; }

    void AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const override;
    std::optional<Rect> WorldBounds() const override;
    /// Reads "sprite" (see ReadSprite), "color", "flipX", "flipY", "maskInteraction" (0 none, 1 inside,
    /// 2 outside) and the renderer's keys.
    void SetFields(const FieldValues& fields) override;
    /// The sprite a template's "sprite" names: "sheet/sprite" for a sprite of a sprite sheet, else a
    /// texture name for the whole texture, placed by "pivot" and "pixelsPerUnit"; none when it names
    /// nothing known or is missing.
    static std::shared_ptr<Sprite> ReadSprite(const FieldValues& fields);

private:
    std::shared_ptr<Sprite> shown;
    Color tint = Color::white();
    bool mirrorX = false;
    bool mirrorY = false;
    SpriteMaskInteraction interaction = SpriteMaskInteraction::None;
};

} // namespace Engine
