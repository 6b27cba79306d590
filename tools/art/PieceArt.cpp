/*
 * Paints the board's "pieces" sheet from code: the chips, the power-ups, the obstacles, the goal
 * icons and the tiles. Each picture is built on its own canvas by layering fills from back to
 * front, with shapes given as signed distances that are negative inside and y growing downwards.
 * DrawPieces runs the drawings, names them and sets the few scales that differ, then hands the
 * same sheet to DrawBlocks before returning it. Gem is the common look of the chips, and GoalIcon
 * reuses it with a power-up's picture laid on top, so a change to either shows in the goal icons
 * too.
 */
#include "tools/art/GameArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace KMatchThree::Art {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using namespace Shapes;

constexpr int cell = 128;
// The bounds of every 128-pixel drawing here. BoardTile is smaller and brings its own.
constexpr Rect whole{0, 0, cell, cell};
constexpr Vector2 centre{64, 64};

// Each byte of 0xRRGGBB becomes a channel from 0 to 1: 0x33CC52 gives 51 / 255 = 0.2, 204 / 255 =
// 0.8 and 82 / 255 = 0.32.
Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

// Brightens or darkens while alpha stays as it is. Each channel stops at 1 by itself, so a strong
// factor also shifts the hue: orange (1, 0.54, 0.11) times 1.35 becomes (1, 0.73, 0.15), paler
// rather than just brighter.
Color Scaled(Color color, float factor) {
    return {std::fmin(color.r * factor, 1.0f), std::fmin(color.g * factor, 1.0f), std::fmin(color.b * factor, 1.0f),
            color.a};
}

// Draws a shaft with a head at both ends. The two points must differ, because the direction comes
// from their difference and the loop tells the ends apart by comparing them.
void Arrow(ArtCanvas& picture, Vector2 from, Vector2 to, Color color) {
    picture.Fill(Capsule(from, to, 7), color, whole);
    const Vector2 direction = (to - from).normalized();
    const Vector2 side{-direction.y, direction.x};
    for (const Vector2 tip : {to, from}) {
        // The barbs run back towards the middle from either end, hence the change of sign. For a
        // shaft from (22, 64) to (106, 64), back is (90, 64) at the right end and (38, 64) at the
        // left, and the barbs end 12 pixels above and below it.
        const Vector2 back = tip - direction * ((tip == to) ? 16.0f : -16.0f);
        picture.Fill(Capsule(tip, back + side * 12, 6), color, whole);
        picture.Fill(Capsule(tip, back - side * 12, 6), color, whole);
    }
}

// The background stays clear, so the same arrow can lie over a chip of any colour or, through
// GoalIcon, over a neutral gem.
ArtCanvas LineOverlay(bool horizontal) {
    ArtCanvas picture(cell, cell);
    const Vector2 from = horizontal ? Vector2{22, 64} : Vector2{64, 22};
    const Vector2 to = horizontal ? Vector2{106, 64} : Vector2{64, 106};
    // The shadow is cast by the shaft alone and is one pixel thicker than it, 8 against 7, to show
    // as a soft edge on a light chip.
    picture.Shadow(Capsule(from, to, 8), {0, 2}, 4, {0, 0, 0, 0.5f}, whole);
    Arrow(picture, from, to, {1, 1, 1, 0.95f});
    return picture;
}

ArtCanvas Bomb() {
    ArtCanvas picture(cell, cell);
    const Shape body = Circle({62, 70}, 40);
    picture.Shadow(body, {0, 5}, 7, {0, 0, 0, 0.5f}, whole);
    // The gradient's centre is up and to the left of the body's centre (62, 70), which makes the
    // flat disc read as a ball lit from that side.
    picture.Fill(body, Paints::Radial({50, 56}, 52, Hex(0x5A5F7A), Hex(0x15161F)), whole);
    picture.Fill(RoundedBox({88, 36}, {9, 7}, 3), Hex(0x8A8FA8), whole);
    picture.Fill(Capsule({92, 30}, {104, 16}, 3), Hex(0xC9A66B), whole);
    picture.Fill(Star({106, 14}, 12, 5, 8), Hex(0xFFE066), whole);
    picture.Fill(Circle({106, 14}, 4), Hex(0xFFFFFF), whole);
    picture.Fill(Circle({48, 52}, 9), {1, 1, 1, 0.35f}, whole);
    return picture;
}

/// A convex outline through the corners, given clockwise on the picture.
Shape Convex(std::vector<Vector2> corners) {
    // The corners are captured by value because the returned shape outlives this call. The result
    // is the largest signed distance to any edge's line: for a 10-pixel square with a corner at
    // (0, 0), the point (5, 2) gives -2, -5, -8 and -5, so -2, or 2 pixels inside.
    return [corners](Vector2 p) {
        // Starts below any real distance so that the first edge always replaces it. Without
        // corners it would remain, and every point would count as inside.
        float inside = -1e9f;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Vector2 a = corners[index];
            // The remainder wraps the last corner round to the first and closes the outline.
            const Vector2 b = corners[(index + 1) % corners.size()];
            const Vector2 edge = (b - a).normalized();
            // With y growing downwards and the corners in clockwise order, this normal points out
            // of the shape. For a top edge running right, (1, 0), it is (0, -1), which is up. The
            // sign of the whole test depends on that order.
            const Vector2 normal{edge.y, -edge.x};
            inside = std::max(inside, Vector2::Dot(p - a, normal));
        }
        return inside;
    };
}

/// The colour bomb: a dark glass orb holding a wheel of every chip colour around a bright core,
/// so it stands apart from the coloured chips at a glance.
ArtCanvas ColourBomb() {
    ArtCanvas picture(cell, cell);
    const Shape body = Circle(centre, 50);
    picture.Shadow(body, {0, 5}, 7, {0, 0, 0, 0.55f}, whole);
    picture.Fill(body, Paints::Radial({54, 50}, 64, Hex(0x3A2F66), Hex(0x0E0A1C)), whole);
    // The same six colours, in the same order, as the chips in DrawPieces. They are written out
    // twice, so a recoloured chip has to be changed here as well.
    const unsigned colours[] = {0xFF3B4E, 0xFF8A1C, 0xFFD21F, 0x33CC52, 0x2E8CFF, 0xA64DFF};
    constexpr float pi = std::numbers::pi_v<float>;
    for (int index = 0; index < 6; ++index) {
        // Each wedge is a sixth of a turn less 0.08 radians at either end, which leaves dark gaps
        // of 0.16 between neighbours. The last one ends at about 6.20, short of a full turn at
        // 6.28, so no wedge crosses the seam where angles start again.
        const float from = static_cast<float>(index) * pi / 3 + 0.08f;
        const float to = from + pi / 3 - 0.16f;
        const Shape wedge = [from, to](Vector2 p) {
            const Vector2 local = p - centre;
            float angle = std::atan2(local.y, local.x);
            // The arctangent returns -pi to pi, while the wedges are laid out from 0 to a full
            // turn. Without this shift the wedges past half a turn would never match.
            if (angle < 0) angle += 2 * pi;
            const float radius = local.magnitude();
            // Multiplying the angle by the radius turns it into a length along the arc, so the
            // sides are measured in pixels like the other distances and get an even edge near the
            // core and at the rim.
            const float across = std::max(from - angle, angle - to) * radius;
            // Inside means between both sides, within 40 pixels of the centre and beyond 17.
            return std::max({across, radius - 40.0f, 17.0f - radius});
        };
        const Color colour = Hex(colours[index]);
        picture.Fill(wedge, Paints::Radial(centre, 42, Scaled(colour, 1.3f), Scaled(colour, 0.8f)), whole);
    }
    // With a radius of 15 the core stops 2 pixels short of the wedges, so a thin dark ring
    // separates them.
    picture.Fill(Circle(centre, 15), Paints::Radial(centre, 15, Hex(0xFFFFFF), Hex(0xFFF3B0)), whole);
    picture.Fill(Star(centre, 12, 4, 4, 1), Hex(0xFFFFFF), whole);
    picture.Fill(Ring(body, 3), Hex(0x8C7CFF, 0.8f), whole);
    // An ellipse 1.4 times as wide as it is high, limited to points at least 6 pixels inside the
    // orb so that the shine never touches the rim.
    const Shape gloss = [body](Vector2 p) {
        return std::max((Vector2{(p.x - 50) / 1.4f, p.y - 32}).magnitude() - 18, body(p) + 6);
    };
    picture.Fill(gloss, Paints::Vertical({1, 1, 1, 0.55f}, {1, 1, 1, 0.02f}, 14, 50), whole);
    return picture;
}

/// The jumping bomb: a bold paper plane in light tones with a dark outline, which the piece's
/// colour tints, taking off over a trail of three puffs.
ArtCanvas Plane() {
    ArtCanvas picture(cell, cell);
    const Shape farWing = Convex({{112, 18}, {58, 62}, {30, 50}});
    const Shape nearWing = Convex({{112, 18}, {70, 108}, {56, 64}});
    const Shape fold = Convex({{112, 18}, {56, 64}, {60, 84}});
    const Shape plane = Union(Union(farWing, nearWing), fold);
    for (int puff = 0; puff < 3; ++puff) {
        // Each puff is further down and to the left, smaller and fainter: radii 9, 7 and 5 with
        // alphas 0.85, 0.65 and 0.45.
        const float at = static_cast<float>(puff);
        picture.Fill(Circle({38 - at * 11, 84 + at * 11}, 9 - at * 2), {1, 1, 1, 0.85f - at * 0.2f}, whole);
    }
    picture.Shadow(plane, {0, 5}, 6, {0, 0, 0, 0.5f}, whole);
    // A dark copy grown by 4 pixels and painted before the wings; what they leave uncovered
    // becomes the outline. Painted later, it would hide them.
    picture.Fill(Offset(plane, 4), Hex(0x1E2440), whole);
    picture.Fill(farWing, Paints::Vertical(Hex(0xE6E9F2), Hex(0xB9BFD0), 18, 62), whole);
    picture.Fill(fold, Hex(0x9CA3B8), whole);
    picture.Fill(nearWing, Paints::Vertical(Hex(0xFFFFFF), Hex(0xD8DCE8), 18, 108), whole);
    picture.Fill(Capsule({108, 22}, {62, 66}, 1.5f), Hex(0x7A829A), whole);
    return picture;
}

ArtCanvas Glow() {
    ArtCanvas picture(cell, cell);
    // The gradient reaches zero alpha at 62 pixels, just where the circle ends, so the glow has no
    // visible edge.
    picture.Fill(Circle(centre, 62), Paints::Radial(centre, 62, {1, 1, 0.85f, 0.9f}, {1, 0.9f, 0.5f, 0}), whole);
    return picture;
}

ArtCanvas Crate() {
    ArtCanvas picture(cell, cell);
    const Shape box = RoundedBox(centre, {54, 54}, 10);
    picture.Shadow(box, {0, 4}, 5, {0, 0, 0, 0.45f}, whole);
    picture.Fill(box, Paints::Vertical(Hex(0xC98B4B), Hex(0x8A5427), 10, 118), whole);
    // The seams between the planks go down first, then the brace crosses them, and the frame and
    // nails follow on top.
    for (const float y : {44.0f, 84.0f}) picture.Fill(Capsule({16, y}, {112, y}, 2), Hex(0x6B3E1A, 0.7f), whole);
    picture.Fill(Capsule({26, 26}, {102, 102}, 6), Hex(0xE0A866), whole);
    picture.Fill(Ring(Offset(box, -5), 6), Hex(0x6B3E1A), whole);
    for (const Vector2 at : {Vector2{22, 22}, Vector2{106, 22}, Vector2{22, 106}, Vector2{106, 106}})
        picture.Fill(Circle(at, 4), Hex(0xD9D2C5), whole);
    return picture;
}

ArtCanvas Stone() {
    ArtCanvas picture(cell, cell);
    const Shape rock = Polygon(centre, 58, 7, 10, 10);
    picture.Shadow(rock, {0, 4}, 5, {0, 0, 0, 0.5f}, whole);
    picture.Fill(rock, Paints::Radial({50, 46}, 80, Hex(0xA9AEB8), Hex(0x5B606B)), whole);
    // The three cracks meet at (58, 60); move that point in all of them or the crack comes apart.
    picture.Fill(Capsule({40, 36}, {58, 60}, 2), Hex(0x40444C, 0.8f), whole);
    picture.Fill(Capsule({58, 60}, {52, 86}, 2), Hex(0x40444C, 0.8f), whole);
    picture.Fill(Capsule({58, 60}, {86, 70}, 2), Hex(0x40444C, 0.8f), whole);
    picture.Fill(Ring(Offset(rock, -2), 4), Hex(0x3A3E46, 0.8f), whole);
    return picture;
}

ArtCanvas Ice() {
    ArtCanvas picture(cell, cell);
    const Shape block = RoundedBox(centre, {58, 58}, 14);
    // Without a shadow and with an alpha between 0.7 and 0.45, the block lets whatever it is drawn
    // over show through.
    picture.Fill(block, Paints::Vertical(Hex(0xE6FAFF, 0.7f), Hex(0x8FDBFF, 0.45f), 6, 122), whole);
    picture.Fill(Ring(Offset(block, -3), 5), Hex(0xFFFFFF, 0.75f), whole);
    picture.Fill(Capsule({26, 44}, {44, 26}, 4), Hex(0xFFFFFF, 0.85f), whole);
    picture.Fill(Capsule({30, 60}, {60, 30}, 2.5f), Hex(0xFFFFFF, 0.6f), whole);
    return picture;
}

ArtCanvas Jelly() {
    ArtCanvas picture(cell, cell);
    const Shape block = RoundedBox(centre, {60, 60}, 18);
    // Translucent like the ice, but slightly denser towards the bottom.
    picture.Fill(block, Paints::Vertical(Hex(0xFF8AD8, 0.55f), Hex(0xD43D9E, 0.6f), 4, 124), whole);
    picture.Fill(Ring(Offset(block, -3), 4), Hex(0xFFC4EC, 0.7f), whole);
    picture.Fill(Circle({36, 34}, 9), Hex(0xFFFFFF, 0.6f), whole);
    return picture;
}

ArtCanvas Chain() {
    ArtCanvas picture(cell, cell);
    // One pass for each diagonal: 1 runs from the top left to the bottom right, -1 from the bottom
    // left to the top right. Both put a link at the centre, and the second pass covers the first
    // there.
    for (const float flip : {1.0f, -1.0f}) {
        for (int link = -1; link <= 1; ++link) {
            const Vector2 at{64 + link * 30.0f, 64 + link * 30.0f * flip};
            const Shape ring = Ring(RoundedBox(at, {20, 12}, 11), 7);
            // Turns the link by turning the sample the other way before asking the upright ring.
            // For flip 1 a step of (0.7071, 0.7071) along the diagonal becomes (1, 0), the ring's
            // long axis. Turning keeps lengths, so the link's thickness does not change.
            const Shape turned = [ring, at, flip](Vector2 p) {
                const Vector2 local = p - at;
                const float c = 0.7071f, s = 0.7071f * flip;
                return ring(at + Vector2{local.x * c + local.y * s, -local.x * s + local.y * c});
            };
            // Each link's shadow is cast just before the link is filled, so it falls on the links
            // already painted and gives the crossing some depth.
            picture.Shadow(turned, {0, 3}, 3, {0, 0, 0, 0.5f}, whole);
            picture.Fill(turned, Paints::Vertical(Hex(0xE4E7EE), Hex(0x7D8494), at.y - 20, at.y + 20), whole);
        }
    }
    return picture;
}

ArtCanvas Slime() {
    ArtCanvas picture(cell, cell);
    // The circles are merged before painting, so one shadow and one gradient run over the whole
    // blob without seams.
    const Shape blob = Union(Union(Circle({50, 70}, 34), Circle({82, 66}, 30)), Circle({66, 44}, 26));
    picture.Shadow(blob, {0, 4}, 6, {0, 0, 0, 0.4f}, whole);
    picture.Fill(blob, Paints::Vertical(Hex(0x9CF26B), Hex(0x3E9E2A), 16, 110), whole);
    picture.Fill(Circle({50, 44}, 8), Hex(0xFFFFFF, 0.6f), whole);
    picture.Fill(Circle({52, 70}, 6), Hex(0x1F3D14), whole);
    picture.Fill(Circle({78, 68}, 6), Hex(0x1F3D14), whole);
    return picture;
}

ArtCanvas Slot() {
    ArtCanvas picture(cell, cell);
    // The rounded corners end 2 + 14 = 16 pixels in, inside the 24-pixel border that DrawPieces
    // gives this picture, so slicing does not bend them.
    const Shape tile = RoundedBox(centre, {62, 62}, 14);
    picture.Fill(tile, Paints::Vertical(Hex(0x2E2A66, 0.8f), Hex(0x1F1B4A, 0.8f), 2, 126), whole);
    picture.Fill(Ring(Offset(tile, -1), 2), Hex(0x4D47A0, 0.6f), whole);
    return picture;
}

/// One square of the board's chequer, white so that the board tints it: a soft light from the top
/// and a faint darker rim, so neighbouring squares read as tiles without hard lines.
ArtCanvas BoardTile() {
    constexpr int size = 64;
    ArtCanvas picture(size, size);
    const Rect box{0, 0, size, size};
    // Larger than the picture, so its smoothed edge falls outside and every pixel is opaque.
    const Shape tile = RoundedBox({32, 32}, {34, 34}, 0);
    picture.Fill(tile, Paints::Vertical({1, 1, 1, 1}, {0.86f, 0.86f, 0.86f, 1}, 0, size), box);
    picture.Fill(Ring(RoundedBox({32, 32}, {31, 31}, 0), 1.5f), Color{0.7f, 0.7f, 0.7f, 0.35f}, box);
    return picture;
}

} // namespace

// A soft shadow, a body lit from above, a darker rim and a highlight.
ArtCanvas Gem(const Shape& body, Color color) {
    ArtCanvas picture(cell, cell);
    picture.Shadow(body, {0, 5}, 7, {0, 0, 0, 0.45f}, whole);
    // The gradient runs over fixed heights, 14 to 114, whatever the body is. A new outline should
    // fill about the same part of the picture to be lit like the others.
    picture.Fill(body, Paints::Vertical(Scaled(color, 1.35f), Scaled(color, 0.7f), 14, 114), whole);
    // Scaled keeps the chip's own alpha, so the colour is put together again here to give the rim
    // an alpha of 0.7.
    picture.Fill(Ring(Offset(body, -2), 4),
                 Color{Scaled(color, 0.55f).r, Scaled(color, 0.55f).g, Scaled(color, 0.55f).b, 0.7f}, whole);
    // The ellipse is 26 * 1.3 = 34 pixels to each side and 26 / 1.1 = 24 up and down from (56,
    // 40). Taking the larger distance trims it to stay 8 pixels inside the body, so the shine
    // follows each chip's outline.
    const Shape gloss = [body](Vector2 p) {
        const float ellipse = (Vector2{(p.x - 56) / 1.3f, (p.y - 40) * 1.1f}).magnitude() - 26;
        return std::max(ellipse, body(p) + 8);
    };
    picture.Fill(gloss, Paints::Vertical({1, 1, 1, 0.75f}, {1, 1, 1, 0.05f}, 14, 66), whole);
    picture.Fill(Circle({44, 34}, 6), {1, 1, 1, 0.85f}, whole);
    return picture;
}

// The marks passed in DrawPieces are canvases of the gem's own size, so they line up without being
// moved.
ArtCanvas GoalIcon(const ArtCanvas& mark) {
    ArtCanvas picture = Gem(Circle(centre, 48), Hex(0xAEB8D6));
    picture.Over(mark);
    return picture;
}

SpriteSheetWriter DrawPieces() {
    // Pieces are drawn for the board: a 128-pixel picture is a little less than one slot (0.7 units).
    SpriteSheetWriter sheet("pieces", 1024, boardPixelsPerUnit);
    struct Chip {
        const char* name;
        unsigned color;
        Shape body;
    };
    // Every chip has an outline of its own as well as a colour, so they can be told apart by shape
    // alone.
    const Chip chips[] = {
        {"chip_red", 0xFF3B4E, Circle(centre, 48)},
        {"chip_orange", 0xFF8A1C, RoundedBox(centre, {44, 44}, 14)},
        {"chip_yellow", 0xFFD21F, Star({64, 68}, 56, 28, 5, 5)},
        {"chip_green", 0x33CC52, Polygon(centre, 54, 6, 90, 8)},
        {"chip_blue", 0x2E8CFF, Polygon(centre, 56, 4, 90, 8)},
        {"chip_purple", 0xA64DFF, Heart({64, 64}, 96)},
    };
    for (const Chip& chip : chips) sheet.Add(chip.name, Gem(chip.body, Hex(chip.color)));
    sheet.Add("line_h", LineOverlay(true));
    sheet.Add("line_v", LineOverlay(false));
    sheet.Add("bomb", Bomb());
    sheet.Add("colorbomb", ColourBomb());
    sheet.Add("jump", Plane());
    sheet.Add("glow", Glow());
    sheet.Add("crate", Crate());
    sheet.Add("stone", Stone());
    sheet.Add("ice", Ice());
    sheet.Add("jelly", Jelly());
    sheet.Add("chain", Chain());
    sheet.Add("slime", Slime());
    // A goal that counts power-ups of any colour shows the mark on a gem of none.
    sheet.Add("goal_line_h", GoalIcon(LineOverlay(true)));
    sheet.Add("goal_line_v", GoalIcon(LineOverlay(false)));
    sheet.Add("goal_bomb", GoalIcon(Bomb()));
    sheet.Add("goal_jump", GoalIcon(Plane()));
    // The interface frames its cells with the slot picture, sliced at the interface's scale.
    sheet.Add("slot", Slot(), {24, 24, 24, 24});
    // Changes the scale of the picture added last, so it has to stay directly after the slot. An
    // Add placed between them would take the scale instead, and the slot would keep the board's.
    sheet.SetLastPixelsPerUnit(100);
    // Exactly one slot wide, so the chequer's squares meet.
    sheet.AddScaled("board_tile", BoardTile(), 64 / 0.7f);
    // Runs while the sheet is still open, so its pictures belong to the same sheet as the pieces.
    DrawBlocks(sheet);
    return sheet;
}

} // namespace KMatchThree::Art
