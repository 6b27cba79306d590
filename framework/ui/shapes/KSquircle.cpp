/*
 * Places a centre vertex and a ring of outline points, then joins them into a fan. Each outline
 * point starts on the unit circle, is bent by the two exponents and is scaled to half the size.
 */
#include "framework/ui/shapes/KSquircle.h"

#include "framework/ui/meshes/IShapeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Shapes {

void KSquircle::FillMesh(IShapeBuilder& builder, const Order& order) {
    vertices.clear();
    const Engine::Vector2 size = order.size;
    // Also keeps the divisions below away from zero.
    if (size.x <= 0 || size.y <= 0) return;
    // The corner rounding of a wide or tall shape follows its shorter side.
    const float kx = std::min(size.y / size.x, 1.0f), ky = std::min(size.x / size.y, 1.0f);
    // At 200 x 100 and power 0.5, ex is 0.25 and ey 0.5.
    const float ex = kx * order.power, ey = ky * order.power;
    const Engine::Vector2 centre{(0.5f - order.pivot.x) * size.x, (0.5f - order.pivot.y) * size.y};
    vertices.push_back(centre);
    const auto signOf = [](float value) { return value < 0 ? -1.0f : 1.0f; };
    for (int i = 0; i < order.details; ++i) {
        const float alpha = 2 * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(order.details);
        const float c = std::cos(alpha), s = std::sin(alpha);
        // The power is taken of the absolute value and the sign put back, since a negative base
        // with a fractional exponent gives NaN.
        const Engine::Vector2 unit{signOf(c) * std::pow(std::abs(c), ex), signOf(s) * std::pow(std::abs(s), ey)};
        vertices.push_back(centre + Engine::Vector2::Scale(unit, size) * 0.5f);
    }
    // Indices must start after the vertices the builder already holds.
    const int start = builder.currentVertCount();
    for (const Engine::Vector2 vertex : vertices) builder.AddVert(vertex, order.color);
    if (order.details < 1) return;
    // Closes the ring between the last outline point and the first.
    builder.AddTriangle(start, start + 1, start + order.details, false);
    for (int i = 1; i < order.details; ++i) builder.AddTriangle(start, start + i + 1, start + i, false);
}

} // namespace Korvane::Shapes
