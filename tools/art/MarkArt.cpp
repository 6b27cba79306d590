#include "tools/art/GameArt.h"

namespace KMatchThree::Art {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using namespace Shapes;

// One slot of the board in pixels of its sheet: walls run the whole edge and a little past it, so
// two walls in a row meet without a gap.
constexpr float slotPixels = 0.7f * boardPixelsPerUnit;
constexpr int wallLength = static_cast<int>(slotPixels) + 12;
constexpr int wallThickness = 24;

Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

// A bright, warm bar that stands out from the dark board and the cool chips.
ArtCanvas Wall(bool vertical) {
    const int width = vertical ? wallThickness : wallLength;
    const int height = vertical ? wallLength : wallThickness;
    ArtCanvas picture(width, height);
    const Rect box{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const Vector2 middle{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    const float along = static_cast<float>(wallLength) / 2 - 4;
    const Vector2 from = vertical ? Vector2{middle.x, middle.y - along} : Vector2{middle.x - along, middle.y};
    const Vector2 to = vertical ? Vector2{middle.x, middle.y + along} : Vector2{middle.x + along, middle.y};
    const Shape bar = Capsule(from, to, static_cast<float>(wallThickness) / 2 - 3);
    picture.Shadow(bar, {0, 2}, 3, {0, 0, 0, 0.6f}, box);
    picture.Fill(bar,
                 vertical ? Paints::Vertical(Hex(0xFFB347), Hex(0xC8641E), 0, static_cast<float>(height))
                          : Paints::Vertical(Hex(0xFFC766), Hex(0xB8561A), 3, static_cast<float>(height) - 3),
                 box);
    picture.Fill(Ring(bar, 2), Hex(0x6B2E0A, 0.9f), box);
    const Vector2 shine = vertical ? Vector2{-3, 0} : Vector2{0, -4};
    picture.Fill(Capsule(from + shine, to + shine, 2), {1, 1, 1, 0.55f}, box);
    return picture;
}

ArtCanvas WallCorner() {
    constexpr int size = wallThickness + 8;
    ArtCanvas picture(size, size);
    const Rect box{0, 0, size, size};
    const Shape knob = Circle({size / 2.0f, size / 2.0f}, size / 2.0f - 4);
    picture.Shadow(knob, {0, 2}, 3, {0, 0, 0, 0.6f}, box);
    picture.Fill(knob, Paints::Radial({size / 2.0f - 3, size / 2.0f - 3}, size / 2.0f, Hex(0xFFD28A), Hex(0xB8561A)),
                 box);
    picture.Fill(Ring(knob, 2), Hex(0x6B2E0A, 0.9f), box);
    return picture;
}

// The spout new chips come out of, drawn for chips falling down the picture: a tray along the
// slot's upper edge with chevrons pointing the way they fall.
ArtCanvas Generator() {
    constexpr int width = 128, height = 56;
    ArtCanvas picture(width, height);
    const Rect box{0, 0, width, height};
    const Shape tray = RoundedBox({64, 16}, {56, 12}, 10);
    picture.Shadow(tray, {0, 3}, 4, {0, 0, 0, 0.55f}, box);
    picture.Fill(tray, Paints::Vertical(Hex(0x7FF0FF), Hex(0x1E88B8), 4, 28), box);
    picture.Fill(Ring(tray, 2), Hex(0x0B3E5A, 0.9f), box);
    for (const float x : {40.0f, 64.0f, 88.0f}) {
        picture.Fill(Capsule({x - 8, 34}, {x, 44}, 3.5f), {1, 1, 1, 0.9f}, box);
        picture.Fill(Capsule({x + 8, 34}, {x, 44}, 3.5f), {1, 1, 1, 0.9f}, box);
    }
    return picture;
}

// The way pieces fall from a slot, drawn pointing down the picture; faint, so it never hides a piece.
ArtCanvas GravityArrow() {
    constexpr int size = 64;
    ArtCanvas picture(size, size);
    const Rect box{0, 0, size, size};
    const Color ink{1, 1, 1, 0.8f};
    picture.Fill(Capsule({32, 10}, {32, 50}, 5), ink, box);
    picture.Fill(Capsule({32, 52}, {16, 36}, 5), ink, box);
    picture.Fill(Capsule({32, 52}, {48, 36}, 5), ink, box);
    return picture;
}

} // namespace

void DrawBoardMarks(SpriteSheetWriter& sheet) {
    sheet.Add("wall_v", Wall(true));
    sheet.Add("wall_h", Wall(false));
    sheet.Add("wall_corner", WallCorner());
    sheet.Add("generator", Generator());
    sheet.Add("gravity", GravityArrow());
}

} // namespace KMatchThree::Art
