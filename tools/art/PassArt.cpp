/*
 * Paints the pictures of the "pass" sprite sheet from code: tier cards, reward frames, lock marks,
 * stars, boxes, badges and gauge parts. Each drawing function makes its own canvas, fills it from
 * back to front and returns it; DrawPass calls them and names the results. A Shape works as a
 * function from a pixel position to a signed distance, negative inside, so the larger of two
 * distances cuts one shape by the other and the smaller joins them. Positions are in pixels with y
 * growing downwards. The drawings share no state, but some repeat one outline so that their
 * pictures match when laid over each other.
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

constexpr int badgeSize = 128;
constexpr int boxSize = 192;
// The margins kept from stretching must hold the rounded corners. RowCard is the tightest: its
// outline starts at x = 64 - 58 = 6 and curves for 30 pixels, so it runs straight from 36 on,
// inside the 40. On a 128-pixel picture 128 - 80 = 48 pixels are left to stretch.
constexpr Engine::Vector4 rowBorder{40, 40, 40, 40};

// Splits 0xRRGGBB into bytes and divides by 255: 0xFFD24A gives 1, 210 / 255 = 0.82 and 74 / 255 =
// 0.29. Bits above the lowest 24 are ignored, so transparency has to come through alpha.
Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

// Takes the bounds from the canvas itself, so a drawing can change its size without a second
// number to keep in step.
Rect Whole(const ArtCanvas& picture) {
    return {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())};
}

/// A tier row's card: lit and warm once reached, dim and cool while not.
ArtCanvas RowCard(bool reached) {
    ArtCanvas picture(128, 128);
    const Rect all = Whole(picture);
    // Both states use this one outline, so swapping the lit card for the dim one does not move its
    // edge. It spans y 8 to 120, the same range the gradients below run over.
    const Shape card = RoundedBox({64, 64}, {58, 56}, 30);
    picture.Shadow(card, {0, 4}, 4, {0, 0, 0, 0.4f}, all);
    if (reached) {
        picture.Fill(card, Paints::Vertical(Hex(0x6A58E8), Hex(0x3C2FA8), 8, 120), all);
        picture.Fill(Ring(Offset(card, -3), 3), Hex(0xB9ADFF, 0.9f), all);
    } else {
        picture.Fill(card, Paints::Vertical(Hex(0x3A3566), Hex(0x24204A), 8, 120), all);
        picture.Fill(Ring(Offset(card, -3), 3), Hex(0x5C5790, 0.7f), all);
    }
    return picture;
}

/// The frame of one track's reward: silver for the free track, gold for the premium one.
ArtCanvas TrackFrame(bool premium) {
    ArtCanvas picture(128, 128);
    const Rect all = Whole(picture);
    // LockedVeil and ClaimedTick repeat these exact numbers to cover the frame edge to edge.
    // Change the three together.
    const Shape frame = RoundedBox({64, 64}, {56, 56}, 24);
    picture.Shadow(frame, {0, 3}, 4, {0, 0, 0, 0.45f}, all);
    picture.Fill(frame,
                 premium ? Paints::Vertical(Hex(0xFFE9A0), Hex(0xE8A93A), 8, 120)
                         : Paints::Vertical(Hex(0xF4F6FF), Hex(0xB8C0DA), 8, 120),
                 all);
    // The inner plate is the frame pulled in by 8 pixels, which leaves the first fill showing as a
    // metal border. Its gradient is pulled in as well, from 8..120 to 16..112.
    picture.Fill(Offset(frame, -8),
                 premium ? Paints::Vertical(Hex(0xFFF6D6), Hex(0xFFD77A), 16, 112)
                         : Paints::Vertical(Hex(0xFFFFFF), Hex(0xDCE2F2), 16, 112),
                 all);
    picture.Fill(Ring(Offset(frame, -2), 2), {1, 1, 1, 0.6f}, all);
    return picture;
}

/// The veil over a reward not to be had yet.
ArtCanvas LockedVeil() {
    ArtCanvas picture(128, 128);
    picture.Fill(RoundedBox({64, 64}, {56, 56}, 24), Hex(0x14102E, 0.5f), Whole(picture));
    return picture;
}

/// The small padlock in the corner of a veiled reward.
ArtCanvas Padlock() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    const Shape shackle = Ring(RoundedBox({48, 36}, {16, 20}, 16), 7);
    picture.Shadow(RoundedBox({48, 60}, {26, 20}, 8), {0, 3}, 4, {0, 0, 0, 0.45f}, all);
    // Cuts the closed loop off below y = 44. The body painted next starts at 60 - 20 = 40, so it
    // hides the cut ends under 4 pixels of metal; move one and the other has to follow.
    picture.Fill([shackle](Vector2 p) { return std::max(shackle(p), p.y - 44); }, Hex(0xE8ECF4), all);
    picture.Fill(RoundedBox({48, 60}, {26, 20}, 8), Paints::Vertical(Hex(0xFFD24A), Hex(0xD08A1A), 40, 80), all);
    picture.Fill(Circle({48, 58}, 6), Hex(0x4A2A0E), all);
    return picture;
}

/// The tick over a claimed reward.
ArtCanvas ClaimedTick() {
    ArtCanvas picture(badgeSize, badgeSize);
    const Rect all = Whole(picture);
    // Dims the reward with the frame's own outline before the badge is painted, so the badge
    // itself stays bright.
    picture.Fill(RoundedBox({64, 64}, {56, 56}, 24), Hex(0x10301E, 0.45f), all);
    const Shape badge = Circle({64, 64}, 34);
    picture.Shadow(badge, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(badge, Paints::Vertical(Hex(0x8CF5A0), Hex(0x27B554), 30, 98), all);
    // The two strokes share the corner (59, 78), and joining them first lets the tick be painted
    // as one shape.
    picture.Fill(Union(Capsule({46, 64}, {59, 78}, 6), Capsule({59, 78}, {84, 50}, 6)), Hex(0xFFFFFF), all);
    return picture;
}

/// The line under the first tier not reached: a chain across with a padlock in the middle.
ArtCanvas LockLine() {
    ArtCanvas picture(512, 64);
    const Rect all = Whole(picture);
    // Fourteen places, 34 pixels apart, from x = 18 to 18 + 13 * 34 = 460.
    for (int link = 0; link < 14; ++link) {
        const float x = 18.0f + static_cast<float>(link) * 34;
        // Leaves room for the padlock at x = 256. Links 6, 7 and 8 fall at 222, 256 and 290, all
        // less than 40 away, and are skipped; links 5 and 9 are 68 away and stay.
        if (std::abs(x - 256) < 40) continue;
        picture.Fill(Ring(RoundedBox({x, 32}, {16, 8}, 8), 4), Hex(link % 2 ? 0xC8CEE0 : 0xF0F3FA), all);
    }
    const Shape shackle = Ring(RoundedBox({256, 24}, {13, 16}, 13), 5);
    // The same trick as in Padlock at a smaller scale: the loop is cut at y = 28 and the body,
    // which starts at 40 - 16 = 24, covers the cut.
    picture.Fill([shackle](Vector2 p) { return std::max(shackle(p), p.y - 28); }, Hex(0xE8ECF4), all);
    const Shape body = RoundedBox({256, 40}, {20, 16}, 6);
    picture.Shadow(body, {0, 2}, 3, {0, 0, 0, 0.4f}, all);
    picture.Fill(body, Paints::Vertical(Hex(0xFFD24A), Hex(0xD08A1A), 24, 56), all);
    picture.Fill(Circle({256, 39}, 4), Hex(0x4A2A0E), all);
    return picture;
}

/// The tier number's star.
ArtCanvas TierStar(bool reached) {
    ArtCanvas picture(badgeSize, badgeSize);
    const Rect all = Whole(picture);
    // The centre sits 4 pixels below the picture's middle because a five-pointed star reaches
    // further up to its tip than down to its two feet.
    const Shape star = Star({64, 68}, 58, 30, 5, 6);
    picture.Shadow(star, {0, 4}, 5, {0, 0, 0, 0.45f}, all);
    picture.Fill(star,
                 reached ? Paints::Vertical(Hex(0xFFF08A), Hex(0xF0A020), 10, 120)
                         : Paints::Vertical(Hex(0x9A96C0), Hex(0x5E5A8A), 10, 120),
                 all);
    picture.Fill(Ring(Offset(star, -4), 3), {1, 1, 1, 0.45f}, all);
    return picture;
}

/// A box of rewards; a larger number is a grander box (wood, then silver, gold and jewels).
ArtCanvas RewardBox(int number) {
    struct Look {
        unsigned light, dark, band, gem;
    };
    // One row for each box number, from 1 to 6. The light, dark and band colours of boxes 1, 3 and
    // 5 are also those of the small, medium and big chests in DrawRewards, so a change here parts
    // the two sets.
    static constexpr Look looks[] = {
        {0xC8803C, 0x7A4214, 0xD8DCE6, 0x5BC8FF}, {0x58B0F0, 0x1F5FA8, 0xE8ECF4, 0xFFFFFF},
        {0x9C5CD8, 0x4E2488, 0xFFE27A, 0x7CF29B}, {0x3CC88C, 0x137A4A, 0xFFE27A, 0xFF7A85},
        {0xE05A5A, 0x7A1A28, 0xFFE27A, 0x8FD8FF}, {0x2A2A4A, 0x101024, 0xFFD24A, 0xFF5AC8}};
    // Clamps only the choice of colours: 0 takes the first row and 9 the last. The glow and the
    // sparks below still use the number as it was passed.
    const Look& look = looks[std::clamp(number, 1, 6) - 1];
    ArtCanvas picture(boxSize, boxSize);
    const Rect all = Whole(picture);
    const Shape body = RoundedBox({96, 124}, {72, 46}, 14);
    // The lid spans y 50 to 102 and the body starts at 78, so they overlap. The lid has to be
    // painted after the body to sit on top of it.
    const Shape lid = RoundedBox({96, 76}, {78, 26}, 20);
    // Casting one shadow from the joined outline keeps the lid from throwing a separate shadow
    // onto the body.
    picture.Shadow(Union(body, lid), {0, 6}, 8, {0, 0, 0, 0.5f}, all);
    // The halo strengthens with the number, from an alpha of 0.18 for box 1 to 0.36 for box 2 and
    // so on, and fades to nothing outwards. It goes under the body and lid so that only its rim
    // shows around them.
    picture.Fill(Circle({96, 96}, 88), Paints::Radial({96, 96}, 92, Hex(0xFFF6B0, 0.18f * number), Hex(0xFFD24A, 0)),
                 all);
    picture.Fill(body, Paints::Vertical(Hex(look.light), Hex(look.dark), 80, 172), all);
    picture.Fill(lid, Paints::Vertical(Hex(look.light), Hex(look.dark), 50, 104), all);
    for (const float x : {44.0f, 148.0f})
        picture.Fill(RoundedBox({x, 110}, {9, 62}, 4), Paints::Vertical(Hex(look.band), Hex(0xB07A10), 50, 172), all);
    picture.Fill(RoundedBox({96, 102}, {16, 18}, 5), Hex(0xFFD24A), all);
    picture.Fill(Polygon({96, 101}, 9, 4, 45, 1), Hex(look.gem), all);
    // Box 1 gets no spark and each number after it one more, up to five for box 6. A number of 1
    // or less skips the loop.
    for (int spark = 0; spark < number - 1; ++spark) {
        // Steps of a fifth of a turn, so the five sparks of box 6 close the circle evenly, while
        // smaller boxes fill only the first places. The start at -1.2 radians puts the first spark
        // at about (126, 27), above and to the right of the middle.
        const float angle = static_cast<float>(spark) * 2 * std::numbers::pi_v<float> / 5 - 1.2f;
        picture.Fill(Star({96 + std::cos(angle) * 84, 92 + std::sin(angle) * 70}, 11, 4, 4, 1), {1, 1, 0.85f, 0.9f},
                     all);
    }
    return picture;
}

/// The burst behind a tier as it unlocks.
ArtCanvas UnlockBurst() {
    ArtCanvas picture(256, 256);
    const Rect all = Whole(picture);
    picture.Fill(Circle({128, 128}, 124), Paints::Radial({128, 128}, 124, Hex(0xFFF6B0, 0.9f), Hex(0xFFB13B, 0)), all);
    for (int ray = 0; ray < 12; ++ray) {
        // Twelve rays, 30 degrees apart.
        const float angle = static_cast<float>(ray) * std::numbers::pi_v<float> / 6;
        // The tips lie 120 pixels out, so with the stroke's 6 pixels added they end at 126, still
        // inside the 128 from the middle to the edge.
        const Vector2 tip{128 + std::cos(angle) * 120, 128 + std::sin(angle) * 120};
        picture.Fill(Capsule({128, 128}, tip, 6), Hex(0xFFFFFF, 0.45f), all);
    }
    // Goes last to cover the middle, where the translucent rays overlap and would add up to a
    // brighter blot.
    picture.Fill(Star({128, 128}, 44, 20, 5, 4), Hex(0xFFF08A), all);
    return picture;
}

/// The track badges of the lobby's box: a silver ticket for the free track, a gold crown for the premium one.
ArtCanvas TrackBadge(bool premium) {
    ArtCanvas picture(badgeSize, badgeSize);
    const Rect all = Whole(picture);
    const Shape disc = Circle({64, 64}, 54);
    picture.Shadow(disc, {0, 4}, 5, {0, 0, 0, 0.45f}, all);
    picture.Fill(disc,
                 premium ? Paints::Vertical(Hex(0xFFE066), Hex(0xE0951F), 10, 118)
                         : Paints::Vertical(Hex(0x8FD8FF), Hex(0x3A86F0), 10, 118),
                 all);
    if (premium) {
        // A crown from plain parts: a band from x 34 to 94 and y 70 to 90, joined by min with
        // three triangles whose lower parts sink into it. The middle one is larger and set higher.
        const Shape crown = [](Vector2 p) {
            const float base = std::max(std::abs(p.x - 64) - 30, std::abs(p.y - 80) - 10);
            const float spikes = std::min({Polygon({40, 60}, 16, 3, 270, 1)(p), Polygon({64, 52}, 20, 3, 270, 1)(p),
                                           Polygon({88, 60}, 16, 3, 270, 1)(p)});
            return std::min(base, std::max(spikes, p.y - 82));
        };
        picture.Fill(crown, Hex(0xFFF6D6), all);
    } else {
        picture.Fill(Star({64, 66}, 32, 14, 5, 2), Hex(0xFFFFFF), all);
    }
    picture.Fill(Ring(Offset(disc, -4), 3), {1, 1, 1, 0.4f}, all);
    return picture;
}

/// The reminder dot.
ArtCanvas Dot() {
    ArtCanvas picture(64, 64);
    const Rect all = Whole(picture);
    picture.Shadow(Circle({32, 32}, 24), {0, 2}, 3, {0, 0, 0, 0.4f}, all);
    picture.Fill(Circle({32, 32}, 24), Paints::Vertical(Hex(0xFF7A85), Hex(0xD9304A), 8, 56), all);
    picture.Fill(Ring(Circle({32, 32}, 21), 3), {1, 1, 1, 0.8f}, all);
    return picture;
}

/// The gauge's bar: a deep track and a golden fill, both sliced.
ArtCanvas GaugeBar(bool fill) {
    ArtCanvas picture(64, 48);
    const Rect all = Whole(picture);
    // Track and fill are cut from the same outline, so the fill covers the track exactly at equal
    // size.
    const Shape bar = RoundedBox({32, 24}, {30, 20}, 20);
    if (fill) {
        picture.Fill(bar, Paints::Vertical(Hex(0xFFF08A), Hex(0xF09A20), 4, 44), all);
        // Adding 4 to the distance keeps the shine at least 4 pixels inside the bar, and the
        // second term stops it at y = 20, in the upper half.
        picture.Fill([bar](Vector2 p) { return std::max(bar(p) + 4, p.y - 20); }, {1, 1, 1, 0.35f}, all);
    } else {
        picture.Fill(bar, Hex(0x120E2E), all);
        picture.Fill(Ring(bar, 3), Hex(0x6A60C8), all);
    }
    return picture;
}

/// The lobby's pass box and the page's header: a violet ticket with a gold edge.
ArtCanvas Ticket() {
    ArtCanvas picture(128, 128);
    const Rect all = Whole(picture);
    // The notches are circles centred on the ticket's left and right edges, x = 6 and x = 122, so
    // just their inner halves bite, 14 pixels deep. Shadow, fill and gold edge all start from this
    // cut outline and so follow the notches.
    const Shape ticket =
        Subtract(RoundedBox({64, 64}, {58, 56}, 26), Union(Circle({6, 64}, 14), Circle({122, 64}, 14)));
    picture.Shadow(ticket, {0, 4}, 5, {0, 0, 0, 0.45f}, all);
    picture.Fill(ticket, Paints::Vertical(Hex(0x8C5CF0), Hex(0x4A24A8), 8, 120), all);
    picture.Fill(Ring(Offset(ticket, -3), 3), Hex(0xFFD77A), all);
    return picture;
}

} // namespace

SpriteSheetWriter DrawPass() {
    SpriteSheetWriter sheet("pass");
    sheet.Add("row_on", RowCard(true), rowBorder);
    sheet.Add("row_off", RowCard(false), rowBorder);
    sheet.Add("frame_free", TrackFrame(false), rowBorder);
    sheet.Add("frame_premium", TrackFrame(true), rowBorder);
    sheet.Add("locked", LockedVeil(), rowBorder);
    sheet.Add("padlock", Padlock());
    sheet.Add("claimed", ClaimedTick());
    sheet.Add("lock_line", LockLine());
    sheet.Add("tier_on", TierStar(true));
    sheet.Add("tier_off", TierStar(false));
    // Makes box_1 to box_6, exactly the numbers RewardBox has colours for. A seventh box needs a
    // new row there and a higher clamp, or it would repeat the sixth's colours.
    for (int number = 1; number <= 6; ++number) sheet.Add("box_" + std::to_string(number), RewardBox(number));
    sheet.Add("unlock_burst", UnlockBurst());
    sheet.Add("badge_free", TrackBadge(false));
    sheet.Add("badge_premium", TrackBadge(true));
    sheet.Add("dot", Dot());
    // Both gauge pictures get the same border, so they stretch alike and stay aligned.
    sheet.Add("gauge_track", GaugeBar(false), {20, 20, 20, 20});
    sheet.Add("gauge_fill", GaugeBar(true), {20, 20, 20, 20});
    sheet.Add("ticket", Ticket(), rowBorder);
    return sheet;
}

} // namespace KMatchThree::Art
