/*
 * Paints the lobby's pictures in code: the logo, three backgrounds, episode rows, level buttons
 * and progress icons. Each picture function takes its colours or flags as arguments and returns a
 * finished canvas, which lets DrawLobby make the variants by calling one function with different
 * values. Shapes are distance functions, negative inside, and fills are layered from back to
 * front. DrawLobby adds the canvases to the sheet by name and returns it.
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

Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

// Canvases here range from 96 x 96 to 512 x 256, so the fill region is taken from the canvas
// rather than from a shared constant.
Rect Whole(const ArtCanvas& picture) {
    return {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())};
}

/// The game's logo: three gems in a row on a ribbon, the word drawn by the label above it.
ArtCanvas Logo() {
    ArtCanvas picture(512, 256);
    const Rect all = Whole(picture);
    const Shape ribbon = RoundedBox({256, 176}, {236, 46}, 40);
    picture.Shadow(ribbon, {0, 6}, 8, {0, 0, 0, 0.45f}, all);
    picture.Fill(ribbon, Paints::Vertical(Hex(0xFF8FD0), Hex(0xC2388E), 130, 222), all);
    picture.Fill(Ring(Offset(ribbon, -4), 4), Hex(0xFFE0F2, 0.7f), all);
    const unsigned colours[3][2] = {{0xFF6B6B, 0xB81E3A}, {0xFFE066, 0xE0951F}, {0x6FC3FF, 0x2A74E0}};
    for (int gem = 0; gem < 3; ++gem) {
        // The centres fall at x = 146, 256 and 366, symmetric about the middle of the 512-pixel
        // canvas. The gradient below is tied to the centre's y, so it moves with the gem.
        const Vector2 centre{146.0f + 110.0f * static_cast<float>(gem), 86};
        const Shape body = gem == 1 ? Star(centre, 66, 32, 5, 6) : Polygon(centre, 58, 6, 30, 8);
        picture.Shadow(body, {0, 5}, 6, {0, 0, 0, 0.4f}, all);
        picture.Fill(body, Paints::Vertical(Hex(colours[gem][0]), Hex(colours[gem][1]), centre.y - 60, centre.y + 60),
                     all);
        picture.Fill(Circle({centre.x - 18, centre.y - 22}, 12), {1, 1, 1, 0.6f}, all);
    }
    return picture;
}

/// A lobby background: a sky in the episode's colours, soft hills and a scatter of stars.
ArtCanvas Background(unsigned top, unsigned middle, unsigned hill, unsigned far, unsigned seed) {
    ArtCanvas picture(270, 480);
    const Rect all = Whole(picture);
    // A shape that is negative everywhere counts every point as inside, so this paints the full
    // canvas.
    picture.Fill([](Vector2) { return -1.0f; }, Paints::Vertical(Hex(top), Hex(middle), 0, 480), all);
    for (unsigned star = 0; star < 24; ++star) {
        // Unsigned arithmetic wraps, so a seed gives the same stars on each run. Seed 1 and star 0
        // give 2654435761 ^ 17 = 2654435744, hence x = 134, y = 123 and an outer radius of 3.5 +
        // 2. Dividing by 270 before taking y keeps it from simply following x. As y stays below
        // 260, star centres keep clear of the far hills, whose crest is no higher than 308.
        const unsigned hash = (seed * 2654435761u) ^ (star * 40503u + 17u);
        const float x = static_cast<float>(hash % 270);
        const float y = static_cast<float>((hash / 270) % 260);
        picture.Fill(Star({x, y}, 3.5f + static_cast<float>(hash % 3), 1.5f, 4), {1, 1, 1, 0.55f}, all);
    }
    // Curve height minus p.y is negative below the curve, so the fill covers everything from the
    // crest to the bottom edge. The far crest moves between y = 308 and 352, the near one between
    // 360 and 420; the near hills are painted last to stand in front.
    const Shape farHills = [](Vector2 p) { return 330 + 22 * std::sin(p.x * 0.025f + 1.3f) - p.y; };
    picture.Fill(farHills, Hex(far), all);
    const Shape nearHills = [](Vector2 p) { return 390 + 30 * std::sin(p.x * 0.018f) - p.y; };
    picture.Fill(nearHills, Paints::Vertical(Hex(hill), Hex(hill, 0.85f), 350, 480), all);
    return picture;
}

/// A level button's round face in a colour; a lock over a grey face when locked.
ArtCanvas LevelButton(unsigned light, unsigned dark, bool locked) {
    ArtCanvas picture(128, 128);
    const Rect all = Whole(picture);
    const Shape face = Circle({64, 62}, 54);
    picture.Shadow(face, {0, 5}, 5, {0, 0, 0, 0.45f}, all);
    // The same circle set 6 pixels lower in the dark colour shows as a crescent under the face and
    // gives the button its thickness.
    picture.Fill(Circle({64, 68}, 54), Hex(dark), all);
    picture.Fill(face, Paints::Vertical(Hex(light), Hex(dark), 10, 116), all);
    // The larger of two distances is their intersection: the face shrunk by 6 pixels, cut off
    // below y = 58. At (64, 30) the values are -16 and -28, so the point is lit; at (64, 80) the
    // second is 22, so it is not.
    picture.Fill([face](Vector2 p) { return std::max(face(p) + 6, p.y - 58); }, {1, 1, 1, 0.3f}, all);
    picture.Fill(Ring(Offset(face, -2), 3), {1, 1, 1, 0.4f}, all);
    if (locked) {
        // The shackle is painted first, and the lock's body, starting at y = 56, covers its lower
        // end.
        picture.Fill(Ring(Capsule({64, 44}, {64, 54}, 16), 6), Hex(0xE8ECF4), all);
        picture.Fill(RoundedBox({64, 76}, {26, 20}, 6), Paints::Vertical(Hex(0xFFE08A), Hex(0xD9962B), 56, 96), all);
        picture.Fill(Circle({64, 74}, 5), Hex(0x6B4A12), all);
    }
    return picture;
}

/// An episode row's progress icon: a ring with its mark.
ArtCanvas ProgressIcon(unsigned light, unsigned dark, int stars, bool play, bool lock) {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    const Shape disc = Circle({48, 48}, 40);
    picture.Shadow(disc, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(disc, Paints::Vertical(Hex(light), Hex(dark), 8, 88), all);
    picture.Fill(Ring(Offset(disc, -2), 3), {1, 1, 1, 0.45f}, all);
    if (play) picture.Fill(Polygon({52, 48}, 20, 3, 0, 3), Hex(0xFFFFFF), all);
    if (lock) {
        picture.Fill(Ring(Capsule({48, 34}, {48, 40}, 11), 5), Hex(0xE8ECF4), all);
        picture.Fill(RoundedBox({48, 56}, {18, 14}, 4), Hex(0xFFE08A), all);
    }
    for (int star = 0; star < stars; ++star) {
        // A single star sits on the disc's centre at 48. Three stand at 26, 48 and 70, with the
        // middle one raised by 10 pixels to form an arc.
        const float x = stars == 1 ? 48.0f : 26.0f + 22.0f * static_cast<float>(star);
        picture.Fill(Star({x, stars == 3 && star == 1 ? 42.0f : 52.0f}, 14, 6, 5, 1), Hex(0xFFE066), all);
    }
    return picture;
}

/// An episode row's band: a sliced panel with a light top edge.
ArtCanvas EpisodeRow(unsigned top, unsigned bottom) {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    const Shape box = RoundedBox({48, 48}, {44, 42}, 22);
    picture.Shadow(box, {0, 4}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(box, Paints::Vertical(Hex(top), Hex(bottom), 6, 90), all);
    // The gloss stops at y = 30, the same as the slice border given in DrawLobby, so it lies
    // within the top slice.
    picture.Fill([box](Vector2 p) { return std::max(box(p) + 4, p.y - 30); }, {1, 1, 1, 0.18f}, all);
    picture.Fill(Ring(Offset(box, -2), 3), {1, 1, 1, 0.35f}, all);
    return picture;
}

} // namespace

SpriteSheetWriter DrawLobby() {
    SpriteSheetWriter sheet("lobby");
    sheet.Add("logo", Logo());
    sheet.Add("bg_meadow", Background(0x5EC8FF, 0xB8F0FF, 0x4CC26A, 0x8FDDA0, 1));
    sheet.Add("bg_dusk", Background(0x3B2A86, 0xFF9A7A, 0x7A3A8C, 0xB06AA8, 2));
    sheet.Add("bg_night", Background(0x0D1140, 0x2E4AA8, 0x1E2E6E, 0x3A58A8, 3));
    // The border must hold the whole rounded corner. The box starts at 4 across and 6 down with a
    // radius of 22, so its curves end at 26 and 28, inside the 30; a smaller border would let the
    // curve stretch with the row.
    const Engine::Vector4 rowBorder{30, 30, 30, 30};
    sheet.Add("episode_row", EpisodeRow(0x7A6CFF, 0x4434C2), rowBorder);
    sheet.Add("episode_row_current", EpisodeRow(0xFFB15C, 0xE0661A), rowBorder);
    sheet.Add("episode_row_locked", EpisodeRow(0x7C7A94, 0x4C4A66), rowBorder);
    // Several colour pairs are repeated on purpose-matched sprites: the normal button shares its
    // pair with progress_many, and the locked button with progress_locked. Change them together to
    // keep them matching.
    sheet.Add("level_normal", LevelButton(0x7EE06B, 0x2FA84F, false));
    sheet.Add("level_hard", LevelButton(0xFF9A5C, 0xD9502A, false));
    sheet.Add("level_superhard", LevelButton(0xD07CFF, 0x7A2AD0, false));
    sheet.Add("level_locked", LevelButton(0xA8A6BC, 0x5C5A76, true));
    sheet.Add("progress_current", ProgressIcon(0xFFB15C, 0xE0661A, 0, true, false));
    sheet.Add("progress_locked", ProgressIcon(0xA8A6BC, 0x5C5A76, 0, false, true));
    sheet.Add("progress_all", ProgressIcon(0xFFE066, 0xE0951F, 3, false, false));
    sheet.Add("progress_many", ProgressIcon(0x7EE06B, 0x2FA84F, 2, false, false));
    sheet.Add("progress_few", ProgressIcon(0x6FC3FF, 0x2A74E0, 1, false, false));
    return sheet;
}

} // namespace KMatchThree::Art
