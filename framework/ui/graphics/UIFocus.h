#pragma once

#include "framework/ui/graphics/SpriteSlotGraphic.h"

/// A nine-sliced frame whose outer edge continues far beyond its rectangle in the texture's edge
/// colour: a frame sprite with a clear centre darkens everything outside the focused rectangle
/// (focus and tutorial overlays).
class UIFocus : public Korvane::UI::SpriteSlotGraphic {
public:
    /// Scales the sprite's pixels per unit (larger: thinner borders).
    float m_PixelsPerUnitMultiplier = 1;
    /// How far the outer edge continues, in sprite pixels.
    float extraBorder = 1;
    /// Width of the texture strip used for the continuation.
    float extraBorderUV = 0.01f;

    /// Reads "sprite" (a texture name), "border" (left:bottom:right:top pixels), "extraBorder",
    /// "extraBorderUV", "pixelsPerUnitMultiplier" and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;

private:
    float m_CachedReferencePixelsPerUnit = 100;
};
