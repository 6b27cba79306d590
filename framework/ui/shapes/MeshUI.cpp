/*
 * Draws a mesh asset as a UI graphic by handing its state to the same MeshAssetDrawing that Mesh2D
 * uses. The one difference in fitting is the rectangle, which here is pixel-adjusted and required.
 */
#include "framework/ui/shapes/MeshUI.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"

namespace Korvane::Shapes {

void MeshUI::meshAsset(std::shared_ptr<MeshAsset> value) {
    if (value == asset) return;
    asset = std::move(value);
    Rebuild();
}

// There is no equality test as in meshAsset, so setting the same colour also rebuilds.
void MeshUI::Color(Engine::Color value) {
    SetColor(value);
    Rebuild();
}

void MeshUI::RemoveEffect(const std::shared_ptr<IMeshEffect>& effect) {
    effects.Remove(effect);
    Rebuild();
}

void MeshUI::FillMesh(MeshUIBuilder& builder) {
    const auto rect = rectTransform();
    if (!rect) return;
    drawing.Fill(builder, asset.get(), color(), std::make_pair(GetPixelAdjustedRect(), rect->pivot()), effects);
}

void MeshUI::SetFields(const Engine::FieldValues& fields) {
    ShapeUIBehaviour::SetFields(fields);
    if (const std::string* name = fields.Find("mesh")) asset = MeshAsset::Find(*name);
    drawing.SetFields(fields);
    Rebuild();
}

} // namespace Korvane::Shapes
