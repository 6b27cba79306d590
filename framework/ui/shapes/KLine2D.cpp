#include "framework/ui/shapes/KLine2D.h"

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
    _Thickness = value;
    return true;
}

void KLine2D::Test() {
    line.Clear();
    for (const Engine::Vector2 point : {Engine::Vector2{0, 0}, {0, 1}, {1, 1}, {1, -1}, {0, -1}}) line.AddPoint(point);
    SetDirty();
}

void KLine2D::FillMesh(MeshBuilder& builder) {
    KLine::Order order;
    order.type = type;
    order.color = color;
    order.directionNormals = directionNormals;
    order.loop = _Loop;
    order.thickness = _Thickness;
    order.tileY = tileY;
    order.smooth = static_cast<float>(smooth);
    order.smoothPower = smoothPower;
    line.FillMesh(builder, order);
    builder.Optimize(optimizeMesh);
}

void KLine2D::SetFields(const Engine::FieldValues& fields) {
    Shape2DBehaviour::SetFields(fields);
    _Thickness = fields.Float("thickness", _Thickness);
    _Loop = fields.Bool("loop", _Loop);
    type = static_cast<KLine::ConnectionType>(fields.Int("type", static_cast<int>(type)));
    smooth = fields.Int("smooth", smooth);
    smoothPower = fields.Float("smoothPower", smoothPower);
    tileY = fields.Float("tileY", tileY);
    color = Engine::Color32::From(fields.ColorValue("color", color));
    optimizeMesh =
        static_cast<MeshBuilderBase::MeshOptimization>(fields.Int("optimize", static_cast<int>(optimizeMesh)));
    sorting.order = fields.Int("sortingOrder", sorting.order);
    if (const std::string* text = fields.Find("points")) line.SetPoints(ReadPoints(*text));
    SetDirty();
}

std::vector<Engine::Vector2> ReadPoints(const std::string& text) {
    std::vector<Engine::Vector2> points;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view item = std::string_view(text).substr(start, end - start);
        const std::size_t colon = item.find(':');
        if (colon != std::string_view::npos) {
            const auto x = Engine::FieldValues::ParseFloat(item.substr(0, colon));
            const auto y = Engine::FieldValues::ParseFloat(item.substr(colon + 1));
            if (x && y) points.push_back({*x, *y});
        }
        start = end + 1;
    }
    return points;
}

} // namespace Korvane::Shapes
