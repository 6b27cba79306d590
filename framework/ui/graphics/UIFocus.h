#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "framework/ui/graphics/SpriteGraphic.h"

/// A nine-sliced frame whose outer edge continues far beyond its rectangle in the texture's edge
/// colour: a frame sprite with a clear centre darkens everything outside the focused rectangle
/// (focus and tutorial overlays).
class UIFocus : public Engine::UI::Graphic, public Engine::UI::ILayoutElement {
public:
    /// Scales the sprite's pixels per unit (larger: thinner borders).
    float m_PixelsPerUnitMultiplier = 1;
    /// How far the outer edge continues, in sprite pixels.
    float extraBorder = 1;
    /// Width of the texture strip used for the continuation.
    float extraBorderUV = 0.01f;

    const std::shared_ptr<Engine::Sprite>& sprite() const { return sprites.sprite(); }
    /// Sets the sprite; a different one rebuilds the graphic.
    void SetSprite(std::shared_ptr<Engine::Sprite> value);
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return sprites.overrideSprite(); }
    /// Sets the override sprite; a different one rebuilds the graphic.
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> value);
    std::shared_ptr<Engine::Texture> mainTexture() const override { return sprites.texture(); }

    float minWidth() const override { return 0; }
    float preferredWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return 0; }

    /// Reads "sprite" (a texture name), "border" (left:bottom:right:top pixels), "extraBorder",
    /// "extraBorderUV", "pixelsPerUnitMultiplier" and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;

private:
    Korvane::UI::SpriteSlots sprites;
    float m_CachedReferencePixelsPerUnit = 100;
};
