/*
 * Keeps a graphic's tint and its cached mesh, and hands the mesh to the clipper when drawn.
 * Changes only set a flag; geometry() does the rebuild on the next read, so several changes before
 * a draw cost one. The tint is baked into the vertices, while the state tint and the alpha passed
 * to AppendTo are multiplied in afterwards and need no rebuild.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/GeometryClip.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

void Graphic::SetColor(Color value) {
    // Writing the same colour again, as an animation may do, must not cost a rebuild.
    if (tint == value) return;
    tint = value;
    SetVerticesDirty();
}

namespace {

// The result points into the caller's colour, so it lives no longer than that colour; null means
// the property names no channel.
float* ChannelOf(Color& value, std::string_view property) {
    if (property == "color.r") return &value.r;
    if (property == "color.g") return &value.g;
    if (property == "color.b") return &value.b;
    if (property == "color.a" || property == "alpha") return &value.a;
    return nullptr;
}

} // namespace

bool Graphic::SetAnimatedFloat(std::string_view property, float value) {
    // Works on a copy so that the change goes through SetColor, which compares it and marks the
    // vertices dirty.
    Color animated = tint;
    float* channel = ChannelOf(animated, property);
    if (!channel) return false;
    *channel = value;
    SetColor(animated);
    return true;
}

std::optional<float> Graphic::GetAnimatedFloat(std::string_view property) const {
    Color shown = tint;
    if (const float* channel = ChannelOf(shown, property)) return *channel;
    return std::nullopt;
}

std::shared_ptr<Texture> Graphic::mainTexture() const { return Texture::White(); }

std::shared_ptr<RectTransform> Graphic::rectTransform() const {
    return std::dynamic_pointer_cast<RectTransform>(transform());
}

std::shared_ptr<Canvas> Graphic::canvas() const {
    const auto object = gameObject();
    return object ? object->GetComponentInParent<Canvas>(true) : nullptr;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const auto rect = rectTransform();
    return rect ? rect->rect() : Rect{};
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkDirty(); }

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

const VertexHelper& Graphic::geometry() {
    // The rectangle can change without anyone marking the graphic, so it is compared with the one
    // last built.
    if (verticesDirty || NeedsRebuild() || !(GetPixelAdjustedRect() == builtRect)) Rebuild();
    return built;
}

void Graphic::Rebuild() {
    // Cleared before the mesh is filled, so a mark set during the fill or by a modifier survives
    // and causes another rebuild.
    verticesDirty = false;
    builtRect = GetPixelAdjustedRect();
    built.Clear();
    OnPopulateMesh(built);
    // Each modifier sees the mesh as the one before left it. Disabled behaviours are left out.
    if (const auto object = gameObject())
        for (const auto& component : object->GetAllComponents())
            if (const auto modifier = std::dynamic_pointer_cast<IMeshModifier>(component))
                if (const auto behaviour = std::dynamic_pointer_cast<Behaviour>(component);
                    !behaviour || behaviour->enabled())
                    modifier->ModifyMesh(built);
}

void Graphic::OnPopulateMesh(VertexHelper& helper) {
    helper.AddRectangle(GetPixelAdjustedRect(), {0, 0, 1, 1}, Color32::From(tint));
}

bool Graphic::Raycast(Vector2 localPoint) const {
    const Rect rect = GetPixelAdjustedRect();
    return localPoint.x >= rect.xMin() && localPoint.x <= rect.xMax() && localPoint.y >= rect.yMin() &&
           localPoint.y <= rect.yMax();
}

void Graphic::AppendTo(DrawList& list, const Matrix4x4& toPixels, float alpha, const std::optional<Rect>& clip) {
    const VertexHelper& helper = geometry();
    if (helper.currentIndexCount() < 3) return;
    const auto texture = mainTexture();
    // This local hides the member of the same name, which the vertices already carry and which
    // would otherwise be applied twice. A state alpha of 0.5 with alpha 0.5 draws at 0.25.
    const Color tint{stateTint.r, stateTint.g, stateTint.b, stateTint.a * alpha};
    AppendClipped(list, texture ? texture : Texture::White(), helper, toPixels, tint, clip);
}

void Graphic::SetFields(const FieldValues& fields) {
    // Goes through SetColor so a changed colour marks the mesh; the two flags do not affect the
    // geometry and are set directly.
    SetColor(fields.ColorValue("color", tint));
    raycastTargetValue = fields.Bool("raycastTarget", raycastTargetValue);
    maskableValue = fields.Bool("maskable", maskableValue);
}

} // namespace Engine::UI
