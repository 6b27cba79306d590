#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/VertexHelper.h"

#include <memory>
#include <optional>

namespace Engine {
class DrawList;
struct DrawVertex;
} // namespace Engine

namespace Engine::UI {

/// Appends a graphic's geometry to a draw list: mapped to pixels, colours multiplied, and cut to a
/// pixel rectangle (from the target's top-left). Geometry wholly outside is dropped, wholly inside
/// goes as it is, and upright quads stay upright quads when cut, so the backends can still blit them.
void AppendClipped(DrawList& list, const std::shared_ptr<Texture>& texture, const VertexHelper& helper,
                   const Matrix4x4& toPixels, const Color& tint, const std::optional<Rect>& clip);

/// Cuts a convex polygon of draw vertices to a pixel rectangle, interpolating positions, texture
/// coordinates and colours; the result is empty when nothing of it lies inside.
std::vector<DrawVertex> ClipPolygon(std::vector<DrawVertex> polygon, const Rect& clip);

/// The intersection of two rectangles; empty (zero size) when they do not overlap.
Rect Intersect(const Rect& a, const Rect& b);

} // namespace Engine::UI
