/*
 * Converts vertex colours to their 32-bit form, empties the mesh and measures its extent.
 */
#include "engine/Mesh.h"

#include <algorithm>

namespace Engine {

void Mesh::SetColors(const std::vector<Color>& values) {
    vertexColors.clear();
    vertexColors.reserve(values.size());
    for (const Color& color : values) vertexColors.push_back(Color32::From(color));
}

void Mesh::Clear() {
    positions.clear();
    uv0.clear();
    uv1.clear();
    vertexColors.clear();
    indices.clear();
}

// Covers x and y only and ignores z. Points (1, 2) and (4, 3) give {1, 2, 3, 1}; an empty mesh
// gives an empty rectangle.
Rect Mesh::bounds() const {
    if (positions.empty()) return {};
    float minX = positions[0].x, maxX = minX, minY = positions[0].y, maxY = minY;
    for (const Vector3& point : positions) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace Engine
