#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <functional>
#include <string>
#include <vector>

namespace KMatchThree::Art {

/// A signed distance in pixels from a point to a shape's edge: negative inside.
using Shape = std::function<float(Engine::Vector2)>;
/// A colour for a point (a gradient, a highlight).
using Paint = std::function<Engine::Color(Engine::Vector2)>;

/// A picture drawn with anti-aliased shapes given as distance functions, painted over one another.
class ArtCanvas {
public:
    ArtCanvas(int width, int height);

    int width() const { return canvasWidth; }
    int height() const { return canvasHeight; }
    /// Paints a shape over what is there, edges smoothed over one pixel; inside a box of pixels only.
    void Fill(const Shape& shape, const Paint& paint, Engine::Rect box);
    /// Paints a shape in one colour.
    void Fill(const Shape& shape, Engine::Color color, Engine::Rect box);
    /// A soft shadow of a shape: its coverage spread over a distance, offset, in one colour.
    void Shadow(const Shape& shape, Engine::Vector2 offset, float softness, Engine::Color color, Engine::Rect box);
    /// The pixels as bytes, rows from the top.
    std::vector<Engine::Color32> Pixels() const;
    /// Copies another picture in at a position (x, y from the top-left).
    void Place(const ArtCanvas& picture, int x, int y);
    /// Paints another picture of the same size over this one, through its transparency.
    void Over(const ArtCanvas& picture);

private:
    void Blend(int x, int y, Engine::Color color, float coverage);
    int canvasWidth;
    int canvasHeight;
    std::vector<Engine::Color> pixels;
};

/// Distance functions of the shapes the game's pictures are made of (centre and sizes in pixels).
namespace Shapes {
Shape Circle(Engine::Vector2 centre, float radius);
Shape RoundedBox(Engine::Vector2 centre, Engine::Vector2 halfSize, float radius);
Shape Polygon(Engine::Vector2 centre, float radius, int sides, float rotationDegrees, float rounding = 0);
Shape Star(Engine::Vector2 centre, float outer, float inner, int points, float rounding = 0);
Shape Heart(Engine::Vector2 centre, float size);
Shape Capsule(Engine::Vector2 from, Engine::Vector2 to, float radius);
Shape Ring(Shape shape, float thickness);
Shape Subtract(Shape from, Shape cut);
Shape Union(Shape a, Shape b);
Shape Offset(Shape shape, float grow);
} // namespace Shapes

/// Paints.
namespace Paints {
/// From the top colour at the top to the bottom colour at the bottom of a span of rows.
Paint Vertical(Engine::Color top, Engine::Color bottom, float fromY, float toY);
/// A radial light: the centre colour fading to the edge colour over a radius.
Paint Radial(Engine::Vector2 centre, float radius, Engine::Color inner, Engine::Color outer);
} // namespace Paints

} // namespace KMatchThree::Art
