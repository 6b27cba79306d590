/*
 * Builds a circle as a triangle fan in the graphic's colour, then a ring around it that fades to
 * the rim colour. Both parts share one list of directions, and the ring reuses the fan's outer
 * vertices, so the order in which vertices are added fixes the indices used by the triangles.
 */
#include "framework/ui/graphics/UICircle.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>

void UICircle::OnPopulateMesh(Engine::UI::VertexHelper& helper) {
    using Engine::Vector2;
    helper.Clear();
    const int n = std::max(3, segments);
    const float b = std::max(0.0f, smoothBorderSize);
    const Engine::Rect rect = GetPixelAdjustedRect();
    const float r = std::min(rect.width, rect.height) / 2;
    const auto transform = rectTransform();
    const Vector2 pivot = transform ? transform->pivot() : Vector2{0.5f, 0.5f};
    // The space left over on the longer side is shared out by the pivot. A 200 by 100 rectangle
    // with pivot (0, 0.5) has r 50 and 100 spare, so the centre moves 50 left and the circle
    // touches the left edge.
    const Vector2 c = rect.center() + Vector2::Scale(pivot - Vector2{0.5f, 0.5f}, rect.size() - Vector2{2 * r, 2 * r});
    const Engine::Color32 tint = Engine::Color32::From(color());
    const Vector2 middle{0.5f, 0.5f};
    helper.AddVert({c.x, c.y, 0}, tint, middle);
    std::vector<Vector2> directions;
    directions.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(n);
        directions.push_back({std::cos(angle), std::sin(angle)});
    }
    const float inner = r - b;
    for (const Vector2 d : directions) {
        const Vector2 at = c + d * inner;
        // Texture coordinates shrink with the inner radius, so the image runs on unbroken into the
        // rim; a zero radius would divide by zero.
        helper.AddVert({at.x, at.y, 0}, tint, r > 0 ? middle + d * (inner / (2 * r)) : middle);
    }
    // Vertex 0 is the centre and 1 to n the inner outline; the last triangle closes the loop back
    // to 1.
    for (int i = 1; i < n; ++i) helper.AddTriangle(0, i, i + 1);
    helper.AddTriangle(0, n, 1);
    if (b == 0) return;
    const Engine::Color32 rim = Engine::Color32::From(borderColor);
    for (const Vector2 d : directions) {
        const Vector2 at = c + d * r;
        helper.AddVert({at.x, at.y, 0}, rim, middle + d * 0.5f);
    }
    // The outer outline follows as n + 1 to 2n, so inner point i pairs with outer point n + i.
    for (int i = 1; i < n; ++i) {
        helper.AddTriangle(i, i + 1, n + i);
        helper.AddTriangle(i + 1, n + i, n + i + 1);
    }
    helper.AddTriangle(n, 1, 2 * n);
    helper.AddTriangle(2 * n, 1, n + 1);
}

void UICircle::SetFields(const Engine::FieldValues& fields) {
    Graphic::SetFields(fields);
    segments = fields.Int("segments", segments);
    smoothBorderSize = fields.Float("smoothBorderSize", smoothBorderSize);
    SetAllDirty();
}
