/*
 * Mesh effects that rewrite the vertices a graphic has already produced: two gradients that
 * recolour them and an outline that multiplies them. Each effect does nothing while inactive or on
 * an empty mesh; otherwise it reads the triangle stream into one shared list, changes it there and
 * hands it back to the helper. Because that list is shared, an effect must finish with it before
 * another one starts. The gradients first measure the geometry, then turn each vertex's place in
 * it into a position on the colour ramp.
 */
#include "framework/ui/graphics/UIGradient.h"

#include "engine/scene/FieldValues.h"
#include "framework/core/values/BoundDetector.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Engine::Vector2;
using Engine::UI::UIVertex;

// Shared working list: each use runs from start to end without yielding.
std::vector<UIVertex>& WorkingList() {
    // Being static, the list keeps its capacity between builds, so repeated rebuilds seldom
    // allocate.
    static std::vector<UIVertex> list;
    return list;
}

Engine::Color32 Tinted(Engine::Color32 vertex, Engine::Color g, bool multiply) {
    // Alpha takes part too: multiplying keeps a faded vertex faded, while replacing discards its
    // alpha.
    return Engine::Color32::From(multiply ? Engine::Color(vertex) * g : g);
}

// Rotates counter-clockwise with y pointing up: (1, 0) turned by 90 degrees becomes (0, 1).
Vector2 Turned(Vector2 v, float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    return {v.x * std::cos(radians) - v.y * std::sin(radians), v.x * std::sin(radians) + v.y * std::cos(radians)};
}

} // namespace

namespace Korvane::UI {

void UIGradient::ModifyMesh(Engine::UI::VertexHelper& helper) {
    if (!isActiveAndEnabled() || helper.currentVertCount() == 0) return;
    auto& list = WorkingList();
    helper.GetUIVertexStream(list);
    Utilities::BoundDetector2D bounds;
    bounds.Clear();
    for (const UIVertex& vertex : list) bounds.Set(vertex.position.xy());
    const Vector2 centre = bounds.GetBound().center();
    if (GradientType == Type::Linear) {
        const Vector2 u = Turned({1, 0}, angle);
        Utilities::BoundDetector range;
        range.Clear();
        // The range is measured without offset and scale, so those two move and stretch the ramp
        // against fixed ends. With projections from -50 to 50 and scale 2, the end vertices land
        // at -25 and 25, giving t 0.25 and 0.75.
        for (const UIVertex& vertex : list) range.Set(Vector2::Dot(u, vertex.position.xy() - centre));
        const float span = range.max - range.min;
        for (UIVertex& vertex : list) {
            const float along = Vector2::Dot(u, (vertex.position.xy() - centre - offset) / scale);
            // Geometry with no extent along the direction takes the gradient's first colour.
            const float t = span != 0 ? (along - range.min) / span : 0;
            vertex.color = Tinted(vertex.color, gradient.Evaluate(t), multiply);
        }
    } else {
        float reach = 0;
        // The farthest vertex sets the radius at which t reaches 1; for a 60 by 80 rectangle that
        // is the corner distance, 50.
        for (const UIVertex& vertex : list) reach = std::max(reach, (vertex.position.xy() - centre).magnitude());
        for (UIVertex& vertex : list) {
            const float t =
                reach > 0 && scale != 0
                    ? std::clamp(((vertex.position.xy() - centre - offset) / scale).magnitude() / reach, 0.0f, 1.0f)
                    : 1.0f;
            vertex.color = Tinted(vertex.color, gradient.Evaluate(t), multiply);
        }
    }
    helper.AddUIVertexTriangleStream(list);
}

void UIGradient::SetFields(const Engine::FieldValues& fields) {
    BaseMeshEffect::SetFields(fields);
    // The number is not checked: ModifyMesh treats any value other than Linear as radial.
    GradientType = static_cast<Type>(fields.Int("gradientType", static_cast<int>(GradientType)));
    offset = fields.Vector2Value("offset", offset);
    angle = fields.Float("angle", angle);
    scale = fields.Float("scale", scale);
    multiply = fields.Bool("multiply", multiply);
    // One of the two keys is enough to replace the whole gradient with a two-key one.
    if (fields.Find("from") || fields.Find("to")) {
        const Engine::Color from = fields.ColorValue("from"), to = fields.ColorValue("to");
        gradient.SetKeys({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
    }
    Refresh();
}

void UIOutline2::ModifyMesh(Engine::UI::VertexHelper& helper) {
    if (!isActiveAndEnabled() || helper.currentVertCount() == 0) return;
    static std::map<int, std::vector<Vector2>> directionCache;
    auto& directions = directionCache[sides];
    // Directions depend only on the number of sides, so all outlines with the same number share
    // one entry, filled on first use. Zero or negative sides give no directions, and the geometry
    // passes through unchanged.
    if (directions.size() != static_cast<std::size_t>(std::max(sides, 0))) {
        directions.clear();
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(sides);
            directions.push_back({std::cos(angle), std::sin(angle)});
        }
    }
    auto& list = WorkingList();
    helper.GetUIVertexStream(list);
    const std::size_t m = list.size();
    const Engine::Color32 tint = Engine::Color32::From(effectColor());
    // Each step appends a copy of the block it works on and turns the block itself into the shadow:
    // the copies pile up in front, the untouched geometry stays last and draws on top.
    list.reserve(m * (directions.size() + 1));
    for (std::size_t i = 0; i < directions.size(); ++i) {
        // With distance (1, -1), size 2 and direction (1, 0) the copy moves by (3, -1).
        const Vector2 shift = effectDistance() + directions[i] * outlineSize;
        const std::size_t start = i * m;
        // The copy must be taken before the block is shifted. With 6 vertices and 2 sides, step 0
        // copies 0-5 to 6-11 and shifts 0-5; step 1 copies 6-11 to 12-17 and shifts 6-11, leaving
        // 12-17 as the original.
        for (std::size_t index = start; index < start + m; ++index) list.push_back(list[index]);
        for (std::size_t index = start; index < start + m; ++index) {
            UIVertex& vertex = list[index];
            vertex.position = vertex.position + Engine::Vector3{shift.x, shift.y, 0};
            // The outline fades with the graphic: a tint alpha of 128 on a vertex alpha of 128
            // gives 64.
            const auto alpha =
                useGraphicAlpha() ? static_cast<std::uint8_t>(std::lround(tint.a * (vertex.color.a / 255.0f))) : tint.a;
            vertex.color = {tint.r, tint.g, tint.b, alpha};
        }
    }
    helper.AddUIVertexTriangleStream(list);
}

void UIOutline2::SetFields(const Engine::FieldValues& fields) {
    Shadow::SetFields(fields);
    outlineSize = fields.Float("outlineSize", outlineSize);
    sides = fields.Int("sides", sides);
}

} // namespace Korvane::UI

namespace Korvane::Sorvel::UI {

void UIGradientLegacy::SetStartColor(Engine::Color value) {
    if (value == startColor) return;
    startColor = value;
    Refresh();
}

void UIGradientLegacy::SetEndColor(Engine::Color value) {
    if (value == endColor) return;
    endColor = value;
    Refresh();
}

void UIGradientLegacy::ModifyMesh(Engine::UI::VertexHelper& helper) {
    if (!isActiveAndEnabled() || helper.currentVertCount() == 0) return;
    auto& list = WorkingList();
    helper.GetUIVertexStream(list);
    const bool vertical = GradientType == Type::Vertical;
    const auto coordinate = [vertical](const UIVertex& vertex) {
        return vertical ? vertex.position.y : vertex.position.x;
    };
    float lo = coordinate(list.front()), hi = lo;
    for (const UIVertex& vertex : list) {
        lo = std::min(lo, coordinate(vertex));
        hi = std::max(hi, coordinate(vertex));
    }
    const float span = hi - lo;
    for (UIVertex& vertex : list) {
        // The offset is subtracted after normalising and the result clamped. With offset 0.25 the
        // first quarter of the axis holds the ramp's starting colour, and the far end reaches only
        // 0.75.
        const float t = std::clamp((span != 0 ? (coordinate(vertex) - lo) / span : 0) - Offset, 0.0f, 1.0f);
        // t grows upwards, so the vertical ramp swaps its colours to put the start colour on top.
        const Engine::Color shade =
            vertical ? Engine::Color::Lerp(endColor, startColor, t) : Engine::Color::Lerp(startColor, endColor, t);
        vertex.color = Tinted(vertex.color, shade, multiply);
    }
    helper.AddUIVertexTriangleStream(list);
}

void UIGradientLegacy::SetFields(const Engine::FieldValues& fields) {
    BaseMeshEffect::SetFields(fields);
    GradientType = static_cast<Type>(fields.Int("gradientType", static_cast<int>(GradientType)));
    Offset = fields.Float("offset", Offset);
    multiply = fields.Bool("multiply", multiply);
    // Writing the members directly avoids a refresh per colour; the one at the end covers them
    // all.
    startColor = fields.ColorValue("startColor", startColor);
    endColor = fields.ColorValue("endColor", endColor);
    Refresh();
}

} // namespace Korvane::Sorvel::UI
