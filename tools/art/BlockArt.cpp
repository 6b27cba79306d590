/*
 * Draws the board's blocks and adds them by name to a sheet that the caller hands in. Each helper
 * starts its own canvas, paints it from back to front and returns it, and DrawBlocks passes the
 * result straight to the sheet. A later shape covers an earlier one, so shadows come first and
 * straps, stars and highlights last. Small blocks use a 128-pixel canvas and the 2x2 ones 256
 * pixels, with y growing downwards. The pictures share only constants and helpers, so one can
 * change without touching the others.
 */
#include "tools/art/GameArt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace KMatchThree::Art {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using namespace Shapes;

constexpr int cell = 128;
constexpr int big = 256;
// These boxes span a full canvas. Fill paints inside its box only, so they must keep matching the
// canvas sizes or shapes would be cut off.
constexpr Rect whole{0, 0, cell, cell};
constexpr Rect wholeBig{0, 0, big, big};
constexpr Vector2 centre{64, 64};
constexpr Vector2 centreBig{128, 128};

Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

Color Scaled(Color color, float factor) {
    return {std::fmin(color.r * factor, 1.0f), std::fmin(color.g * factor, 1.0f), std::fmin(color.b * factor, 1.0f),
            color.a};
}

/// Iron straps and rivets over a box: one strap pair for a second layer, a full frame for a third.
void Ironwork(ArtCanvas& picture, Vector2 middle, float half, int layers, Rect box) {
    // The stages add up: one layer leaves the picture untouched, two paint the straps, and three
    // paint the straps and then the frame and corner bolts over them.
    if (layers < 2) return;
    const Color iron = Hex(0x59606E), light = Hex(0xB8C0CC);
    // The straps lie equally far above and below the middle. With half = 52 and a middle at row 64
    // their axes fall on rows 35.4 and 92.6, and each strap is 10.4 pixels thick.
    for (const float dy : {-half * 0.55f, half * 0.55f}) {
        const Vector2 from{middle.x - half, middle.y + dy}, to{middle.x + half, middle.y + dy};
        picture.Shadow(Capsule(from, to, half * 0.1f), {0, 2}, 2, {0, 0, 0, 0.4f}, box);
        picture.Fill(Capsule(from, to, half * 0.1f),
                     Paints::Vertical(light, iron, middle.y + dy - 6, middle.y + dy + 6), box);
        for (const float dx : {-half * 0.75f, 0.0f, half * 0.75f})
            picture.Fill(Circle({middle.x + dx, middle.y + dy}, half * 0.05f), Hex(0xE6EAF0), box);
    }
    if (layers < 3) return;
    picture.Fill(Ring(RoundedBox(middle, {half - 3, half - 3}, half * 0.18f), half * 0.14f), iron, box);
    // The sign pairs give the four corners, and each bolt is a light disc with a smaller iron one
    // on top.
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f}) {
            const Vector2 at{middle.x + sx * (half - 9), middle.y + sy * (half - 9)};
            picture.Fill(Circle(at, half * 0.09f), light, box);
            picture.Fill(Circle(at, half * 0.04f), iron, box);
        }
}

/// A wooden box of planks with a diagonal brace; iron straps show the layers above the first.
ArtCanvas WoodBox(int size, int layers, Color wood) {
    ArtCanvas picture(size, size);
    const Rect box{0, 0, static_cast<float>(size), static_cast<float>(size)};
    // Taking 0.42 of the size leaves a margin of 8% on each side, about 10 pixels of 128, in which
    // the shadow can fall without being cut.
    const float half = size * 0.42f;
    const Vector2 middle{size / 2.0f, size / 2.0f};
    const Shape body = RoundedBox(middle, {half, half}, size * 0.08f);
    picture.Shadow(body, {0, size * 0.03f}, size * 0.04f, {0, 0, 0, 0.45f}, box);
    picture.Fill(body, Paints::Vertical(Scaled(wood, 1.15f), Scaled(wood, 0.7f), middle.y - half, middle.y + half),
                 box);
    // Two grooves a third of the way out from the middle split the face into three planks. The
    // darkened colour is rebuilt channel by channel because Scaled keeps the wood's full opacity
    // and the grooves need 0.7.
    for (const float f : {-0.33f, 0.33f})
        picture.Fill(Capsule({middle.x - half, middle.y + half * f}, {middle.x + half, middle.y + half * f}, 2),
                     Color{Scaled(wood, 0.45f).r, Scaled(wood, 0.45f).g, Scaled(wood, 0.45f).b, 0.7f}, box);
    picture.Fill(Capsule({middle.x - half * 0.75f, middle.y - half * 0.75f},
                         {middle.x + half * 0.75f, middle.y + half * 0.75f}, size * 0.045f),
                 Scaled(wood, 1.3f), box);
    // The opaque frame is painted after the grooves, which run right to the box's edges, so it
    // covers their ends.
    picture.Fill(Ring(Offset(body, -size * 0.04f), size * 0.045f), Scaled(wood, 0.5f), box);
    Ironwork(picture, middle, half, layers, box);
    return picture;
}

/// A painted box in a chip colour with a white star on its lid.
ArtCanvas PaintedBox(Color paint) {
    ArtCanvas picture(cell, cell);
    const Shape body = RoundedBox(centre, {52, 52}, 12);
    picture.Shadow(body, {0, 4}, 5, {0, 0, 0, 0.45f}, whole);
    // The gradient's rows are the box's own top and bottom, 64 - 52 = 12 and 64 + 52 = 116. Change
    // them together with the half size.
    picture.Fill(body, Paints::Vertical(Scaled(paint, 1.25f), Scaled(paint, 0.6f), 12, 116), whole);
    picture.Fill(Ring(Offset(body, -5), 6), Scaled(paint, 0.45f), whole);
    picture.Fill(Star(centre, 30, 14, 5, 3), {1, 1, 1, 0.85f}, whole);
    picture.Fill(Capsule({26, 30}, {50, 22}, 4), {1, 1, 1, 0.45f}, whole);
    return picture;
}

/// Iron bands drawn over a painted box while its second layer stands.
ArtCanvas Bands() {
    ArtCanvas picture(cell, cell);
    // The centre and half size repeat those of PaintedBox, so the straps line up when this picture
    // is laid over one. Passing 2 gives straps without the frame.
    Ironwork(picture, centre, 52, 2, whole);
    return picture;
}

/// A golden tile with a crown; the dull variant shows when its goal has ended.
ArtCanvas GoldTile(bool lit) {
    ArtCanvas picture(cell, cell);
    const Shape tile = RoundedBox(centre, {54, 54}, 14);
    const Color top = lit ? Hex(0xFFE27A) : Hex(0xB9B3A0), bottom = lit ? Hex(0xC98A12) : Hex(0x6F6A5E);
    picture.Shadow(tile, {0, 4}, 5, {0, 0, 0, 0.45f}, whole);
    picture.Fill(tile, Paints::Vertical(top, bottom, 10, 118), whole);
    picture.Fill(Ring(Offset(tile, -4), 5), Scaled(bottom, 0.75f), whole);
    // The crown is a flat band joined to a three-pointed star. Joining them first lets one fill
    // paint both without a seam.
    const Shape crown = Union(RoundedBox({64, 78}, {28, 10}, 3), Star({64, 56}, 30, 12, 3, 2));
    picture.Fill(crown, lit ? Hex(0xFFF6D0) : Hex(0xDAD6CB), whole);
    if (lit) picture.Fill(Circle({40, 34}, 8), {1, 1, 1, 0.7f}, whole);
    return picture;
}

/// A 2x2 slab of stone.
ArtCanvas BigStone() {
    ArtCanvas picture(big, big);
    const Shape rock = Polygon(centreBig, 118, 9, 12, 22);
    picture.Shadow(rock, {0, 8}, 10, {0, 0, 0, 0.5f}, wholeBig);
    // The light's centre lies up and to the left of the stone's own centre at (128, 128), which
    // makes the lower right side darker.
    picture.Fill(rock, Paints::Radial({100, 92}, 170, Hex(0xB3B8C2), Hex(0x565B66)), wholeBig);
    // The cracks branch: three segments meet at (120, 124), and the fourth carries on from (176,
    // 140). Only the first pair names its type, because the list takes its element type from that
    // one.
    for (const auto& [from, to] : {std::pair<Vector2, Vector2>{{80, 70}, {120, 124}},
                                   {{120, 124}, {108, 180}},
                                   {{120, 124}, {176, 140}},
                                   {{176, 140}, {196, 110}}})
        picture.Fill(Capsule(from, to, 3), Hex(0x3E424A, 0.8f), wholeBig);
    picture.Fill(Ring(Offset(rock, -3), 6), Hex(0x3A3E46, 0.8f), wholeBig);
    return picture;
}

/// A 2x2 treasure chest whose gold shows through as it is struck.
ArtCanvas Treasure() {
    ArtCanvas picture(big, big);
    const Shape chest = RoundedBox({128, 144}, {104, 80}, 18);
    const Shape lid = RoundedBox({128, 78}, {108, 40}, 30);
    // The shadow is taken from the joined outline. The lid overlaps the chest between rows 64 and
    // 118, and separate shadows would darken twice where they meet.
    picture.Shadow(Union(chest, lid), {0, 8}, 10, {0, 0, 0, 0.5f}, wholeBig);
    picture.Fill(chest, Paints::Vertical(Hex(0xB0642A), Hex(0x6A3514), 64, 224), wholeBig);
    picture.Fill(lid, Paints::Vertical(Hex(0xD0803C), Hex(0x8A4A1E), 38, 118), wholeBig);
    for (const float x : {62.0f, 194.0f})
        picture.Fill(RoundedBox({x, 140}, {12, 84}, 5), Paints::Vertical(Hex(0xFFE27A), Hex(0xB07A10), 56, 224),
                     wholeBig);
    picture.Fill(RoundedBox({128, 118}, {22, 26}, 6), Hex(0xFFD24A), wholeBig);
    picture.Fill(Circle({128, 114}, 7), Hex(0x4A2A0E), wholeBig);
    for (const Vector2 at : {Vector2{92, 40}, Vector2{168, 52}, Vector2{126, 30}})
        picture.Fill(Star(at, 12, 5, 4, 1), {1, 1, 0.85f, 0.9f}, wholeBig);
    return picture;
}

/// A 2x2 powder keg that sends a wave around it when it breaks.
ArtCanvas Keg(int layers) {
    ArtCanvas picture(big, big);
    const Shape barrel = RoundedBox(centreBig, {96, 106}, 60);
    picture.Shadow(barrel, {0, 8}, 10, {0, 0, 0, 0.5f}, wholeBig);
    picture.Fill(barrel, Paints::Radial({104, 100}, 170, Hex(0xE05A3A), Hex(0x6A1A10)), wholeBig);
    for (const float y : {64.0f, 192.0f})
        picture.Fill(RoundedBox({128, y}, {98, 9}, 5), Paints::Vertical(Hex(0xB8C0CC), Hex(0x59606E), y - 9, y + 9),
                     wholeBig);
    picture.Fill(Circle(centreBig, 40), Hex(0x1E1414), wholeBig);
    picture.Fill(Star(centreBig, 34, 14, 8, 2), Hex(0xFFD24A), wholeBig);
    // One light dot is painted for each layer, at x = 88, 128 and 168. The cap at 3 keeps the row
    // centred under the star at most, and two layers fill only the first two places.
    for (int ring = 0; ring < std::min(layers, 3); ++ring)
        picture.Fill(Circle({88.0f + 40 * ring, 226}, 9), Hex(0xFFF2B0), wholeBig);
    return picture;
}

/// One link of a scroller's row, pointing right: the first, a middle one, the far end, or a row of one.
ArtCanvas ScrollerLink(bool opensLeft, bool opensRight) {
    ArtCanvas picture(cell, cell);
    // An open side runs to the canvas edge so that neighbouring links touch, and a closed side
    // stops 10 pixels short. The first link spans 10 to 128, so its body is centred at x = 69 with
    // a half width of 59.
    const float left = opensLeft ? 0 : 10, right = opensRight ? 128 : 118;
    const Shape body = RoundedBox({(left + right) / 2, 64}, {(right - left) / 2, 46}, opensLeft && opensRight ? 4 : 18);
    picture.Shadow(body, {0, 4}, 4, {0, 0, 0, 0.45f}, whole);
    picture.Fill(body, Paints::Vertical(Hex(0x5FD3E8), Hex(0x1D6F9E), 18, 110), whole);
    picture.Fill(Capsule({left + 6, 30}, {right - 6, 30}, 3), {1, 1, 1, 0.35f}, whole);
    // Each arrow is two strokes that meet at (x + 8, 64), so its point faces right.
    for (const float x : {48.0f, 76.0f}) {
        picture.Fill(Capsule({x - 10, 44}, {x + 8, 64}, 6), Hex(0xFFFFFF, 0.9f), whole);
        picture.Fill(Capsule({x + 8, 64}, {x - 10, 84}, 6), Hex(0xFFFFFF, 0.9f), whole);
    }
    return picture;
}

} // namespace

// The names are built from a fixed prefix and a layer count or colour, such as box_2 or
// paintbox_red. Whatever looks a picture up must use the same text, so renaming one here changes
// its key.
void DrawBlocks(SpriteSheetWriter& sheet) {
    const Color wood = Hex(0xC98B4B);
    for (int layers = 1; layers <= 3; ++layers) sheet.Add("box_" + std::to_string(layers), WoodBox(cell, layers, wood));
    const struct {
        const char* name;
        unsigned color;
    } paints[] = {{"red", 0xFF3B4E},   {"orange", 0xFF8A1C}, {"yellow", 0xFFD21F},
                  {"green", 0x33CC52}, {"blue", 0x2E8CFF},   {"purple", 0xA64DFF}};
    for (const auto& paint : paints) sheet.Add(std::string("paintbox_") + paint.name, PaintedBox(Hex(paint.color)));
    // One overlay serves all six colours, so the second layer needs no picture of its own for
    // each.
    sheet.Add("paintbox_bands", Bands());
    sheet.Add("goldtile", GoldTile(true));
    sheet.Add("goldtile_off", GoldTile(false));
    sheet.Add("link_first", ScrollerLink(false, true));
    sheet.Add("link_middle", ScrollerLink(true, true));
    sheet.Add("link_end", ScrollerLink(true, false));
    sheet.Add("link_single", ScrollerLink(false, false));
    for (int layers = 1; layers <= 3; ++layers)
        sheet.Add("bigbox_" + std::to_string(layers), WoodBox(big, layers, Hex(0xB87A3E)));
    sheet.Add("bigstone", BigStone());
    sheet.Add("treasure", Treasure());
    for (int layers = 1; layers <= 3; ++layers) sheet.Add("keg_" + std::to_string(layers), Keg(layers));
}

} // namespace KMatchThree::Art
