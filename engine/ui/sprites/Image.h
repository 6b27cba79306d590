#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"

#include <memory>

namespace Engine::UI {

/// Draws a sprite into its rectangle: stretched (simple), nine-sliced by the sprite's border,
/// tiled, or partly filled (a bar or a clock hand sweep). Its preferred size is the sprite's size.
class Image : public Graphic, public ILayoutElement {
public:
    /// How the sprite fills the rectangle.
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    /// How a filled image grows with its fill amount.
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

    /// The sprite drawn; none draws the rectangle in the colour.
    const std::shared_ptr<Sprite>& sprite() const { return shown; }
    void SetSprite(std::shared_ptr<Sprite> value);
    /// How the sprite fills the rectangle.
    Type type() const { return typeValue; }
    void SetType(Type value);
    /// Simple and filled images keep the sprite's aspect inside the rectangle.
    bool preserveAspect() const { return keepAspect; }
    void SetPreserveAspect(bool value);
    /// Whether a sliced or tiled image draws its centre.
    bool fillCenter() const { return centre; }
    void SetFillCenter(bool value);
    /// How a filled image grows.
    FillMethod fillMethod() const { return method; }
    void SetFillMethod(FillMethod value);
    /// How much of a filled image shows (0..1).
    float fillAmount() const { return amount; }
    void SetFillAmount(float value);
    /// Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
    /// 1 right, 2 top, 3 left.
    int fillOrigin() const { return origin; }
    void SetFillOrigin(int value);
    /// Whether a radial fill sweeps clockwise.
    bool fillClockwise() const { return clockwise; }
    void SetFillClockwise(bool value);
    /// Scales the sprite's pixels per unit (larger: smaller borders and tiles).
    float pixelsPerUnitMultiplier() const { return unitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    /// Sprite pixels per rectangle unit (the sprite's pixels per unit over 100, times the multiplier).
    float pixelsPerUnit() const;
    /// Sizes the rectangle to the sprite's size.
    void SetNativeSize();

    std::shared_ptr<Texture> mainTexture() const override;
    /// Clips drive the fill amount ("fill") besides the tint.
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// The fill amount or the tint's channel a clip names, or none.
    std::optional<float> GetAnimatedFloat(std::string_view property) const override;
    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

    /// Reads "sprite" ("sheet/name" or a texture name), "type" (or "imageType"), "preserveAspect", "fillCenter",
    /// "fillMethod", "fillAmount", "fillOrigin", "fillClockwise", "pixelsPerUnitMultiplier" and the
    /// graphic's keys.
    void SetFields(const FieldValues& fields) override;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    Rect OuterUV() const;
    Rect InnerUV() const;
    Rect AspectFitted(Rect rect) const;
    void PopulateSimple(VertexHelper& helper, Rect rect, Color32 color) const;
    void PopulateSliced(VertexHelper& helper, Rect rect, Color32 color, bool withCentre) const;
    void PopulateTiled(VertexHelper& helper, Rect rect, Color32 color) const;
    void PopulateFilled(VertexHelper& helper, Rect rect, Color32 color) const;

    std::shared_ptr<Sprite> shown;
    Type typeValue = Type::Simple;
    bool keepAspect = false;
    bool centre = true;
    FillMethod method = FillMethod::Radial360;
    float amount = 1;
    int origin = 0;
    bool clockwise = true;
    float unitMultiplier = 1;
};

} // namespace Engine::UI
