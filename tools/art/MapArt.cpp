/*
 * Paints the map's four tall location pictures and its smaller decorations. A location starts as a
 * scene on a 640 x 1024 canvas, is copied by UnderSky onto the bottom of a 640 x 1408 night sky,
 * and is then resampled by Keep to 480 x 1056. The helpers for skylines, water, lamps, trees,
 * cranes and towers paint straight onto the canvas they are given, so the order of calls decides
 * what stands in front. Scattered details come from Dice with fixed seeds. DrawMap runs these
 * steps and returns the filled sheet.
 */
#include "tools/art/GameArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace KMatchThree::Art {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using namespace Shapes;

// A location picture is 10 world units wide and 22 tall, taller than a phone's view is for its width, so
// that a level's background covers the screen. Its scene is drawn on a 640 x 1024 grid and stands on the
// picture's bottom under a taller sky; the whole is kept at 480 x 1056 so that the four pictures share
// one sheet row.
constexpr int pictureWidth = 640;
constexpr int pictureHeight = 1024;
// Height over width must match the kept size: 1408 / 640 and 1056 / 480 are both 2.2. Changing one
// of the four numbers alone would stretch the picture in Keep.
constexpr int tallHeight = 1408;
constexpr int keptWidth = 480;
constexpr int keptHeight = 1056;
// Pixels per world unit: 480 / 48 gives the 10 units of width and 1056 / 48 the 22 of height.
constexpr float pictureUnits = 48;

Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

Rect Whole(const ArtCanvas& picture) {
    return {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())};
}

// Takes a centre and half sizes. Small shapes pass such a rectangle as their fill region instead
// of the whole canvas, which spares work across the picture; it must enclose the shape, or the
// shape is cut off.
Rect Around(Vector2 centre, Vector2 half) { return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y}; }

// Turns a corner and a size into the centre and half sizes that RoundedBox takes, with square
// corners.
Shape Box(float left, float top, float width, float height) {
    return RoundedBox({left + width / 2, top + height / 2}, {width / 2, height / 2}, 0);
}

// The same small draws on every build: window lights and stars stay where they were.
class Dice {
public:
    // The seed fixes the whole sequence, and each draw moves it on by one. Adding, removing or
    // reordering a draw therefore changes everything drawn after it from the same Dice.
    explicit Dice(std::uint32_t seed) : state(seed) {}
    float Next() {
        // A linear congruential step, left to wrap at 32 bits. The lowest bits of such a generator
        // repeat soonest, so the next line drops eight of them; the 24 that remain fit a float
        // exactly, and the result is at least 0 and below 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float low, float high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state;
};

// Every picture begins and ends in the same deep night blue, so any two stack without a seam.
constexpr unsigned seamColor = 0x1B1640;

void Sky(ArtCanvas& picture, unsigned middle) {
    const Rect all = Whole(picture);
    const float h = static_cast<float>(picture.height());
    // The extra pixel makes the halves overlap by one row, so no gap can show between them. For a
    // height of 1408 this half covers 0 to 705 and the next one starts at 704.
    picture.Fill(Box(0, 0, pictureWidth, h / 2 + 1), Paints::Vertical(Hex(seamColor), Hex(middle), 0, h / 2), all);
    picture.Fill(Box(0, h / 2, pictureWidth, h / 2), Paints::Vertical(Hex(middle), Hex(seamColor), h / 2, h), all);
}

void Stars(ArtCanvas& picture, std::uint32_t seed, int count) {
    Dice dice(seed);
    for (int index = 0; index < count; ++index) {
        // Braces make x draw before y. The margin of 8 keeps the star, at most 2.6 in radius, away
        // from the picture's edge, and the region of 4 around it is wide enough to hold it.
        const Vector2 at{dice.Range(8, pictureWidth - 8), dice.Range(8, static_cast<float>(picture.height()) - 8)};
        const float radius = dice.Range(1.0f, 2.6f);
        picture.Fill(Circle(at, radius), Hex(0xFFF6D8, dice.Range(0.35f, 0.9f)), Around(at, {4, 4}));
    }
}

// A block of buildings standing on a line: dark bodies with warm windows, some lit.
void Skyline(ArtCanvas& picture, float baseline, float low, float high, unsigned body, std::uint32_t seed) {
    Dice dice(seed);
    const Rect all = Whole(picture);
    // Starting left of the edge and going on until x passes the right one lets the outer buildings
    // be cut by the picture, so the row seems to continue beyond it.
    float x = -10;
    while (x < pictureWidth) {
        const float width = dice.Range(46, 92);
        const float height = dice.Range(low, high);
        const float top = baseline - height;
        picture.Fill(Box(x, top, width, height + 2), Hex(body), all);
        picture.Fill(Box(x, top, width, 4), Hex(0x3A2F7A, 0.8f), all);
        // Windows are 8 x 10 on a grid of 16 x 20. A building 60 wide has columns at 8, 24 and 40,
        // since the next offset, 56, is not below 48. About 42 in 100 are lit, and of those about
        // 80 in 100 are warm. The colour is drawn just for lit windows, so changing that chance
        // also shifts the buildings that follow.
        for (float wy = top + 14; wy < baseline - 12; wy += 20)
            for (float wx = x + 8; wx < x + width - 12; wx += 16)
                if (dice.Next() < 0.42f)
                    picture.Fill(Box(wx, wy, 8, 10), Hex(dice.Next() < 0.8f ? 0xFFD27A : 0x9FE8FF, 0.9f),
                                 Around({wx + 4, wy + 5}, {6, 7}));
        x += width + dice.Range(2, 10);
    }
}

void Water(ArtCanvas& picture, float top, float bottom) {
    const Rect all = Whole(picture);
    picture.Fill(Box(0, top, pictureWidth, bottom - top), Paints::Vertical(Hex(0x173A6B), Hex(0x0C1E3D), top, bottom),
                 all);
    // The seed is fixed here rather than passed in, so two waters of the same size would carry the
    // same glints.
    Dice dice(91);
    for (float y = top + 10; y < bottom - 4; y += 14)
        for (int index = 0; index < 5; ++index) {
            const float x = dice.Range(0, pictureWidth);
            // A glint may run beyond the right edge, where the canvas cuts it. Its fill region is
            // centred on the glint and adds 4 pixels at either end, room enough for the rounded
            // tips.
            const float length = dice.Range(18, 60);
            picture.Fill(Capsule({x, y}, {x + length, y}, 1.6f), Hex(0xFFD27A, dice.Range(0.15f, 0.45f)),
                         Around({x + length / 2, y}, {length / 2 + 4, 4}));
        }
}

void Lamp(ArtCanvas& picture, Vector2 foot, float height) {
    const Vector2 head{foot.x, foot.y - height};
    // The glow fades to zero opacity exactly at its radius of 34, so the circle shows no rim. The
    // post and the bulb come after it and stay crisp.
    picture.Fill(Circle(head, 34), Paints::Radial(head, 34, Hex(0xFFE3A0, 0.45f), Hex(0xFFE3A0, 0)),
                 Around(head, {36, 36}));
    picture.Fill(Capsule(foot, head, 3), Hex(0x0E0B24), Around({foot.x, foot.y - height / 2}, {6, height / 2 + 6}));
    picture.Fill(Circle(head, 8), Hex(0xFFF1C2), Around(head, {10, 10}));
}

void Tree(ArtCanvas& picture, Vector2 foot, float size) {
    // For a size of 50 the crown is centred 55 above the foot with a radius of 31, so it spans 24
    // to 86, and the 40-pixel trunk ends hidden inside it. The region reaches 104 above the foot
    // and 4 below, enough for the whole tree.
    const Rect box = Around({foot.x, foot.y - size}, {size + 4, size + 4});
    picture.Fill(Box(foot.x - 5, foot.y - size * 0.8f, 10, size * 0.8f), Hex(0x1A1030), box);
    picture.Fill(Circle({foot.x, foot.y - size * 1.1f}, size * 0.62f),
                 Paints::Vertical(Hex(0x2E7A55), Hex(0x123A2A), foot.y - size * 1.7f, foot.y - size * 0.5f), box);
    picture.Fill(Circle({foot.x - size * 0.3f, foot.y - size * 1.25f}, size * 0.18f), Hex(0x58B07E, 0.5f), box);
}

void Crane(ArtCanvas& picture, float x, float baseline) {
    const Rect all = Whole(picture);
    const Color steel = Hex(0x0E0B24);
    picture.Fill(Box(x, baseline - 260, 14, 260), steel, all);
    picture.Fill(Box(x - 90, baseline - 260, 220, 12), steel, all);
    // Both stays start at a peak 40 pixels above the jib, over the middle of the mast, and run
    // down to near the jib's ends.
    picture.Fill(Capsule({x + 7, baseline - 300}, {x - 84, baseline - 256}, 3), steel, all);
    picture.Fill(Capsule({x + 7, baseline - 300}, {x + 124, baseline - 256}, 3), steel, all);
    picture.Fill(Capsule({x + 100, baseline - 250}, {x + 100, baseline - 170}, 1.5f), steel, all);
    picture.Fill(Circle({x + 7, baseline - 304}, 5), Hex(0xFF5A6A), all);
}

void Tower(ArtCanvas& picture, float left, float width, float top, float baseline, unsigned neon) {
    const Rect all = Whole(picture);
    picture.Fill(Box(left, top, width, baseline - top), Paints::Vertical(Hex(0x2A2160), Hex(0x100C2A), top, baseline),
                 all);
    picture.Fill(Ring(Box(left, top, width, baseline - top), 3), Hex(neon, 0.9f), all);
    // The mast and its light reach 60 pixels above the roof, so top has to be at least 60 for them
    // to fit on the canvas; the tallest tower here uses 120.
    picture.Fill(Capsule({left + width / 2, top}, {left + width / 2, top - 50}, 2), Hex(neon), all);
    picture.Fill(Circle({left + width / 2, top - 54}, 6), Hex(0xFFFFFF), all);
    for (float y = top + 20; y < baseline - 20; y += 26)
        picture.Fill(Box(left + 8, y, width - 16, 6), Hex(neon, 0.35f), all);
}

// The lower town: a street of houses under a starry sky.
ArtCanvas StreetScene() {
    ArtCanvas picture(pictureWidth, pictureHeight);
    Skyline(picture, 560, 120, 300, 0x1C1545, 21);
    // Nothing in the four scenes stands on a line lower than 1000, which leaves the last rows of
    // the 1024 to the sky and its seam colour. Keep new pieces above that line too, or stacked
    // pictures will show a join.
    Skyline(picture, 1000, 140, 320, 0x120E2E, 23);
    for (const float x : {70.0f, 330.0f, 590.0f}) Lamp(picture, {x, 1000}, 110);
    return picture;
}

// The harbour: cranes and warehouses over the lit water.
ArtCanvas HarbourScene() {
    ArtCanvas picture(pictureWidth, pictureHeight);
    Skyline(picture, 420, 90, 220, 0x1C1545, 33);
    Crane(picture, 120, 700);
    Crane(picture, 470, 700);
    // This low row comes after the cranes and shares their baseline, so it covers their feet.
    Skyline(picture, 700, 60, 120, 0x120E2E, 35);
    Water(picture, 700, 980);
    return picture;
}

// The park: trees and lamps along the paths, houses behind.
ArtCanvas ParkScene() {
    ArtCanvas picture(pictureWidth, pictureHeight);
    Skyline(picture, 380, 100, 240, 0x1C1545, 43);
    const Rect all = Whole(picture);
    // The lawn begins at y = 380, on the baseline of the houses behind it, and hides the two
    // pixels by which their bodies reach below that line.
    picture.Fill(Box(0, 380, pictureWidth, 620), Paints::Vertical(Hex(0x173B33), Hex(0x0D2421), 380, 1000), all);
    Dice dice(47);
    for (int index = 0; index < 14; ++index)
        Tree(picture, {dice.Range(20, pictureWidth - 20), dice.Range(470, 980)}, dice.Range(34, 58));
    Lamp(picture, {180, 620}, 90);
    Lamp(picture, {470, 860}, 90);
    return picture;
}

// The towers: tall glass towers with neon edges.
ArtCanvas TowersScene() {
    ArtCanvas picture(pictureWidth, pictureHeight);
    Skyline(picture, 700, 200, 420, 0x1C1545, 53);
    Tower(picture, 40, 90, 200, 1000, 0x4FE3FF);
    Tower(picture, 250, 120, 120, 1000, 0xFF4FD8);
    Tower(picture, 480, 100, 260, 1000, 0x7CFF8A);
    // Painted last, so the low houses cover the feet of the towers on the same baseline.
    Skyline(picture, 1000, 80, 200, 0x120E2E, 57);
    return picture;
}

// A scene under its sky: the night from seam to seam over the whole height, the scene on the bottom.
ArtCanvas UnderSky(const ArtCanvas& scene, unsigned middle, std::uint32_t seed, int stars) {
    ArtCanvas picture(pictureWidth, tallHeight);
    Sky(picture, middle);
    Stars(picture, seed, stars);
    // The pixels are fetched once here, so the paint below just looks them up for each point.
    const std::vector<Engine::Color32> source = scene.Pixels();
    // The scene's top row lands at 1408 - 1024 = 384. A point at height 400.5 thus reads scene row
    // 400 - 384 = 16; the clamps keep the index inside the array at the edges.
    const int rise = tallHeight - scene.height();
    const Paint copy = [&](Vector2 p) {
        const int x = std::clamp(static_cast<int>(p.x), 0, scene.width() - 1);
        const int y = std::clamp(static_cast<int>(p.y) - rise, 0, scene.height() - 1);
        const Engine::Color32 pixel =
            source[static_cast<std::size_t>(y) * static_cast<std::size_t>(scene.width()) + static_cast<std::size_t>(x)];
        // Opacity is carried over with the colour, so the sky and stars already painted show
        // through the empty parts of the scene.
        return Color{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
    };
    picture.Fill([](Vector2) { return -1.0f; }, copy,
                 {0, static_cast<float>(rise), static_cast<float>(scene.width()), static_cast<float>(scene.height())});
    return picture;
}

// The four locations differ in scene, middle sky colour, star seed and star count. Stars are
// scattered over the full height, so some end up behind the scene and fewer are seen than the
// count says.
ArtCanvas Street() { return UnderSky(StreetScene(), 0x3B2A86, 11, 98); }

ArtCanvas Harbour() { return UnderSky(HarbourScene(), 0x2E3C8C, 31, 84); }

ArtCanvas Park() { return UnderSky(ParkScene(), 0x2B4A7E, 41, 70); }

ArtCanvas Towers() { return UnderSky(TowersScene(), 0x4A2A8A, 51, 84); }

// The moon, a parallax decoration: a pale disc with a soft halo.
ArtCanvas Moon() {
    ArtCanvas picture(192, 192);
    const Rect all = Whole(picture);
    picture.Fill(Circle({96, 96}, 94), Paints::Radial({96, 96}, 94, Hex(0xFFF3C8, 0.35f), Hex(0xFFF3C8, 0)), all);
    // The gradient is centred up and to the left of the disc, which makes the moon look lit from
    // that side.
    picture.Fill(Circle({96, 96}, 52), Paints::Radial({80, 80}, 70, Hex(0xFFFBEA), Hex(0xE9D79A)), all);
    picture.Fill(Circle({112, 84}, 9), Hex(0xD8C27E, 0.6f), all);
    picture.Fill(Circle({84, 116}, 13), Hex(0xD8C27E, 0.5f), all);
    return picture;
}

// A night cloud, a parallax decoration.
ArtCanvas Cloud() {
    ArtCanvas picture(320, 140);
    // The parts are joined before painting because the colour is translucent: filled one by one,
    // they would show denser patches where they overlap. The box levels the underside between the
    // round puffs.
    const Shape cloud =
        Union(Union(Circle({100, 86}, 46), Circle({170, 70}, 60)), Union(Circle({236, 90}, 40), Box(60, 88, 210, 40)));
    picture.Fill(cloud, Paints::Vertical(Hex(0x8C84D8, 0.55f), Hex(0x4A3F9A, 0.35f), 10, 130), Whole(picture));
    return picture;
}

// The level button: a round violet badge with a golden rim.
ArtCanvas Badge() {
    ArtCanvas picture(160, 160);
    const Rect all = Whole(picture);
    const Shape disc = Circle({80, 78}, 66);
    picture.Shadow(disc, {0, 6}, 8, {0, 0, 0, 0.45f}, all);
    picture.Fill(disc, Paints::Vertical(Hex(0xFFE08A), Hex(0xC97A1E), 12, 146), all);
    // The violet disc is 12 pixels smaller in radius than the golden one beneath it, and the
    // difference is the rim.
    picture.Fill(Circle({80, 78}, 54), Paints::Vertical(Hex(0x8A6CFF), Hex(0x4A2FB8), 24, 132), all);
    picture.Fill(Circle({62, 56}, 20), Hex(0xFFFFFF, 0.18f), all);
    return picture;
}

// The current level's halo.
ArtCanvas Halo() {
    ArtCanvas picture(192, 192);
    picture.Fill(Circle({96, 96}, 95), Paints::Radial({96, 96}, 95, Hex(0xFFE9A8, 0.8f), Hex(0xFFE9A8, 0)),
                 Whole(picture));
    return picture;
}

// A star a level earned, over its button.
ArtCanvas SmallStar() {
    ArtCanvas picture(64, 64);
    const Shape star = Star({32, 34}, 28, 12, 5, 3);
    picture.Shadow(star, {0, 3}, 3, {0, 0, 0, 0.4f}, Whole(picture));
    picture.Fill(star, Paints::Vertical(Hex(0xFFF1A0), Hex(0xF0A020), 6, 60), Whole(picture));
    picture.Fill(Ring(star, 2.5f), Hex(0x8A4A08), Whole(picture));
    return picture;
}

// The padlock of a level not yet open.
ArtCanvas Padlock() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    picture.Fill(Ring(RoundedBox({48, 36}, {20, 22}, 20), 7), Hex(0xC8C3E0), all);
    // The body starts at y = 38 and covers the lower part of the closed shackle ring, so just the
    // arch shows.
    picture.Fill(RoundedBox({48, 62}, {30, 24}, 8), Paints::Vertical(Hex(0xF2EEFF), Hex(0xA49EC8), 38, 86), all);
    picture.Fill(Capsule({48, 56}, {48, 70}, 5), Hex(0x3B3287), all);
    return picture;
}

// The picture at the size it is kept, each pixel sampled bilinearly from the drawing.
ArtCanvas Keep(const ArtCanvas& drawn) {
    const std::vector<Engine::Color32> source = drawn.Pixels();
    // Neighbours beyond the border are clamped to the nearest edge pixel, so callers may ask for
    // x0 + 1 or y0 + 1 without checking.
    const auto at = [&](int x, int y) {
        x = std::clamp(x, 0, drawn.width() - 1);
        y = std::clamp(y, 0, drawn.height() - 1);
        const Engine::Color32 pixel =
            source[static_cast<std::size_t>(y) * static_cast<std::size_t>(drawn.width()) + static_cast<std::size_t>(x)];
        return Color{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
    };
    // Both factors come to 4/3, so each kept pixel stands for 4/3 drawn pixels in either
    // direction.
    const float scaleX = static_cast<float>(drawn.width()) / keptWidth;
    const float scaleY = static_cast<float>(drawn.height()) / keptHeight;
    ArtCanvas kept(keptWidth, keptHeight);
    const Paint sample = [&](Vector2 p) {
        // Pixel centres lie at half coordinates, hence the shift back by 0.5. The first kept
        // centre, 0.5, maps to 0.5 * 4/3 - 0.5 = 0.17, which mixes 83% of column 0 with 17% of
        // column 1. Without the shift the picture would move by half a pixel.
        const float sx = p.x * scaleX - 0.5f, sy = p.y * scaleY - 0.5f;
        // A plain cast rounds towards zero, so a position slightly below 0 would give column 0 and
        // a negative weight; floor gives -1, and the clamp in at handles it.
        const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
        const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
        // Blends along x in the two neighbouring rows first, then between those rows along y.
        const Color top = Color::Lerp(at(x0, y0), at(x0 + 1, y0), fx);
        const Color bottom = Color::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
        return Color::Lerp(top, bottom, fy);
    };
    kept.Fill([](Vector2) { return -1.0f; }, sample, Whole(kept));
    return kept;
}

} // namespace

SpriteSheetWriter DrawMap() {
    // The width is four kept pictures plus 16 spare pixels, 1936 in all, so changing keptWidth
    // moves the sheet with it.
    SpriteSheetWriter sheet("map", 4 * keptWidth + 16, pictureUnits);
    // Location pictures stand on their bottom edge.
    sheet.Add("street", Keep(Street()), {}, {0.5f, 0});
    sheet.Add("harbour", Keep(Harbour()), {}, {0.5f, 0});
    sheet.Add("park", Keep(Park()), {}, {0.5f, 0});
    sheet.Add("towers", Keep(Towers()), {}, {0.5f, 0});
    // The decorations are drawn with more detail than the locations, so they pass their own scale
    // in place of the sheet's 48.
    sheet.AddScaled("moon", Moon(), 96);
    sheet.AddScaled("cloud", Cloud(), 96);
    sheet.AddScaled("badge", Badge(), 128);
    sheet.AddScaled("halo", Halo(), 96);
    sheet.AddScaled("star", SmallStar(), 128);
    sheet.AddScaled("lock", Padlock(), 128);
    return sheet;
}

} // namespace KMatchThree::Art
