#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

#include <string>
#include <vector>

namespace KMatchThree::Tools {

/// A named flat shape: an outline and, for rings and frames, one hole inside it.
struct NamedPolygon {
    std::string name;
    std::vector<Engine::Vector2> outline;
    std::vector<Engine::Vector2> hole;
};

/// The game's mesh shapes, in the order they are written.
std::vector<NamedPolygon> Polygons();
/// The triangles of a shape: ear clipping for a plain outline, a strip between the two loops for
/// one with a hole. The first texture coordinates span the shape's bounds.
Engine::Mesh Triangulate(const NamedPolygon& polygon);
/// The shape's mesh asset in the key/value text format.
std::string AssetText(const NamedPolygon& polygon);
/// The signed area of an outline (positive: counter-clockwise).
float SignedArea(const std::vector<Engine::Vector2>& outline);

} // namespace KMatchThree::Tools
