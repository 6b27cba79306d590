/*
 * Keeps a world-space line's points and style, and marks the shape dirty when they are edited. The
 * setters do not build geometry themselves; FillMesh does that from the current values, with the
 * colour kept here.
 */
#include "framework/ui/shapes/KLine2D.h"

#include "engine/render/SortingLayer.h"
#include "engine/scene/FieldValues.h"

namespace Korvane::Shapes {

void KLine2D::AddPoint(Engine::Vector2 point) {
    line.AddPoint(point);
    SetDirty();
}

void KLine2D::SetPoints(std::vector<Engine::Vector2> points) {
    line.SetPoints(std::move(points));
    SetDirty();
}

void KLine2D::ChangePoint(int id, Engine::Vector2 point) {
    line.ChangePoint(id, point);
    // The line is marked dirty even when the index was out of range and no point moved.
    SetDirty();
}

void KLine2D::Clear() {
    Shape2DBehaviour::Clear();
    line.Clear();
    SetDirty();
}

void KLine2D::Color(Engine::Color32 value) {
    color = value;
    SetDirty();
}

void KLine2D::Thickness(float value) {
    if (value == _Thickness) return;
    _Thickness = value;
    SetDirty();
}

void KLine2D::Loop(bool value) {
    if (value == _Loop) return;
    _Loop = value;
    SetDirty();
}

bool KLine2D::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "thickness") return false;
    // A true result means that the name was recognised, not that the value differed.
    _Thickness = value;
    return true;
}

void KLine2D::Test() {
    line.Clear();
    // Points go straight to the line, so the whole path needs just one dirty mark.
    for (const Engine::Vector2 point : {Engine::Vector2{0, 0}, {0, 1}, {1, 1}, {1, -1}, {0, -1}}) line.AddPoint(point);
    SetDirty();
}

void KLine2D::FillMesh(MeshBuilder& builder) { FillLine(builder, color); }

void KLine2D::SetFields(const Engine::FieldValues& fields) {
    Shape2DBehaviour::SetFields(fields);
    ReadStyle(fields);
    color = Engine::Color32::From(fields.ColorValue("color", color));
    // Without the key the current layer stays.
    if (const std::string* layer = fields.Find("sortingLayer"))
        sorting.layerID = Engine::SortingLayer::NameToID(*layer);
    sorting.order = fields.Int("sortingOrder", sorting.order);
    SetDirty();
}

} // namespace Korvane::Shapes
