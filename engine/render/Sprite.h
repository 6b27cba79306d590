#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace Engine {

/// A region of a texture drawn as a quad: its pixel rectangle (x, y from the texture's top-left),
/// its pivot (a fraction of the region, from the bottom-left) and how many pixels make one unit.
class Sprite {
public:
    /// A sprite over a region of a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    /// A sprite over a whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);

    /// The texture the region is taken from.
    const std::shared_ptr<Texture>& texture() const { return spriteTexture; }
    /// The region in texture pixels, from the texture's top-left.
    Rect rect() const { return region; }
    /// The point placed at the object's position, as a fraction of the region from its bottom-left.
    Vector2 pivot() const { return pivotValue; }
    /// Texture pixels per world unit.
    float pixelsPerUnit() const { return unitPixels; }
    /// The sprite's name (its texture's unless set).
    const std::string& name() const { return spriteName; }
    void SetName(std::string value) { spriteName = std::move(value); }
    /// The slicing border in pixels: left, bottom, right and top (x, y, z, w); zero for none.
    Vector4 border() const { return borderValue; }
    void SetBorder(Vector4 value) { borderValue = value; }
    /// The quad in local units: its lower-left corner relative to the pivot and its size.
    Rect bounds() const;

    /// Use Create.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

private:
    std::shared_ptr<Texture> spriteTexture;
    Rect region;
    Vector2 pivotValue;
    float unitPixels;
    std::string spriteName;
    Vector4 borderValue;
};

} // namespace Engine
