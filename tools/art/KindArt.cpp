/*
 * Paints the pictures of the board's pieces in code and gathers them, under fixed sprite names, in
 * one sheet called kinds. Each picture function starts a fresh 128-pixel canvas, builds its shapes
 * as distance functions that are negative inside, then lays the shadow and the fills from back to
 * front, so a later fill covers an earlier one. Coordinates are pixels, with y growing downward.
 * DrawKinds calls these functions, has the board marks added to the same sheet and returns it.
 */
#include "tools/art/GameArt.h"

#include <cmath>
#include <numbers>

namespace KMatchThree::Art {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using namespace Shapes;

// The drawings below use literal coordinates laid out for a 128-pixel cell, so changing this
// number alone would resize the canvas but not the shapes on it.
constexpr int cell = 128;
constexpr Rect whole{0, 0, cell, cell};
constexpr Vector2 centre{64, 64};

// Takes the three low bytes as red, green and blue and scales them to 0..1: 0xA8703C gives 168,
// 112 and 60 over 255, about 0.66, 0.44 and 0.24. Higher bits are masked away, so opacity has to
// come through alpha.
Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

// Measures in a space where the ellipse is a unit circle, then scales back by the smaller radius.
// The outline is exact, but distances off it are too short along the longer axis: with radii 30
// and 14, a point 3 pixels beyond the long end gives (1.1 - 1) * 14 = 1.4. Both radii must be
// non-zero, as they divide.
Shape Ellipse(Vector2 at, float rx, float ry) {
    return [at, rx, ry](Vector2 p) {
        const Vector2 d{(p.x - at.x) / rx, (p.y - at.y) / ry};
        return (d.magnitude() - 1) * std::min(rx, ry);
    };
}

ArtCanvas Coconut() {
    ArtCanvas picture(cell, cell);
    const Shape shell = Circle(centre, 50);
    picture.Shadow(shell, {0, 5}, 7, {0, 0, 0, 0.45f}, whole);
    picture.Fill(shell, Paints::Vertical(Hex(0xA8703C), Hex(0x5A3418), 14, 114), whole);
    // Seven steps of 0.9 radians end at 5.4, leaving 0.88 to the full turn, so the spacing looks
    // even. Each stripe runs from 18 to 46 pixels off the centre and leans by 0.3 radians, staying
    // inside the shell's 50.
    for (int stripe = 0; stripe < 7; ++stripe) {
        const float angle = static_cast<float>(stripe) * 0.9f;
        const Vector2 from = centre + Vector2{std::cos(angle), std::sin(angle)} * 18;
        const Vector2 to = centre + Vector2{std::cos(angle + 0.3f), std::sin(angle + 0.3f)} * 46;
        picture.Fill(Capsule(from, to, 2), Hex(0x3E2410, 0.6f), whole);
    }
    // The white flesh of the cracked top.
    picture.Fill(Ellipse({64, 44}, 30, 14), Hex(0xFFF8EC), whole);
    picture.Fill(Ring(Ellipse({64, 44}, 30, 14), 3), Hex(0x6B4424), whole);
    picture.Fill(Circle({50, 40}, 5), {1, 1, 1, 0.9f}, whole);
    return picture;
}

ArtCanvas Climber() {
    // Light grey, so the palette colour tints it.
    ArtCanvas picture(cell, cell);
    // Joining head and trunk into one shape gives them a single shadow and one continuous
    // gradient, with no edge where they overlap.
    const Shape body = Union(RoundedBox({64, 72}, {40, 34}, 18), Circle({64, 38}, 22));
    picture.Shadow(body, {0, 5}, 6, {0, 0, 0, 0.45f}, whole);
    picture.Fill(body, Paints::Vertical(Hex(0xFFFFFF), Hex(0xA8A8B8), 20, 100), whole);
    for (const float x : {50.0f, 78.0f}) picture.Fill(Capsule({x, 18}, {x, 6}, 5), Hex(0x707080), whole);
    picture.Fill(Circle({54, 38}, 6), Hex(0x202030), whole);
    picture.Fill(Circle({74, 38}, 6), Hex(0x202030), whole);
    picture.Fill(Capsule({48, 86}, {64, 70}, 5), Hex(0xFFFFFF, 0.9f), whole);
    picture.Fill(Capsule({80, 86}, {64, 70}, 5), Hex(0xFFFFFF, 0.9f), whole);
    return picture;
}

ArtCanvas Acorn() {
    ArtCanvas picture(cell, cell);
    const Shape nut = Ellipse({64, 70}, 34, 42);
    picture.Shadow(nut, {0, 5}, 6, {0, 0, 0, 0.45f}, whole);
    picture.Fill(nut, Paints::Vertical(Hex(0xE0A050), Hex(0x9A5A20), 30, 112), whole);
    const Shape cap = Ellipse({64, 40}, 40, 20);
    picture.Fill(cap, Paints::Vertical(Hex(0x8A5A30), Hex(0x5A3418), 20, 60), whole);
    picture.Fill(Capsule({64, 24}, {72, 8}, 5), Hex(0x5A3418), whole);
    picture.Fill(Circle({50, 74}, 7), {1, 1, 1, 0.6f}, whole);
    return picture;
}

ArtCanvas Ladybird() {
    // Facing right: its direction turns the body.
    ArtCanvas picture(cell, cell);
    const Shape shell = Ellipse({58, 64}, 40, 36);
    picture.Shadow(shell, {0, 5}, 6, {0, 0, 0, 0.45f}, whole);
    // The head goes down before the shell, which reaches x = 98 and so hides the back of the head.
    picture.Fill(Circle({98, 64}, 18), Hex(0x181818), whole);
    picture.Fill(Circle({104, 56}, 4), Hex(0xFFFFFF), whole);
    picture.Fill(Circle({104, 72}, 4), Hex(0xFFFFFF), whole);
    picture.Fill(shell, Paints::Vertical(Hex(0xFF5A48), Hex(0xC01818), 28, 100), whole);
    // This line runs slightly past the shell onto the head; both have the same dark colour, so the
    // join does not show.
    picture.Fill(Capsule({18, 64}, {96, 64}, 2.5f), Hex(0x181818), whole);
    // Two pairs mirror each other across the centre line at y = 64 (44 with 84, 40 with 88); the
    // fifth spot sits on it.
    for (const Vector2 spot : {Vector2{40, 44}, Vector2{64, 40}, Vector2{40, 84}, Vector2{64, 88}, Vector2{30, 64}})
        picture.Fill(Circle(spot, 8), Hex(0x181818), whole);
    picture.Fill(Ellipse({56, 46}, 16, 6), {1, 1, 1, 0.45f}, whole);
    return picture;
}

ArtCanvas Portal(unsigned inner, unsigned outer, bool down) {
    ArtCanvas picture(cell, cell);
    const Shape ring = Ring(Ellipse({64, 64}, 52, 22), 9);
    picture.Shadow(ring, {0, 3}, 5, {0, 0, 0, 0.4f}, whole);
    picture.Fill(Ellipse({64, 64}, 50, 20), Hex(inner, 0.55f), whole);
    picture.Fill(ring, Paints::Vertical(Hex(outer), Hex(inner), 40, 88), whole);
    // The arrow's side strokes run from the tip to the height halfway towards the back, so one
    // formula serves both directions. Pointing down, tip 80 and back 44 put their ends at 62,
    // above the tip; pointing up, 40 and 76 put them at 58, below it.
    const float tip = down ? 80.0f : 40.0f;
    const float back = down ? 44.0f : 76.0f;
    picture.Fill(Capsule({64, back}, {64, tip}, 5), {1, 1, 1, 0.95f}, whole);
    picture.Fill(Capsule({64, tip}, {52, (tip + back) / 2}, 5), {1, 1, 1, 0.95f}, whole);
    picture.Fill(Capsule({64, tip}, {76, (tip + back) / 2}, 5), {1, 1, 1, 0.95f}, whole);
    return picture;
}

ArtCanvas Exit() {
    ArtCanvas picture(cell, cell);
    const Shape arrow = Union(RoundedBox({64, 42}, {14, 26}, 5), Polygon({64, 88}, 34, 3, 90, 4));
    picture.Shadow(arrow, {0, 3}, 5, {0, 0, 0, 0.45f}, whole);
    picture.Fill(arrow, Paints::Vertical(Hex(0x9CF26B), Hex(0x2E8A2A), 10, 112), whole);
    picture.Fill(Ring(Offset(arrow, -2), 3), Hex(0xE8FFD8, 0.8f), whole);
    return picture;
}

ArtCanvas Hatch() {
    ArtCanvas picture(cell, cell);
    const Shape frame = RoundedBox(centre, {54, 20}, 8);
    picture.Shadow(frame, {0, 3}, 5, {0, 0, 0, 0.45f}, whole);
    picture.Fill(frame, Paints::Vertical(Hex(0x9A9AB0), Hex(0x4A4A60), 44, 84), whole);
    for (const float x : {30.0f, 64.0f, 98.0f}) {
        picture.Fill(Capsule({x, 56}, {x, 74}, 4), Hex(0xFFFFFF, 0.9f), whole);
        picture.Fill(Capsule({x, 56}, {x - 8, 66}, 4), Hex(0xFFFFFF, 0.9f), whole);
        picture.Fill(Capsule({x, 56}, {x + 8, 66}, 4), Hex(0xFFFFFF, 0.9f), whole);
    }
    return picture;
}

ArtCanvas Mystery() {
    ArtCanvas picture(cell, cell);
    // The box covers x 24 to 64 and y 48 to 76, which cuts the lower left quarter out of the ring
    // and leaves the hook of a question mark; the stem and dot below complete it.
    const Shape hook = Subtract(Ring(Circle({64, 46}, 22), 10), RoundedBox({44, 62}, {20, 14}, 2));
    picture.Shadow(hook, {0, 3}, 4, {0, 0, 0, 0.5f}, whole);
    picture.Fill(hook, {1, 1, 1, 0.95f}, whole);
    picture.Fill(Capsule({66, 70}, {64, 82}, 6), {1, 1, 1, 0.95f}, whole);
    picture.Fill(Circle({64, 102}, 7), {1, 1, 1, 0.95f}, whole);
    return picture;
}

} // namespace

SpriteSheetWriter DrawKinds() {
    SpriteSheetWriter sheet("kinds", 1024, boardPixelsPerUnit);
    sheet.Add("coconut", Coconut());
    sheet.Add("climber", Climber());
    sheet.Add("acorn", Acorn());
    sheet.Add("ladybird", Ladybird());
    sheet.Add("teleport_out", Portal(0x7A3CE0, 0xD8B8FF, true));
    sheet.Add("teleport_in", Portal(0x2C8CE0, 0xB8E4FF, true));
    sheet.Add("exit", Exit());
    sheet.Add("hatch", Hatch());
    sheet.Add("mystery", Mystery());
    sheet.Add("goal_mystery", GoalIcon(Mystery()));
    // The marks go into this same sheet, so this call has to come before the sheet is returned.
    DrawBoardMarks(sheet);
    return sheet;
}

} // namespace KMatchThree::Art
