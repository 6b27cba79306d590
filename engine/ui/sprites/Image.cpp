/*
 * Turns a sprite and its fill settings into the quads or triangle fan of a UI mesh. Setters store
 * a value and mark what depends on it as dirty; OnPopulateMesh later picks the routine for the
 * image type. Those routines share two conversions: sprite pixels to rectangle units through
 * pixelsPerUnit, and sprite pixels to texture coordinates through OuterUV and InnerUV. Borders are
 * held as left, bottom, right, top in x, y, z, w. The size methods report the same pixel measures
 * to the layout groups.
 */
#include "engine/ui/sprites/Image.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/sprites/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::UI {
namespace {

/// Many more tiles than any screen shows: beyond it tiles grow instead of the geometry.
constexpr int maximumTiles = 4096;

// Carries a point over by its fraction of each side: (5, 5) in a 10 by 10 rectangle at the origin
// lands at (0.75, 0.5) in one with x 0.5, y 0, width 0.5, height 1. A side of zero length gives
// fraction 0, which avoids a division by zero.
Vector2 Map(Rect from, Rect to, Vector2 point) {
    const float x = from.width != 0 ? (point.x - from.x) / from.width : 0;
    const float y = from.height != 0 ? (point.y - from.y) / from.height : 0;
    return {to.x + x * to.width, to.y + y * to.height};
}

} // namespace

// A new sprite can change the texture and the layout sizes as well as the geometry, so everything
// is marked, but only when the sprite really differs.
void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (shown == value) return;
    shown = std::move(value);
    SetAllDirty();
}

// The type also decides whether borders count towards the minimum size, so marking the vertices
// alone would not be enough.
void Image::SetType(Type value) {
    typeValue = value;
    SetAllDirty();
}

// The reported layout sizes do not depend on this setting, so only the vertices are marked.
void Image::SetPreserveAspect(bool value) {
    keepAspect = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    centre = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    method = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping, so an animation that holds a value, or pushes past 0 or 1, does not
    // rebuild the mesh each time.
    if (clamped == amount) return;
    amount = clamped;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    origin = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    clockwise = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // Sizes are divided by this factor, so the floor keeps a zero or negative multiplier out of
    // those divisions.
    unitMultiplier = std::max(value, 0.01f);
    SetAllDirty();
}

// A sprite of 200 pixels per unit with multiplier 1 gives 2, so 64 sprite pixels cover 32
// rectangle units. Without a sprite, 100 is assumed and the result is the multiplier alone.
float Image::pixelsPerUnit() const {
    const float spriteUnits = shown ? shown->pixelsPerUnit() : 100;
    return spriteUnits / 100 * unitMultiplier;
}

void Image::SetNativeSize() {
    const auto rect = rectTransform();
    if (!shown || !rect) return;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

// The white texture leaves the tint unchanged, so an image without a sprite or texture draws as
// plain colour.
std::shared_ptr<Texture> Image::mainTexture() const {
    return shown && shown->texture() ? shown->texture() : Texture::White();
}

float Image::minWidth() const {
    // Only sliced and tiled images draw a border that needs room. Others answer 0, which counts as
    // an opinion, unlike a negative value.
    if (!shown || (typeValue != Type::Sliced && typeValue != Type::Tiled)) return 0;
    // Left plus right border: 12 and 12 pixels at 2 pixels per unit need 12 units.
    return (shown->border().x + shown->border().z) / pixelsPerUnit();
}

float Image::preferredWidth() const { return shown ? shown->rect().width / pixelsPerUnit() : 0; }

float Image::minHeight() const {
    if (!shown || (typeValue != Type::Sliced && typeValue != Type::Tiled)) return 0;
    return (shown->border().y + shown->border().w) / pixelsPerUnit();
}

float Image::preferredHeight() const { return shown ? shown->rect().height / pixelsPerUnit() : 0; }

Rect Image::OuterUV() const {
    if (!shown || !shown->texture()) return {0, 0, 1, 1};
    const float width = static_cast<float>(shown->texture()->width());
    const float height = static_cast<float>(shown->texture()->height());
    const Rect region = shown->rect();
    // The sprite's region is measured from the top of the texture but v runs from the bottom,
    // hence the flip. In a texture 100 high, a region at y 10 with height 30 ends at 40, so v
    // starts at 0.6 and spans 0.3.
    return {region.x / width, 1 - region.yMax() / height, region.width / width, region.height / height};
}

Rect Image::InnerUV() const {
    const Rect outer = OuterUV();
    if (!shown || !shown->texture()) return outer;
    const float width = static_cast<float>(shown->texture()->width());
    const float height = static_cast<float>(shown->texture()->height());
    const Vector4 border = shown->border();
    // Moves each edge inwards by its border as a share of the whole texture, not of the sprite: 10
    // pixels in a texture 100 wide is 0.1.
    return {outer.x + border.x / width, outer.y + border.y / height, outer.width - (border.x + border.z) / width,
            outer.height - (border.y + border.w) / height};
}

// Shrinks the side that is too long and never enlarges the other. The pivot decides where the
// spare room goes: a square sprite in a 200 by 100 rectangle with pivot 0.5 becomes 100 wide and
// moves right by 50. Heights of zero or less return early because both ratios divide by them.
Rect Image::AspectFitted(Rect rect) const {
    if (!keepAspect || !shown || shown->rect().height <= 0 || rect.height <= 0) return rect;
    const float aspect = shown->rect().width / shown->rect().height;
    const auto place = rectTransform();
    const Vector2 pivot = place ? place->pivot() : Vector2{0.5f, 0.5f};
    if (rect.width / rect.height > aspect) {
        const float width = rect.height * aspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    } else {
        const float height = rect.width / aspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}

void Image::OnPopulateMesh(VertexHelper& helper) {
    const Rect rect = GetPixelAdjustedRect();
    const Color32 tint = Color32::From(color());
    // Without a sprite the type is not consulted, so the fill amount has no effect and the whole
    // rectangle is tinted.
    if (!shown) {
        helper.AddRectangle(rect, {0, 0, 1, 1}, tint);
        return;
    }
    const Vector4 border = shown->border();
    const bool hasBorder = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
    switch (typeValue) {
    case Type::Sliced:
        // Without a border there is nothing to slice, so the sprite is stretched; this path skips
        // AspectFitted, so preserveAspect does not apply.
        if (hasBorder) return PopulateSliced(helper, rect, tint, centre);
        return PopulateSimple(helper, rect, tint);
    case Type::Tiled:
        return PopulateTiled(helper, rect, tint);
    case Type::Filled:
        return PopulateFilled(helper, AspectFitted(rect), tint);
    case Type::Simple:
        return PopulateSimple(helper, AspectFitted(rect), tint);
    }
}

void Image::PopulateSimple(VertexHelper& helper, Rect rect, Color32 tint) const {
    helper.AddRectangle(rect, OuterUV(), tint);
}

// Cuts the rectangle and the sprite with four lines each way and pairs the resulting cells, so
// corners keep their size while edges and centre stretch.
void Image::PopulateSliced(VertexHelper& helper, Rect rect, Color32 tint, bool withCentre) const {
    const Vector4 border = shown->border();
    const float units = pixelsPerUnit();
    float left = border.x / units, bottom = border.y / units, right = border.z / units, top = border.w / units;
    // Borders wider than the rectangle shrink together, keeping their proportion.
    if (left + right > rect.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 get factor 0.5 and become 15 and 5, leaving no
        // middle column. The texture coordinates stay as they were, so the border art is squeezed
        // rather than cropped.
        const float factor = rect.width / (left + right);
        left *= factor;
        right *= factor;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float factor = rect.height / (bottom + top);
        bottom *= factor;
        top *= factor;
    }
    const Rect outer = OuterUV(), inner = InnerUV();
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    const float us[4] = {outer.xMin(), inner.xMin(), inner.xMax(), outer.xMax()};
    const float vs[4] = {outer.yMin(), inner.yMin(), inner.yMax(), outer.yMax()};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !withCentre) continue;
            // A missing border or a squeezed-out middle gives a cell without area, which is left
            // out of the mesh.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            helper.AddRectangle({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                                {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, tint);
        }
}

void Image::PopulateTiled(VertexHelper& helper, Rect rect, Color32 tint) const {
    const Vector4 border = shown->border();
    const float units = pixelsPerUnit();
    Rect area = rect;
    Rect tileUV = OuterUV();
    Vector2 tile{shown->rect().width / units, shown->rect().height / units};
    const bool hasBorder = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
    if (hasBorder) {
        // The border is drawn as a sliced frame; the inside repeats the sprite's inner part.
        PopulateSliced(helper, rect, tint, false);
        if (!centre) return;
        const float left = border.x / units, bottom = border.y / units, right = border.z / units,
                    top = border.w / units;
        // Uses the unshrunk borders. Where PopulateSliced had to shrink them, this width or height
        // is negative and the check below ends the method with only the frame drawn.
        area = {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - bottom - top};
        tileUV = InnerUV();
        tile = {(shown->rect().width - border.x - border.z) / units,
                (shown->rect().height - border.y - border.w) / units};
    }
    // Besides skipping empty areas, this keeps zero tile sizes out of the divisions below and out
    // of the loop steps, which would then never advance.
    if (area.width <= 0 || area.height <= 0 || tile.x <= 0 || tile.y <= 0) return;
    const float columns = std::ceil(area.width / tile.x), rows = std::ceil(area.height / tile.y);
    if (columns * rows > maximumTiles) {
        // The square root spreads the growth over both axes: 128 by 128 tiles are 4 times the
        // limit, so tiles double in size and 64 by 64 remain.
        const float grow = std::sqrt(columns * rows / maximumTiles);
        tile = tile * grow;
    }
    for (float y = area.yMin(); y < area.yMax(); y += tile.y)
        for (float x = area.xMin(); x < area.xMax(); x += tile.x) {
            // The last tile in a row or column is cut at the area's edge and its texture share is
            // cut alike: tiles 40 wide over 100 leave a third one 20 wide showing half the
            // sprite's width.
            const float width = std::min(tile.x, area.xMax() - x), height = std::min(tile.y, area.yMax() - y);
            helper.AddRectangle({x, y, width, height},
                                {tileUV.x, tileUV.y, tileUV.width * width / tile.x, tileUV.height * height / tile.y},
                                tint);
        }
}

void Image::PopulateFilled(VertexHelper& helper, Rect rect, Color32 tint) const {
    if (amount <= 0) return;
    const Rect uv = OuterUV();
    if (amount >= 1) return helper.AddRectangle(rect, uv, tint);
    if (method == FillMethod::Horizontal) {
        // Rectangle and texture are cut by the same share, so the sprite is uncovered rather than
        // squeezed. With width 200 and amount 0.25 the part is 50 wide, starting at 0 from the
        // left or at 150 for origin 1.
        const float width = rect.width * amount;
        const Rect part{origin == 1 ? rect.xMax() - width : rect.xMin(), rect.y, width, rect.height};
        const float uvWidth = uv.width * amount;
        return helper.AddRectangle(part, {origin == 1 ? uv.xMax() - uvWidth : uv.xMin(), uv.y, uvWidth, uv.height},
                                   tint);
    }
    if (method == FillMethod::Vertical) {
        const float height = rect.height * amount;
        const Rect part{rect.x, origin == 1 ? rect.yMax() - height : rect.yMin(), rect.width, height};
        const float uvHeight = uv.height * amount;
        return helper.AddRectangle(part, {uv.x, origin == 1 ? uv.yMax() - uvHeight : uv.yMin(), uv.width, uvHeight},
                                   tint);
    }
    // Radial: a fan from the centre through the rectangle's edge, from the origin's side onwards.
    const Vector2 centreAt = rect.center();
    const float halfWidth = rect.width / 2, halfHeight = rect.height / 2;
    constexpr float pi = std::numbers::pi_v<float>;
    // Angles run counterclockwise from the right with y upwards, so the entries are bottom, right,
    // top and left, in the order of the origin numbers.
    const float startAngles[4] = {-pi / 2, 0, pi / 2, pi};
    const float start = startAngles[std::clamp(origin, 0, 3)];
    // Clockwise is negative for that reason: amount 0.25 from the top goes from 90 degrees to 0.
    const float sweep = amount * 2 * pi * (clockwise ? -1.0f : 1.0f);
    // Follows a ray from the centre to whichever side it meets first. A ray almost parallel to a
    // pair of sides gets infinity for that pair, so the other pair decides and nothing is divided
    // by a value near zero.
    const auto edgePoint = [&](float angle) {
        const float c = std::cos(angle), s = std::sin(angle);
        const float tx = std::fabs(c) > 1e-6f ? halfWidth / std::fabs(c) : INFINITY;
        const float ty = std::fabs(s) > 1e-6f ? halfHeight / std::fabs(s) : INFINITY;
        const float t = std::min(tx, ty);
        return Vector2{centreAt.x + c * t, centreAt.y + s * t};
    };
    std::vector<float> angles{start};
    // Corners inside the sweep need their own vertices; a triangle between points on two different
    // sides would cut the corner off.
    const float cornerAngles[4] = {std::atan2(halfHeight, halfWidth), std::atan2(halfHeight, -halfWidth),
                                   std::atan2(-halfHeight, -halfWidth), std::atan2(-halfHeight, halfWidth)};
    std::vector<float> progress;
    for (const float corner : cornerAngles) {
        // Distance from the start in the direction of the sweep, brought into one turn by the
        // loops below. On a square swept clockwise from the top by 0.25, the upper right corner
        // lies 45 degrees along and is kept, while the upper left lies 315 along and is dropped.
        float along = (corner - start) * (clockwise ? -1.0f : 1.0f);
        while (along <= 0) along += 2 * pi;
        while (along > 2 * pi) along -= 2 * pi;
        if (along < std::fabs(sweep)) progress.push_back(along);
    }
    // The corners are listed by position, not by distance along the sweep; unsorted, the fan's
    // triangles would overlap.
    std::sort(progress.begin(), progress.end());
    for (const float along : progress) angles.push_back(start + along * (clockwise ? -1.0f : 1.0f));
    angles.push_back(start + sweep);
    // Indices count from here, so the fan stays correct if the helper already holds vertices.
    const int first = helper.currentVertCount();
    helper.AddVert({centreAt.x, centreAt.y, 0}, tint, Map(rect, uv, centreAt));
    for (const float angle : angles) {
        const Vector2 at = edgePoint(angle);
        helper.AddVert({at.x, at.y, 0}, tint, Map(rect, uv, at));
    }
    // Each triangle joins the centre to two neighbouring rim points, so three angles, such as 90,
    // 45 and 0 degrees, give two triangles.
    for (int index = 1; index + 1 <= static_cast<int>(angles.size()); ++index)
        helper.AddTriangle(first, first + index, first + index + 1);
}

// Each key falls back on the current value, so a partial set of fields changes only what it names.
// Numbers are clamped before they become enum values, which keeps the type within the cases
// OnPopulateMesh handles.
void Image::SetFields(const FieldValues& fields) {
    Graphic::SetFields(fields);
    if (const std::string* name = fields.Find("sprite")) SetSprite(SpriteSheet::FindSprite(*name));
    // A template's "type" names the component's class, so templates give the image's type as "imageType".
    typeValue = static_cast<Type>(std::clamp(fields.Int("type", static_cast<int>(typeValue)), 0, 3));
    // Read second with the first result as its fallback, so "imageType" wins where both keys are
    // given.
    typeValue = static_cast<Type>(std::clamp(fields.Int("imageType", static_cast<int>(typeValue)), 0, 3));
    keepAspect = fields.Bool("preserveAspect", keepAspect);
    centre = fields.Bool("fillCenter", centre);
    method = static_cast<FillMethod>(std::clamp(fields.Int("fillMethod", static_cast<int>(method)), 0, 2));
    SetFillAmount(fields.Float("fillAmount", amount));
    origin = std::clamp(fields.Int("fillOrigin", origin), 0, 3);
    clockwise = fields.Bool("fillClockwise", clockwise);
    SetPixelsPerUnitMultiplier(fields.Float("pixelsPerUnitMultiplier", unitMultiplier));
    // Several fields above are written directly, without their setters, so this call is what marks
    // their changes.
    SetAllDirty();
}

// Goes through SetFillAmount, so animated values are clamped too; other property names are left to
// Graphic, whose result is passed on.
bool Image::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "fill") return Graphic::SetAnimatedFloat(property, value);
    SetFillAmount(value);
    return true;
}

std::optional<float> Image::GetAnimatedFloat(std::string_view property) const {
    if (property == "fill") return fillAmount();
    return Graphic::GetAnimatedFloat(property);
}

} // namespace Engine::UI
