/*
 * Draws the squircle over the object's rectangle and marks it dirty when a setting or the watched
 * rectangle changes. CheckChanges only asks the watch; the size and pivot are read afresh in
 * FillMesh, so they are not stored here.
 */
#include "framework/ui/shapes/KSquircle2D.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"

namespace Korvane::Shapes {

void KSquircle2D::Color(Engine::Color32 value) {
    color = value;
    SetDirty();
}

void KSquircle2D::Power(float value) {
    if (value == _Power) return;
    _Power = value;
    SetDirty();
}

void KSquircle2D::Details(int value) {
    if (value == _Details) return;
    _Details = value;
    SetDirty();
}

bool KSquircle2D::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "power") return false;
    _Power = value;
    return true;
}

void KSquircle2D::CheckChanges() {
    if (watch.Changed(*this)) SetDirty();
}

void KSquircle2D::FillMesh(MeshBuilder& builder) {
    const auto rect = rectTransform();
    // Without a rectangle transform there is no size to fill, so nothing is added.
    if (!rect) return;
    // The result is not needed, as the mesh is being filled anyway; CheckChanges uses the same
    // watch.
    watch.Changed(*this);
    KSquircle::Order order;
    order.color = color;
    order.details = _Details;
    order.power = _Power;
    order.size = rect->rect().size();
    order.pivot = rect->pivot();
    squircle.FillMesh(builder, order);
    builder.Optimize(optimizeMesh);
}

void KSquircle2D::SetFields(const Engine::FieldValues& fields) {
    Shape2DBehaviour::SetFields(fields);
    _Power = fields.Float("power", _Power);
    _Details = fields.Int("details", _Details);
    color = Engine::Color32::From(fields.ColorValue("color", color));
    optimizeMesh =
        static_cast<MeshBuilderBase::MeshOptimization>(fields.Int("optimize", static_cast<int>(optimizeMesh)));
    sorting.order = fields.Int("sortingOrder", sorting.order);
    // The fields are written directly rather than through the setters, so one dirty mark covers
    // them all.
    SetDirty();
}

} // namespace Korvane::Shapes
