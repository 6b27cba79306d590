#include "framework/ui/shapes/KLineUI.h"

#include "engine/scene/FieldValues.h"
#include "framework/ui/shapes/KLine2D.h"

namespace Korvane::Shapes {

void KLineUI::AddPoint(Engine::Vector2 point) {
    line.AddPoint(point);
    Rebuild();
}

void KLineUI::SetPoints(std::vector<Engine::Vector2> points) {
    line.SetPoints(std::move(points));
    Rebuild();
}

void KLineUI::ChangePoint(int id, Engine::Vector2 point) {
    line.ChangePoint(id, point);
    Rebuild();
}

void KLineUI::Clear() {
    ShapeUIBehaviour::Clear();
    line.Clear();
    Rebuild();
}

void KLineUI::Color(Engine::Color value) {
    SetColor(value);
    Rebuild();
}

void KLineUI::Thickness(float value) {
    if (value == _Thickness) return;
    _Thickness = value;
    Rebuild();
}

void KLineUI::Loop(bool value) {
    if (value == _Loop) return;
    _Loop = value;
    Rebuild();
}

void KLineUI::FillMesh(MeshUIBuilder& builder) {
    KLine::Order order;
    order.type = type;
    order.color = Engine::Color32::From(color());
    order.directionNormals = directionNormals;
    order.loop = _Loop;
    order.thickness = _Thickness;
    order.tileY = tileY;
    order.smooth = static_cast<float>(smooth);
    order.smoothPower = smoothPower;
    line.FillMesh(builder, order);
    builder.Optimize(optimizeMesh);
}

void KLineUI::SetFields(const Engine::FieldValues& fields) {
    ShapeUIBehaviour::SetFields(fields);
    _Thickness = fields.Float("thickness", _Thickness);
    _Loop = fields.Bool("loop", _Loop);
    type = static_cast<KLine::ConnectionType>(fields.Int("type", static_cast<int>(type)));
    smooth = fields.Int("smooth", smooth);
    smoothPower = fields.Float("smoothPower", smoothPower);
    tileY = fields.Float("tileY", tileY);
    optimizeMesh =
        static_cast<MeshBuilderBase::MeshOptimization>(fields.Int("optimize", static_cast<int>(optimizeMesh)));
    if (const std::string* text = fields.Find("points")) line.SetPoints(ReadPoints(*text));
    Rebuild();
}

} // namespace Korvane::Shapes
