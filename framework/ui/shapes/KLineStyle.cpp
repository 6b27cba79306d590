/*
 * Moves style settings from fields into members, and from members into the order that KLine draws.
 * The fields' current values serve as fallbacks, so a partial set of keys changes only what it
 * names.
 */
#include "framework/ui/shapes/KLineStyle.h"

#include "engine/scene/FieldValues.h"

namespace Korvane::Shapes {

void KLineStyle::ReadStyle(const Engine::FieldValues& fields) {
    _Thickness = fields.Float("thickness", _Thickness);
    _Loop = fields.Bool("loop", _Loop);
    // The number is not checked; KLine draws nothing for a type it does not list.
    type = static_cast<KLine::ConnectionType>(fields.Int("type", static_cast<int>(type)));
    smooth = fields.Int("smooth", smooth);
    smoothPower = fields.Float("smoothPower", smoothPower);
    tileY = fields.Float("tileY", tileY);
    optimizeMesh =
        static_cast<MeshBuilderBase::MeshOptimization>(fields.Int("optimize", static_cast<int>(optimizeMesh)));
    // A present key replaces the points even when none can be read, which empties the line.
    if (const std::string* text = fields.Find("points")) line.SetPoints(ReadPoints(*text));
}

void KLineStyle::FillLine(MeshBuilderBase& builder, Engine::Color32 color) {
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
    // Optimizing comes last because it needs the vertices and triangles already added.
    builder.Optimize(optimizeMesh);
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
            // Both halves must parse: "0:0,bad,1:2" gives (0,0) and (1,2).
            if (x && y) points.push_back({*x, *y});
        }
        // After the last item this lies past the text's end and stops the loop.
        start = end + 1;
    }
    return points;
}

} // namespace Korvane::Shapes
