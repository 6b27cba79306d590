/*
 * Forwards point and style edits to the shared line and calls Rebuild after them, where thickness
 * and loop skip an unchanged value. FillMesh then draws with the graphic's own colour, so no
 * second colour is stored.
 */
#include "framework/ui/shapes/KLineUI.h"

#include "engine/scene/FieldValues.h"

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

void KLineUI::FillMesh(MeshUIBuilder& builder) { FillLine(builder, Engine::Color32::From(color())); }

void KLineUI::SetFields(const Engine::FieldValues& fields) {
    ShapeUIBehaviour::SetFields(fields);
    ReadStyle(fields);
    // Rebuild follows both reads so that it sees the graphic's fields and the line style together.
    Rebuild();
}

} // namespace Korvane::Shapes
