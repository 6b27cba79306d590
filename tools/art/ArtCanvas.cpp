/*
 * Paints shapes onto a canvas of floating-point colours. A Shape is a function that gives the
 * signed distance from a point to an outline, negative inside, and a Paint is a function that
 * gives the colour at a point. Fill and Shadow ask the shape at each pixel of a box, turn the
 * distance into a coverage and hand it to Blend, which mixes the colour in. Shapes can be combined
 * before they are drawn, and y grows downwards throughout.
 */
#include "tools/art/ArtCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KMatchThree::Art {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

// Starts fully transparent. The sizes are widened before they are multiplied, so a large canvas
// doesn't overflow int; neither may be negative.
ArtCanvas::ArtCanvas(int width, int height)
    : canvasWidth(width), canvasHeight(height),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color{0, 0, 0, 0}) {}

void ArtCanvas::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= canvasWidth || y >= canvasHeight || coverage <= 0) return;
    Color& target =
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(canvasWidth) + static_cast<std::size_t>(x)];
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    const float out = a + target.a * (1 - a);
    // Two transparent colours leave nothing to mix, and mix would divide by zero.
    if (out <= 0) return;
    const auto mix = [&](float top, float bottom) { return (top * a + bottom * target.a * (1 - a)) / out; };
    // The new colour is complete before it is assigned, which matters because mix still reads the
    // old target.a.
    target = {mix(color.r, target.r), mix(color.g, target.g), mix(color.b, target.b), out};
}

// The box limits the work and also cuts the shape: what lies outside it isn't drawn. A box from
// 2.3 to 5.2 covers the pixels 2 to 5.
void ArtCanvas::Fill(const Shape& shape, const Paint& paint, Rect box) {
    const int x0 = std::max(0, static_cast<int>(box.xMin())),
              x1 = std::min(canvasWidth, static_cast<int>(std::ceil(box.xMax())));
    const int y0 = std::max(0, static_cast<int>(box.yMin())),
              y1 = std::min(canvasHeight, static_cast<int>(std::ceil(box.yMax())));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vector2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Measured at the pixel's centre, the edge is one pixel wide: distance -0.5 gives 1, 0
            // gives 0.5, and 0.5 gives 0.
            const float coverage = std::clamp(0.5f - shape(at), 0.0f, 1.0f);
            if (coverage > 0) Blend(x, y, paint(at), coverage);
        }
}

void ArtCanvas::Fill(const Shape& shape, Color color, Rect box) {
    Fill(
        shape, [color](Vector2) { return color; }, box);
}

// The box isn't moved along with the offset, so it must already have room for the shifted and
// softened shape.
void ArtCanvas::Shadow(const Shape& shape, Vector2 offset, float softness, Color color, Rect box) {
    const int x0 = std::max(0, static_cast<int>(box.xMin())),
              x1 = std::min(canvasWidth, static_cast<int>(std::ceil(box.xMax())));
    const int y0 = std::max(0, static_cast<int>(box.yMin())),
              y1 = std::min(canvasHeight, static_cast<int>(std::ceil(box.yMax())));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Moving the sample point back moves the shadow forward: with an offset of 4 down, the
            // pixel centre at 10.5 asks the shape at 6.5.
            const Vector2 at{static_cast<float>(x) + 0.5f - offset.x, static_cast<float>(y) + 0.5f - offset.y};
            const float d = shape(at);
            // With softness 8 the shadow is full at distance -4, half at 0 and gone at 4. The
            // lower limit keeps a softness of 0 from dividing by zero.
            const float t = std::clamp(0.5f - d / std::max(softness, 0.5f), 0.0f, 1.0f);
            // Smoothstep flattens both ends of the ramp, so 0.25 becomes about 0.16 and no hard
            // line shows.
            Blend(x, y, color, t * t * (3 - 2 * t));
        }
}

std::vector<Engine::Color32> ArtCanvas::Pixels() const {
    std::vector<Engine::Color32> bytes;
    bytes.reserve(pixels.size());
    for (const Color& pixel : pixels) bytes.push_back(Engine::Color32::From(pixel));
    return bytes;
}

// Copies without blending, so transparent pixels of the picture also replace what was there. The
// position may be negative; what falls outside is left out.
void ArtCanvas::Place(const ArtCanvas& picture, int x, int y) {
    for (int row = 0; row < picture.canvasHeight; ++row)
        for (int column = 0; column < picture.canvasWidth; ++column) {
            const int tx = x + column, ty = y + row;
            if (tx < 0 || ty < 0 || tx >= canvasWidth || ty >= canvasHeight) continue;
            pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(canvasWidth) +
                   static_cast<std::size_t>(tx)] =
                picture.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.canvasWidth) +
                               static_cast<std::size_t>(column)];
        }
}

// Blends the picture on with both top left corners together, over the area they share. Its
// transparent pixels leave the canvas as it is.
void ArtCanvas::Over(const ArtCanvas& picture) {
    const int rows = std::min(canvasHeight, picture.canvasHeight);
    const int columns = std::min(canvasWidth, picture.canvasWidth);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Engine::Color top =
                picture.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.canvasWidth) +
                               static_cast<std::size_t>(column)];
            Blend(column, row, top, 1);
        }
}

namespace Shapes {

Shape Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return (p - centre).magnitude() - radius; };
}

// Measures to a box made smaller by the radius, then subtracts the radius again. With half size 10
// by 5 and radius 2, the point 10 to the right of the centre has d = (2, -3) and gives 2 + 0 - 2 =
// 0, right on the edge.
Shape RoundedBox(Vector2 centre, Vector2 halfSize, float radius) {
    return [=](Vector2 p) {
        const Vector2 d{std::fabs(p.x - centre.x) - halfSize.x + radius,
                        std::fabs(p.y - centre.y) - halfSize.y + radius};
        const Vector2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        // The first term counts outside the inner box, the second inside it; one of them is always
        // 0.
        return outside.magnitude() + std::min(std::max(d.x, d.y), 0.0f) - radius;
    };
}

Shape Polygon(Vector2 centre, float radius, int sides, float rotationDegrees, float rounding) {
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
    const float rotation = rotationDegrees * std::numbers::pi_v<float> / 180;
    const float apothem = (radius - rounding) * std::cos(step / 2);
    return [=](Vector2 p) {
        const Vector2 local = p - centre;
        float angle = std::atan2(local.y, local.x) - rotation;
        // Folds the angle into a single side, measured from its middle, so one straight edge
        // serves for them all. The 100 steps keep the argument of fmod positive for ordinary
        // rotations, as fmod keeps the sign of its argument.
        angle = std::fmod(angle + 100 * step, step) - step / 2;
        return local.magnitude() * std::cos(angle) - apothem - rounding;
    };
}

Shape Star(Vector2 centre, float outer, float inner, int points, float rounding) {
    const float step = std::numbers::pi_v<float> / static_cast<float>(points);
    return [=](Vector2 p) {
        const Vector2 local = p - centre;
        // Upright: the first point at the top (y grows downwards in pictures).
        float angle = std::atan2(local.x, -local.y);
        // Folds the angle onto half a point, from the tip at 0 to the notch at step. The number of
        // added steps must be odd: angle 0 then ends at 0, while an even number would turn a notch
        // to the top.
        angle = std::fabs(std::fmod(angle + 101 * step, 2 * step) - step);
        const float radius = local.magnitude();
        const Vector2 q{radius * std::cos(angle), radius * std::sin(angle)};
        const Vector2 a{outer, 0}, b{inner * std::cos(step), inner * std::sin(step)};
        const Vector2 edge = b - a, toQ = q - a;
        const float t = std::clamp(Vector2::Dot(toQ, edge) / edge.sqrMagnitude(), 0.0f, 1.0f);
        const float distance = (toQ - edge * t).magnitude();
        // The sign tells on which side of the edge from tip to notch the point lies; it is
        // positive towards the centre.
        const float side = edge.x * toQ.y - edge.y * toQ.x;
        return (side > 0 ? -distance : distance) - rounding;
    };
}

Shape Heart(Vector2 centre, float size) {
    return [=](Vector2 p) {
        // A heart from two circles and a rotated square, in units of size.
        const Vector2 local{(p.x - centre.x) / size, (p.y - centre.y) / size + 0.1f};
        const float left = (local - Vector2{-0.27f, -0.2f}).magnitude() - 0.32f;
        const float right = (local - Vector2{0.27f, -0.2f}).magnitude() - 0.32f;
        const Vector2 rotated{(local.x + local.y) * 0.7071f, (local.y - local.x) * 0.7071f};
        const Vector2 d{std::fabs(rotated.x - 0.05f) - 0.42f, std::fabs(rotated.y - 0.05f) - 0.42f};
        const float square =
            Vector2{std::max(d.x, 0.0f), std::max(d.y, 0.0f)}.magnitude() + std::min(std::max(d.x, d.y), 0.0f);
        // The smallest distance joins the three parts. Multiplying by size turns it back into
        // pixels, which Fill needs for an edge one pixel wide.
        return std::min({left, right, square}) * size;
    };
}

Shape Capsule(Vector2 from, Vector2 to, float radius) {
    return [=](Vector2 p) {
        const Vector2 edge = to - from;
        // Finds the nearest point of the segment, held between its ends. The tiny minimum covers
        // equal ends, where the capsule becomes a circle.
        const float t = std::clamp(Vector2::Dot(p - from, edge) / std::max(edge.sqrMagnitude(), 1e-6f), 0.0f, 1.0f);
        return (p - from - edge * t).magnitude() - radius;
    };
}

// The band lies across the outline: thickness 4 reaches 2 inwards and 2 outwards.
Shape Ring(Shape shape, float thickness) {
    return [=](Vector2 p) { return std::fabs(shape(p)) - thickness / 2; };
}

Shape Subtract(Shape from, Shape cut) {
    // Negative only where the point is inside the first shape and outside the second.
    return [=](Vector2 p) { return std::max(from(p), -cut(p)); };
}

Shape Union(Shape a, Shape b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}

// A positive amount grows the shape by that many pixels, a negative one shrinks it.
Shape Offset(Shape shape, float grow) {
    return [=](Vector2 p) { return shape(p) - grow; };
}

} // namespace Shapes

namespace Paints {

Paint Vertical(Color top, Color bottom, float fromY, float toY) {
    // The fraction runs from 0 at fromY to 1 at toY, so 10 to 30 gives 0.5 at y = 20. It isn't
    // clamped here, and the span counts as at least 1 to avoid dividing by zero.
    return [=](Vector2 p) { return Color::Lerp(top, bottom, (p.y - fromY) / std::max(toY - fromY, 1.0f)); };
}

Paint Radial(Vector2 centre, float radius, Color inner, Color outer) {
    return [=](Vector2 p) { return Color::Lerp(inner, outer, (p - centre).magnitude() / std::max(radius, 1.0f)); };
}

} // namespace Paints

} // namespace KMatchThree::Art
