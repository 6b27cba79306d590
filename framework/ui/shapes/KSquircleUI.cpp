/*
 * Feeds the settings of a squircle into a UI graphic's mesh. The setters and SetFields store
 * values and ask the base for a rebuild. When the toolkit next wants geometry, the base calls
 * FillMesh, which packs those values with the current rectangle, pivot and colour into one order.
 */
#include "framework/ui/shapes/KSquircleUI.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"

namespace Korvane::Shapes {

void KSquircleUI::Power(float value) {
    if (value == _Power) return;
    _Power = value;
    Rebuild();
}

void KSquircleUI::Details(int value) {
    if (value == _Details) return;
    _Details = value;
    Rebuild();
}

bool KSquircleUI::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "power") return ShapeUIBehaviour::SetAnimatedFloat(property, value);
    // No rebuild is requested here; OnDidApplyAnimationProperties in the base does that after the
    // clip's values are written.
    _Power = value;
    return true;
}

void KSquircleUI::FillMesh(MeshUIBuilder& builder) {
    const auto rect = rectTransform();
    if (!rect) return;
    KSquircle::Order order;
    order.color = Engine::Color32::From(color());
    order.details = _Details;
    order.power = _Power;
    order.size = GetPixelAdjustedRect().size();
    order.pivot = rect->pivot();
    squircle.FillMesh(builder, order);
    builder.Optimize(optimizeMesh);
}

void KSquircleUI::SetFields(const Engine::FieldValues& fields) {
    ShapeUIBehaviour::SetFields(fields);
    _Power = fields.Float("power", _Power);
    _Details = fields.Int("details", _Details);
    optimizeMesh =
        static_cast<MeshBuilderBase::MeshOptimization>(fields.Int("optimize", static_cast<int>(optimizeMesh)));
    Rebuild();
}

} // namespace Korvane::Shapes
