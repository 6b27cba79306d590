/*
 * Converts float colours to bytes, empties the channels, and works out the bounds afresh from the
 * positions at each call, with no stored rectangle to refresh.
 */
#include "engine/render/Mesh.h"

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

Rect Mesh::bounds() const { return Rect::Enclosing(positions); }

} // namespace Engine
