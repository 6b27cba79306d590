/*
 * Turns a mesh asset into shape geometry and ties it to a world-space behaviour. MeshAssetDrawing
 * takes the asset's transformed vertices into its own buffer, fits or scales them, then has the
 * effects and the asset write to the builder. Mesh2D supplies the asset, colour, effects and, if
 * it has one, the rectangle. Its setters only mark the shape dirty, and the base calls FillMesh
 * when it rebuilds.
 */
#include "framework/ui/shapes/Mesh2D.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"

namespace Korvane::Shapes {
namespace {

bool Has(MeshUtils::TransformMode mode, MeshUtils::TransformMode flag) { return HasFlag(mode, flag); }

} // namespace

void MeshAssetDrawing::Fill(MeshBuilderBase& builder, const MeshAsset* asset, Engine::Color color,
                            const std::optional<std::pair<Engine::Rect, Engine::Vector2>>& rect,
                            MeshEffectList& effects) {
    if (!asset || asset->vertices.size() < 3) return;
    // The buffer is a member reused by each fill, and the order below only points to it, so it
    // must stay untouched until the last Build call returns.
    asset->GetTransformVertices(transformMode, vertices);
    if (rect) {
        // A failed fit leaves before the effects or the asset have added anything to the builder.
        if (!MeshUtils::TransformVertices(rect->first, rect->second, scalingMode, borders, scale, vertices)) return;
    } else {
        MeshUtils::TransformVertices(scale, vertices);
    }
    MeshAsset::Order order;
    order.builder = &builder;
    order.color = Engine::Color32::From(color);
    order.vertices = &vertices;
    order.transformMode = transformMode;
    order.options = options;
    // A single mirror reverses the winding.
    order.flip = Has(transformMode, MeshUtils::TransformMode::FlipHorizontal) !=
                 Has(transformMode, MeshUtils::TransformMode::FlipVertical);
    effects.Build(MeshEffectOrder::Below, *asset, order);
    asset->BuildMesh(order);
    effects.Build(MeshEffectOrder::Above, *asset, order);
    // Runs last, when the builder already holds the geometry of the effects as well as the
    // asset's.
    builder.GenerateUV(uvGenerator);
}

void MeshAssetDrawing::SetFields(const Engine::FieldValues& fields) {
    if (const std::string* text = fields.Find("borders")) {
        float values[4] = {};
        std::size_t start = 0;
        for (float& value : values) {
            const std::size_t end = std::min(text->find(':', start), text->size());
            value = Engine::FieldValues::ParseFloat(std::string_view(*text).substr(start, end - start)).value_or(0);
            start = end + 1;
        }
        borders = Utilities::RectOffsetFloat(values[0], values[1], values[2], values[3]);
    }
    scale = fields.Float("scale", scale);
    transformMode = static_cast<MeshUtils::TransformMode>(fields.Int("transformMode", static_cast<int>(transformMode)));
    scalingMode = static_cast<MeshUtils::Scaling>(fields.Int("scalingMode", static_cast<int>(scalingMode)));
    options = static_cast<MeshAsset::Order::Options>(fields.Int("options", static_cast<int>(options)));
    uvGenerator = static_cast<MeshBuilderBase::UVGenerator>(fields.Int("uvGenerator", static_cast<int>(uvGenerator)));
}

void Mesh2D::meshAsset(std::shared_ptr<MeshAsset> value) {
    if (value == asset) return;
    asset = std::move(value);
    SetDirty();
}

void Mesh2D::Color(Engine::Color value) {
    if (value == m_Color) return;
    m_Color = value;
    SetDirty();
}

// Stores the value without marking the shape dirty; the base does so in
// OnDidApplyAnimationProperties, so a clip driving several channels needs one rebuild.
bool Mesh2D::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "color.r")
        m_Color.r = value;
    else if (property == "color.g")
        m_Color.g = value;
    else if (property == "color.b")
        m_Color.b = value;
    else if (property == "color.a")
        m_Color.a = value;
    else if (property == "scale")
        drawing.scale = value;
    else
        return false;
    return true;
}

void Mesh2D::RemoveEffect(const std::shared_ptr<IMeshEffect>& effect) {
    effects.Remove(effect);
    SetDirty();
}

void Mesh2D::CheckChanges() {
    if (watch.Changed(*this)) SetDirty();
}

void Mesh2D::FillMesh(MeshBuilder& builder) {
    std::optional<std::pair<Engine::Rect, Engine::Vector2>> rect;
    if (const auto rectangle = rectTransform()) {
        // The result is ignored on purpose: the call records the rectangle being drawn.
        // CheckChanges then compares against what is on screen, and a resize between enabling and
        // the first Update is noticed instead of being taken as the first sighting.
        watch.Changed(*this);
        rect.emplace(rectangle->rect(), rectangle->pivot());
    }
    drawing.Fill(builder, asset.get(), m_Color, rect, effects);
}

void Mesh2D::SetFields(const Engine::FieldValues& fields) {
    Shape2DBehaviour::SetFields(fields);
    // Without a "mesh" key the current asset stays; with one, the lookup's result replaces it.
    if (const std::string* name = fields.Find("mesh")) asset = MeshAsset::Find(*name);
    m_Color = fields.ColorValue("color", m_Color);
    sorting.order = fields.Int("sortingOrder", sorting.order);
    drawing.SetFields(fields);
    SetDirty();
}

} // namespace Korvane::Shapes
