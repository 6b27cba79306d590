/*
 * Draws the tutorial's pictures from shapes and packs them into one sheet. Each picture function
 * makes its own canvas and paints it from back to front, mostly a shadow first and details last,
 * so the order of the Fill calls is part of the drawing. Shapes are functions from a point to a
 * number that is negative inside and positive outside, in pixels with y growing downwards.
 * DrawTutorial names the finished canvases and gives the stretchable ones their borders.
 */
#include "tools/art/GameArt.h"

#include <algorithm>
#include <cmath>

namespace KMatchThree::Art {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using namespace Shapes;

// Takes the colour as 0xRRGGBB and maps each byte to 0..1, with alpha passed separately: 0xF5A623
// gives 245/255, 166/255 and 35/255, about 0.96, 0.65 and 0.14.
Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

Rect Whole(const ArtCanvas& picture) {
    return {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())};
}

Shape Ellipse(Vector2 centre, float radiusX, float radiusY) {
    return [=](Vector2 p) {
        const float dx = (p.x - centre.x) / radiusX, dy = (p.y - centre.y) / radiusY;
        // The scaled length is 1 on the outline, so this is 0 there and negative inside. Times the
        // smaller radius it becomes roughly pixels: for radii 100 and 110, a point 121 below the
        // centre gives (1.1 - 1) * 100 = 10, where the true distance is 11. Both radii must be
        // above zero, as they are divisors.
        return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(radiusX, radiusY);
    };
}

// The guide of the tutorials: a round owl with big eyes, ear tufts, folded wings and a small beak.
ArtCanvas Owl() {
    ArtCanvas picture(256, 300);
    const Rect all = Whole(picture);
    const Shape body = Ellipse({128, 180}, 100, 110);
    const Shape tufts = Union(Polygon({62, 70}, 34, 3, 100, 6), Polygon({194, 70}, 34, 3, 80, 6));
    // The shadow uses the union of body and tufts, so it is cast by one outline and does not
    // darken where the two overlap.
    picture.Shadow(Union(body, tufts), {0, 6}, 8, {0, 0, 0, 0.35f}, all);
    // The tufts go before the body, which then covers their lower parts.
    picture.Fill(tufts, Paints::Vertical(Hex(0xB07A4A), Hex(0x7A4E2A), 36, 100), all);
    picture.Fill(body, Paints::Vertical(Hex(0xC8905A), Hex(0x8A5A32), 70, 290), all);
    picture.Fill(Ellipse({128, 215}, 62, 66), Paints::Vertical(Hex(0xF6E2C0), Hex(0xE3C08E), 150, 280), all);
    for (const float x : {96.0f, 112.0f, 128.0f, 144.0f, 160.0f})
        for (const float y : {196.0f, 226.0f, 254.0f})
            picture.Fill(Polygon({x + (static_cast<int>(y) % 2 ? 8.0f : 0.0f), y}, 7, 3, 90, 2), Hex(0xC99A62, 0.8f),
                         all);
    // The wings mirror each other about x = 128, the middle of the picture: 128 - 88 = 40 and 128
    // + 88 = 216.
    picture.Fill(Ellipse({40, 200}, 26, 70), Paints::Vertical(Hex(0x9A6438), Hex(0x6A4020), 130, 270), all);
    picture.Fill(Ellipse({216, 200}, 26, 70), Paints::Vertical(Hex(0x9A6438), Hex(0x6A4020), 130, 270), all);
    for (const float x : {88.0f, 168.0f}) {
        picture.Fill(Circle({x, 128}, 40), Hex(0xFFF8EC), all);
        picture.Fill(Ring(Circle({x, 128}, 40), 5), Hex(0xE0A040), all);
        // Pupil and glint are shifted by the same amount in both eyes, not mirrored, so the eyes
        // look the same way.
        picture.Fill(Circle({x + 4, 132}, 20), Hex(0x1E1436), all);
        picture.Fill(Circle({x + 10, 124}, 7), Hex(0xFFFFFF), all);
    }
    picture.Fill(Polygon({128, 172}, 16, 3, 270, 4), Hex(0xF5A623), all);
    return picture;
}

// The speech bubble: a white rounded box with a soft shadow, sliced so it fits any line.
ArtCanvas Bubble() {
    ArtCanvas picture(96, 96);
    // Centre and half size: the box spans 6..90 across and 6..86 down, which the gradient below
    // repeats as 6 and 86. The wider margin at the bottom, 10 pixels against 6, leaves room for
    // the lowered shadow.
    const Shape box = RoundedBox({48, 46}, {42, 40}, 28);
    picture.Shadow(box, {0, 4}, 4, {0, 0, 0, 0.3f}, Whole(picture));
    picture.Fill(box, Paints::Vertical(Hex(0xFFFFFF), Hex(0xEFE9FF), 6, 86), Whole(picture));
    picture.Fill(Ring(Offset(box, -1), 3), Hex(0x8C7EFF, 0.9f), Whole(picture));
    return picture;
}

// The bubble's arrow: a tapering wedge pointing right, stretched towards the speaker.
ArtCanvas BubbleArrow() {
    ArtCanvas picture(64, 32);
    const Shape wedge = [](Vector2 p) {
        // Half the wedge's height falls evenly from 14 at the left edge to 0 at x = 64. At x = 32
        // it is 7, so the wedge covers y from 9 to 23.
        const float half = 14 * (1 - p.x / 64);
        // The larger of the distances is the intersection: a point is inside only when it lies
        // between the slanted sides and between x = 0 and x = 64.
        return std::max(std::abs(p.y - 16) - half, std::max(-p.x, p.x - 64));
    };
    picture.Fill(wedge, Hex(0xFFFFFF), Whole(picture));
    return picture;
}

// The dialogue box: a deep violet card with a golden rim, sliced.
ArtCanvas Box() {
    ArtCanvas picture(128, 128);
    const Shape box = RoundedBox({64, 64}, {58, 58}, 34);
    picture.Shadow(box, {0, 5}, 6, {0, 0, 0, 0.4f}, Whole(picture));
    picture.Fill(box, Paints::Vertical(Hex(0x4A3FA8), Hex(0x261E66), 6, 122), Whole(picture));
    picture.Fill(Ring(Offset(box, -3), 5), Paints::Vertical(Hex(0xFFE08A), Hex(0xD9962B), 6, 122), Whole(picture));
    return picture;
}

// The helper hand: a pointing glove, its fingertip at the picture's top-left quarter.
ArtCanvas Hand() {
    ArtCanvas picture(160, 200);
    const Rect all = Whole(picture);
    const Shape finger = Capsule({58, 34}, {58, 110}, 20);
    const Shape palm = RoundedBox({82, 136}, {46, 44}, 28);
    const Shape knuckles = Union(Union(Circle({88, 100}, 18), Circle({112, 106}, 17)), Circle({130, 116}, 15));
    const Shape thumb = Capsule({40, 140}, {22, 112}, 16);
    // One joined shape gives one shadow and one outline. Outlining the parts on their own would
    // draw lines across the glove where they meet.
    const Shape hand = Union(Union(Union(finger, palm), knuckles), thumb);
    picture.Shadow(hand, {4, 6}, 6, {0, 0, 0, 0.35f}, all);
    picture.Fill(hand, Paints::Vertical(Hex(0xFFFFFF), Hex(0xDCD6F0), 10, 180), all);
    picture.Fill(Ring(Offset(hand, -1), 4), Hex(0x3B3287), all);
    // The cuff comes last: it starts at y = 172 and covers the palm's lower edge at 180 together
    // with its outline.
    picture.Fill(RoundedBox({82, 184}, {40, 12}, 8), Hex(0x6FC3FF), all);
    return picture;
}

// The backdrop of a guided step: a dark veil, sliced over the whole screen.
ArtCanvas Veil() {
    ArtCanvas picture(16, 16);
    // With half size 8 and no rounding the box fills the whole canvas in one colour, so stretching
    // it shows no seams.
    picture.Fill(RoundedBox({8, 8}, {8, 8}, 0), Hex(0x0A0620, 0.55f), Whole(picture));
    return picture;
}

} // namespace

// The sprites fit one row of the default 1024 pixels. With the gap of 2 they start at x = 0, 258,
// 356, 422, 552 and 714, and the owl's 300 pixels make the sheet 512 high. Borders follow the
// drawings: the box begins at 6 with corners of radius 34, so its curve ends at 40, within the
// border of 44. A change to such a margin or radius needs a look at the border here.
SpriteSheetWriter DrawTutorial() {
    SpriteSheetWriter sheet("tutorial");
    sheet.Add("owl", Owl());
    sheet.Add("bubble", Bubble(), {34, 34, 34, 34});
    sheet.Add("bubble_arrow", BubbleArrow());
    sheet.Add("box", Box(), {44, 44, 44, 44});
    sheet.Add("hand", Hand());
    sheet.Add("veil", Veil(), {4, 4, 4, 4});
    return sheet;
}

} // namespace KMatchThree::Art
