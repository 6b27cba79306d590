/*
 * Draws a sprite as a nine-sliced frame and surrounds it with eight more quads that carry its edge
 * outwards. Mesh building first scales the sprite's borders to the rectangle, then lays a three by
 * three grid of quads, and last adds the surrounding bands from the same outer coordinates, so
 * frame and bands meet without a gap. Field reading creates the sprite from a texture name and
 * marks the graphic dirty for the next build.
 */
#include "framework/ui/graphics/UIFocus.h"

#include "engine/scene/FieldValues.h"

#include <array>

namespace {

using Engine::Rect;
using Engine::Vector2;

void AddQuad(Engine::UI::VertexHelper& helper, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
             Engine::Color32 color) {
    // Taking the current count as base lets quads be appended one after another. The corners run
    // bottom-left, top-left, top-right, bottom-right, and the two triangles share the diagonal
    // from the first to the third.
    const int start = helper.currentVertCount();
    helper.AddVert({min.x, min.y, 0}, color, {uvMin.x, uvMin.y});
    helper.AddVert({min.x, max.y, 0}, color, {uvMin.x, uvMax.y});
    helper.AddVert({max.x, max.y, 0}, color, {uvMax.x, uvMax.y});
    helper.AddVert({max.x, min.y, 0}, color, {uvMax.x, uvMin.y});
    helper.AddTriangle(start, start + 1, start + 2);
    helper.AddTriangle(start + 2, start + 3, start);
}

/// Both borders of an axis, shrunk in proportion when together they exceed the size.
void FitBorders(float& low, float& high, float size) {
    const float sum = low + high;
    // Borders that fit stay as they are, and the second test keeps a zero sum out of the division.
    // Borders of 30 and 10 on a size of 20 become 15 and 5, so the two inner cuts meet instead of
    // crossing.
    if (sum <= size || sum <= 0) return;
    low *= size / sum;
    high *= size / sum;
}

} // namespace

void UIFocus::OnPopulateMesh(Engine::UI::VertexHelper& helper) {
    const auto& shown = sprites.activeSprite();
    // Without a sprite there are no borders to slice, so the base class's geometry is used and no
    // bands are added.
    if (!shown) {
        Graphic::OnPopulateMesh(helper);
        return;
    }
    helper.Clear();
    const Korvane::UI::SpriteUV uv = Korvane::UI::SpriteUV::Of(shown.get());
    const float pixelsPerUnit = shown->pixelsPerUnit() / m_CachedReferencePixelsPerUnit;
    const Rect r = GetPixelAdjustedRect();
    const float divisor = pixelsPerUnit * m_PixelsPerUnitMultiplier;
    const Engine::Vector4 border = shown->border(); // left, bottom, right, top
    // Borders go from sprite pixels to rectangle units. A sprite with 200 pixels per unit gives a
    // ratio of 2 against the reference of 100, so a 20 pixel border is 10 units wide, or 5 with a
    // multiplier of 2.
    float left = border.x / divisor, bottom = border.y / divisor, right = border.z / divisor, top = border.w / divisor;
    FitBorders(left, right, r.width);
    FitBorders(bottom, top, r.height);
    // Four cuts per axis bound three cells. Positions and texture coordinates use the same index,
    // so corners keep their border size while the middle cells stretch.
    const std::array<float, 4> xs{r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const std::array<float, 4> ys{r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const std::array<float, 4> us{uv.outer.xMin(), uv.inner.xMin(), uv.inner.xMax(), uv.outer.xMax()};
    const std::array<float, 4> vs{uv.outer.yMin(), uv.inner.yMin(), uv.inner.yMax(), uv.outer.yMax()};
    const Engine::Color32 tint = Engine::Color32::From(color());
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            AddQuad(helper, {xs[static_cast<std::size_t>(x)], ys[static_cast<std::size_t>(y)]},
                    {xs[static_cast<std::size_t>(x + 1)], ys[static_cast<std::size_t>(y + 1)]},
                    {us[static_cast<std::size_t>(x)], vs[static_cast<std::size_t>(y)]},
                    {us[static_cast<std::size_t>(x + 1)], vs[static_cast<std::size_t>(y + 1)]}, tint);
    // The continuation: eight bands between the rectangle and its grown copy, each sampling a thin
    // strip just outside the sprite's edge.
    const float grow = extraBorder * pixelsPerUnit, e = extraBorderUV;
    const Rect o{r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
    const float uMin = uv.outer.xMin(), uMax = uv.outer.xMax(), vMin = uv.outer.yMin(), vMax = uv.outer.yMax();
    // The four sides come first, each as long as the rectangle's edge, then the four corners fill
    // the gaps between them. For a sprite that covers its whole texture, uMin - e lies below 0, so
    // the texture's wrap mode decides what the bands show.
    AddQuad(helper, {o.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {uMin - e, vMin}, {uMin, vMax}, tint);
    AddQuad(helper, {r.xMax(), r.yMin()}, {o.xMax(), r.yMax()}, {uMax, vMin}, {uMax + e, vMax}, tint);
    AddQuad(helper, {r.xMin(), o.yMin()}, {r.xMax(), r.yMin()}, {uMin, vMin - e}, {uMax, vMin}, tint);
    AddQuad(helper, {r.xMin(), r.yMax()}, {r.xMax(), o.yMax()}, {uMin, vMax}, {uMax, vMax + e}, tint);
    AddQuad(helper, {o.xMin(), o.yMin()}, {r.xMin(), r.yMin()}, {uMin - e, vMin - e}, {uMin, vMin}, tint);
    AddQuad(helper, {r.xMax(), o.yMin()}, {o.xMax(), r.yMin()}, {uMax, vMin - e}, {uMax + e, vMin}, tint);
    AddQuad(helper, {o.xMin(), r.yMax()}, {r.xMin(), o.yMax()}, {uMin - e, vMax}, {uMin, vMax + e}, tint);
    AddQuad(helper, {r.xMax(), r.yMax()}, {o.xMax(), o.yMax()}, {uMax, vMax}, {uMax + e, vMax + e}, tint);
}

void UIFocus::SetFields(const Engine::FieldValues& fields) {
    Graphic::SetFields(fields);
    if (const std::string* name = fields.Find("sprite")) {
        // A name that finds no texture leaves the current sprite in place, and the border is then
        // not read either.
        if (auto texture = Engine::Texture::Find(*name)) {
            auto sprite = Engine::Sprite::Create(std::move(texture));
            if (const std::string* border = fields.Find("border")) {
                float values[4] = {};
                std::size_t start = 0;
                for (float& value : values) {
                    // No colon follows the last part, so the search result is capped to the
                    // string's length. A part that does not parse counts as 0.
                    const std::size_t end = std::min(border->find(':', start), border->size());
                    value = Engine::FieldValues::ParseFloat(std::string_view(*border).substr(start, end - start))
                                .value_or(0);
                    start = end + 1;
                }
                sprite->SetBorder({values[0], values[1], values[2], values[3]});
            }
            SetSprite(std::move(sprite));
        }
    }
    extraBorder = fields.Float("extraBorder", extraBorder);
    extraBorderUV = fields.Float("extraBorderUV", extraBorderUV);
    m_PixelsPerUnitMultiplier = fields.Float("pixelsPerUnitMultiplier", m_PixelsPerUnitMultiplier);
    // The plain fields above mark nothing dirty by themselves.
    SetAllDirty();
}
