/*
 * Draws the booster icons and returns them in a sheet of their own. Each picture begins as a
 * canvas from Badge, which supplies the shadowed disc, rim and shine, and the icon is then painted
 * on top from back to front. Positions around the disc come from Around, which works in degrees
 * about the canvas centre. DrawBoosters runs the helpers in turn and gives each result its name.
 */
#include "tools/art/GameArt.h"

#include <array>
#include <cmath>
#include <numbers>

namespace KMatchThree::Art {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using namespace Shapes;

constexpr int cell = 128;
constexpr Rect whole{0, 0, cell, cell};
constexpr Vector2 centre{64, 64};

Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

// Angles run anticlockwise from the right as seen on screen. Rows grow downwards, so the sine is
// negated: 90 degrees at radius 30 gives (64, 34), above the centre.
Vector2 Around(float degrees, float radius) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    return centre + Vector2{std::cos(angle), -std::sin(angle)} * radius;
}

// The round badge every booster sits on: its own colour, lit from the top, with a bright rim.
ArtCanvas Badge(unsigned light, unsigned dark) {
    ArtCanvas picture(cell, cell);
    const Shape disc = Circle(centre, 58);
    picture.Shadow(disc, {0, 4}, 6, {0, 0, 0, 0.45f}, whole);
    picture.Fill(disc, Paints::Vertical(Hex(light), Hex(dark), 6, 122), whole);
    picture.Fill(Ring(Circle(centre, 55), 3), Hex(0xFFFFFF, 0.55f), whole);
    picture.Fill(Capsule({40, 30}, {70, 22}, 7), Hex(0xFFFFFF, 0.28f), whole);
    return picture;
}

ArtCanvas Hammer() {
    ArtCanvas picture = Badge(0xFFB04A, 0xC2561A);
    const Shape handle = Capsule({44, 100}, {78, 48}, 7);
    picture.Shadow(handle, {0, 3}, 4, {0, 0, 0, 0.35f}, whole);
    picture.Fill(handle, Paints::Vertical(Hex(0xE8B078), Hex(0x8A4E22), 40, 104), whole);
    // The head is painted after the handle and hides its upper end at (78, 48), which makes the
    // two look joined. Their directions, (42, 28) and (34, -52), are very nearly at right angles.
    const Shape head = Capsule({58, 30}, {100, 58}, 15);
    picture.Shadow(head, {0, 4}, 5, {0, 0, 0, 0.4f}, whole);
    picture.Fill(head, Paints::Vertical(Hex(0xF2F4F8), Hex(0x7C8494), 16, 74), whole);
    picture.Fill(Capsule({62, 30}, {96, 52}, 4), Hex(0xFFFFFF, 0.7f), whole);
    return picture;
}

ArtCanvas Cross() {
    ArtCanvas picture = Badge(0x6ED8FF, 0x1F6FD0);
    const Shape arms = Union(Capsule({20, 64}, {108, 64}, 11), Capsule({64, 20}, {64, 108}, 11));
    picture.Shadow(arms, {0, 3}, 4, {0, 0, 0, 0.35f}, whole);
    // This wider, faint copy must come before the opaque arms, so that only a 4-pixel glow is left
    // around them.
    picture.Fill(Offset(arms, 4), Hex(0xFFFFFF, 0.35f), whole);
    picture.Fill(arms, Paints::Radial(centre, 50, Hex(0xFFFFFF), Hex(0xFFE65A)), whole);
    // At radius 44 the triangles sit exactly on the ends of the arms, for example at (108, 64) for
    // 0 degrees.
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f})
        picture.Fill(Polygon(Around(degrees, 44), 12, 3, degrees + 90, 2), Hex(0xFF8A1E), whole);
    return picture;
}

ArtCanvas Bomb(unsigned light, unsigned dark) {
    ArtCanvas picture = Badge(light, dark);
    const Shape ball = Circle({60, 70}, 32);
    picture.Shadow(ball, {0, 4}, 5, {0, 0, 0, 0.45f}, whole);
    picture.Fill(ball, Paints::Radial({50, 58}, 40, Hex(0x5A5A72), Hex(0x14141C)), whole);
    picture.Fill(RoundedBox({78, 38}, {9, 7}, 3), Hex(0x3A3A48), whole);
    picture.Fill(Capsule({82, 32}, {96, 20}, 3), Hex(0xC8A070), whole);
    // The spark's centre is about 57 pixels from the badge's, so its points reach beyond the disc
    // of radius 58. Its top, at row 4, still fits in the canvas.
    picture.Fill(Star({98, 18}, 14, 6, 8, 1), Hex(0xFFE24A), whole);
    picture.Fill(Circle({98, 18}, 4), Hex(0xFFFFFF), whole);
    picture.Fill(Circle({48, 58}, 8), Hex(0xFFFFFF, 0.45f), whole);
    return picture;
}

ArtCanvas Shuffle() {
    ArtCanvas picture = Badge(0xB98CFF, 0x5A2CB8);
    constexpr std::array<unsigned, 3> gems{0xFF4A5A, 0x3CCB5A, 0x3C8CFF};
    for (int index = 0; index < 3; ++index) {
        // The gems stand at 90, 210 and 330 degrees. The last arrow's tip is at 392 degrees, which
        // needs no wrapping because sine and cosine repeat every 360.
        const float degrees = 90.0f + 120.0f * static_cast<float>(index);
        const Vector2 at = Around(degrees, 30);
        const Shape gem = Polygon(at, 17, 6, 0, 3);
        picture.Shadow(gem, {0, 3}, 3, {0, 0, 0, 0.4f}, whole);
        // The white end of the gradient starts 22 pixels above the gem's centre, beyond its radius
        // of 17, so the gem's top edge already carries some of its colour.
        picture.Fill(gem,
                     Paints::Vertical(Hex(0xFFFFFF), Hex(gems[static_cast<std::size_t>(index)]), at.y - 22, at.y + 14),
                     whole);
        // An arrow from this gem towards the next one, round the circle.
        const Vector2 tip = Around(degrees + 62, 40);
        picture.Fill(Capsule(Around(degrees + 28, 42), tip, 3.5f), Hex(0xFFFFFF), whole);
        picture.Fill(Polygon(tip, 9, 3, degrees + 62 + 180, 1), Hex(0xFFFFFF), whole);
    }
    return picture;
}

ArtCanvas Rocket() {
    ArtCanvas picture = Badge(0xFF7A7A, 0xB81E3A);
    const Shape body = Capsule({42, 86}, {82, 46}, 15);
    picture.Shadow(body, {0, 4}, 5, {0, 0, 0, 0.4f}, whole);
    // The flames and fins go in before the body, which covers their inner parts, and after its
    // shadow, which therefore does not darken them.
    picture.Fill(Capsule({30, 98}, {44, 84}, 9), Hex(0xFFB03A, 0.9f), whole);
    picture.Fill(Capsule({24, 104}, {34, 94}, 5), Hex(0xFFE24A), whole);
    // The two fins mirror each other across the body's axis, the line x + y = 128: (40, 70)
    // reflects to (58, 88). Move them as a pair.
    picture.Fill(Polygon({40, 70}, 12, 3, 225, 2), Hex(0x2C6CE0), whole);
    picture.Fill(Polygon({58, 88}, 12, 3, 225, 2), Hex(0x2C6CE0), whole);
    picture.Fill(body, Paints::Vertical(Hex(0xFFFFFF), Hex(0xB8C0D0), 30, 100), whole);
    picture.Fill(Polygon({90, 38}, 16, 3, 45, 3), Hex(0xE8303A), whole);
    picture.Fill(Circle({64, 66}, 8), Hex(0x3CB4FF), whole);
    picture.Fill(Ring(Circle({64, 66}, 8), 2.5f), Hex(0x2C3C58), whole);
    return picture;
}

ArtCanvas Rainbow() {
    ArtCanvas picture = Badge(0xFFF0A0, 0xE0A020);
    constexpr std::array<unsigned, 6> colours{0xFF4A5A, 0xFFB03A, 0xFFE24A, 0x3CCB5A, 0x3C8CFF, 0xA05AFF};
    for (std::size_t index = 0; index < colours.size(); ++index) {
        // Six centres on a circle of radius 30 are 30 pixels apart, so balls of radius 13 leave
        // gaps of 4.
        const Vector2 at = Around(90.0f + 60.0f * static_cast<float>(index), 30);
        picture.Shadow(Circle(at, 13), {0, 2}, 3, {0, 0, 0, 0.35f}, whole);
        picture.Fill(Circle(at, 13), Paints::Radial(at - Vector2{4, 4}, 16, Hex(0xFFFFFF), Hex(colours[index])), whole);
    }
    // The star's radius of 20 reaches past the balls' inner edges at 17, so it is painted last to
    // stay on top.
    picture.Fill(Star(centre, 20, 9, 5, 1), Hex(0xFFFFFF), whole);
    return picture;
}

} // namespace

// The keys are not the helpers' names: Cross is stored as plus, and Bomb is drawn twice, with
// prebomb told apart only by its green badge.
SpriteSheetWriter DrawBoosters() {
    SpriteSheetWriter sheet("boosters", 512, boardPixelsPerUnit);
    sheet.Add("hammer", Hammer());
    sheet.Add("plus", Cross());
    sheet.Add("bomb", Bomb(0xFFD24A, 0xD0781A));
    sheet.Add("shuffle", Shuffle());
    sheet.Add("rocket", Rocket());
    sheet.Add("prebomb", Bomb(0x8AE07A, 0x2C9A3A));
    sheet.Add("rainbow", Rainbow());
    return sheet;
}

} // namespace KMatchThree::Art
