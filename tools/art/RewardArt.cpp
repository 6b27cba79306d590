/*
 * Paints the "rewards" sheet from code: the coin, the booster badges, the bundle, and chests and
 * gifts both closed and opened. Every picture is layered from back to front on its own canvas,
 * with shapes as signed distances that are negative inside and y growing downwards. BoosterBadge
 * supplies the disc and the shine and calls a symbol function in between, so the symbols only draw
 * onto a canvas they are given. Chest and Gift each draw both states from one set of measurements,
 * which keeps the box in place when the opened picture replaces the closed one.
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

constexpr int iconSize = 128;
constexpr int chestSize = 256;

// Unpacks 0xRRGGBB into channels from 0 to 1: 0xFF5A5A gives 1 for red and 90 / 255 = 0.35 for
// both green and blue.
Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

// The full picture as bounds, for the 128-pixel icons and the 256-pixel chests alike.
Rect Whole(const ArtCanvas& picture) {
    return {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())};
}

/// The coin of rewards and counters: a gold disc with a rim and a star.
ArtCanvas CoinIcon() {
    ArtCanvas picture(iconSize, iconSize);
    const Rect all = Whole(picture);
    const Shape disc = Circle({64, 64}, 54);
    picture.Shadow(disc, {0, 4}, 5, {0, 0, 0, 0.45f}, all);
    picture.Fill(disc, Paints::Vertical(Hex(0xFFE066), Hex(0xE0951F), 10, 118), all);
    picture.Fill(Ring(Circle({64, 64}, 42), 5), Hex(0xB86E12, 0.8f), all);
    picture.Fill(Star({64, 66}, 26, 12, 5, 2), Hex(0xFFF3B0), all);
    picture.Fill(Circle({44, 38}, 9), {1, 1, 1, 0.6f}, all);
    return picture;
}

/// A booster's round badge in its colour, with its symbol drawn over it.
ArtCanvas BoosterBadge(unsigned light, unsigned dark, const std::function<void(ArtCanvas&, Rect)>& symbol) {
    ArtCanvas picture(iconSize, iconSize);
    const Rect all = Whole(picture);
    const Shape badge = Circle({64, 64}, 56);
    picture.Shadow(badge, {0, 4}, 5, {0, 0, 0, 0.45f}, all);
    picture.Fill(badge, Paints::Vertical(Hex(light), Hex(dark), 8, 120), all);
    picture.Fill(Ring(Offset(badge, -4), 4), {1, 1, 1, 0.35f}, all);
    // Runs once, after the disc and its rim, so the symbol lies on top of both. An empty function
    // would throw here.
    symbol(picture, all);
    // The shine goes over the symbol too, which makes the badge look glazed as a whole. It covers
    // points at least 8 pixels inside the disc and above y = 52.
    picture.Fill([badge](Vector2 p) { return std::max(badge(p) + 8, p.y - 52); }, {1, 1, 1, 0.18f}, all);
    return picture;
}

// The handle goes first, so the head painted afterwards covers its upper end.
void Hammer(ArtCanvas& picture, Rect all) {
    picture.Fill(Capsule({48, 92}, {78, 54}, 7), Hex(0x8A4A1E), all);
    const Shape head = [](Vector2 p) {
        const Vector2 local = p - Vector2{80, 48};
        const float c = std::cos(0.9f), s = std::sin(0.9f);
        const Vector2 turned{local.x * c - local.y * s, local.x * s + local.y * c};
        return std::max(std::abs(turned.x) - 28, std::abs(turned.y) - 14);
    };
    picture.Fill(head, Paints::Vertical(Hex(0xE8ECF4), Hex(0x8E96A6), 24, 72), all);
}

void PlusMoves(ArtCanvas& picture, Rect all) {
    // Each arm reaches 28 + 10 = 38 pixels from the middle, well within the badge's 56.
    picture.Fill(Union(Capsule({64, 36}, {64, 92}, 10), Capsule({36, 64}, {92, 64}, 10)), Hex(0xFFFFFF), all);
}

void Shuffle(ArtCanvas& picture, Rect all) {
    picture.Fill(Ring(Circle({64, 64}, 28), 9), Hex(0xFFFFFF), all);
    // The two triangles sit opposite each other across the centre, 28 pixels to either side, which
    // is the circle's own radius. Moving one means mirroring the other.
    picture.Fill(Polygon({92, 58}, 14, 3, 90, 2), Hex(0xFFFFFF), all);
    picture.Fill(Polygon({36, 70}, 14, 3, 270, 2), Hex(0xFFFFFF), all);
}

// Shares its name with a drawing in the pieces' source, but both are local to their files and do
// not clash. This one draws onto the badge it is given instead of making a canvas.
void Bomb(ArtCanvas& picture, Rect all) {
    picture.Fill(Circle({60, 70}, 30), Hex(0x22203A), all);
    picture.Fill(Circle({50, 60}, 8), {1, 1, 1, 0.5f}, all);
    picture.Fill(Capsule({76, 44}, {88, 30}, 5), Hex(0xC8A070), all);
    picture.Fill(Star({92, 26}, 12, 5, 6, 1), Hex(0xFFD24A), all);
}

void Rainbow(ArtCanvas& picture, Rect all) {
    const unsigned colours[] = {0xFF5A5A, 0xFFB13B, 0xFFE84A, 0x5BE37D, 0x4AA8FF, 0x9B6BFF};
    // The centres are only 9 pixels apart and alternate between y = 56 and y = 70, so each disc
    // partly covers the one before. The order of the colours therefore decides which ones show
    // most.
    for (int band = 0; band < 6; ++band)
        picture.Fill(Circle({42.0f + band * 9, 56.0f + (band % 2) * 14}, 12), Hex(colours[band]), all);
    picture.Fill(Circle({64, 64}, 14), Hex(0xFFFFFF), all);
}

void Rocket(ArtCanvas& picture, Rect all) {
    // Hull, nose, window and flame all have centres whose x and y add up to 128, which puts them
    // on one diagonal. Keep that sum when moving a part.
    picture.Fill(Capsule({44, 84}, {80, 48}, 14), Paints::Vertical(Hex(0xFFFFFF), Hex(0xC9C3F0), 30, 100), all);
    picture.Fill(Polygon({86, 42}, 14, 3, 45, 2), Hex(0xFF5A5A), all);
    picture.Fill(Circle({64, 64}, 7), Hex(0x4AA8FF), all);
    picture.Fill(Polygon({36, 92}, 12, 3, 225, 2), Hex(0xFFB13B), all);
}

/// A chest of a size and wood colour, closed or with its lid thrown back and its gold shining.
ArtCanvas Chest(unsigned woodLight, unsigned woodDark, unsigned band, bool opened) {
    ArtCanvas picture(chestSize, chestSize);
    const Rect all = Whole(picture);
    // The body spans y 104 to 232 in both states; the lid, the clasp and what lies between them
    // are what change.
    const Shape body = RoundedBox({128, 168}, {100, 64}, 18);
    // Closed, the lid spans y 64 to 136 and overlaps the body. Opened, it spans 26 to 74, which
    // leaves a gap of 30 pixels above the body for the glow and the coins.
    const Shape lid = opened ? RoundedBox({128, 50}, {96, 24}, 22) : RoundedBox({128, 100}, {104, 36}, 28);
    picture.Shadow(Union(body, lid), {0, 8}, 10, {0, 0, 0, 0.5f}, all);
    // The glow is painted before the body and the lid, so they cover its lower and upper parts and
    // the light seems to come from inside.
    if (opened)
        picture.Fill(Circle({128, 104}, 90), Paints::Radial({128, 110}, 96, Hex(0xFFF6B0, 0.9f), Hex(0xFFD24A, 0)),
                     all);
    picture.Fill(body, Paints::Vertical(Hex(woodLight), Hex(woodDark), 104, 232), all);
    picture.Fill(lid, Paints::Vertical(Hex(woodLight), Hex(woodDark), opened ? 26 : 64, opened ? 74 : 136), all);
    if (opened) {
        // The dark mouth, from y 98 to 126, has to follow the body and precede the coins, so that
        // the gold appears to lie in it.
        picture.Fill(RoundedBox({128, 112}, {94, 14}, 10), Hex(0x3A1A08), all);
        // The three coins in front are painted first and the two higher ones over them. Each
        // gradient follows its own coin, from 17 pixels above its centre to 17 below.
        for (const Vector2 at :
             {Vector2{84, 104}, Vector2{128, 94}, Vector2{172, 104}, Vector2{106, 90}, Vector2{150, 90}})
            picture.Fill(Circle(at, 17), Paints::Vertical(Hex(0xFFF08A), Hex(0xE0951F), at.y - 17, at.y + 17), all);
    }
    for (const float x : {60.0f, 196.0f})
        picture.Fill(RoundedBox({x, 168}, {11, 62}, 5), Paints::Vertical(Hex(band), Hex(0xB07A10), 106, 230), all);
    // Closed, the clasp spans y 112 to 156 and so bridges the lid's lower edge at 136. Opened, it
    // moves down 16 pixels and starts at 128, just clear of the dark mouth. The keyhole below
    // moves by the same amount.
    picture.Fill(RoundedBox({128, opened ? 150.0f : 134.0f}, {20, 22}, 6), Hex(0xFFD24A), all);
    picture.Fill(Circle({128, opened ? 148.0f : 132.0f}, 6), Hex(0x4A2A0E), all);
    for (const Vector2 at : {Vector2{70, 44}, Vector2{190, 56}})
        picture.Fill(Star(at, 12, 5, 4, 1), {1, 1, 0.85f, opened ? 0.95f : 0.6f}, all);
    return picture;
}

/// The daily free gift: a wrapped box with a ribbon, or its lid lifted off.
ArtCanvas Gift(bool opened) {
    ArtCanvas picture(chestSize, chestSize);
    const Rect all = Whole(picture);
    const Shape box = RoundedBox({128, 166}, {88, 66}, 14);
    // The closed lid overlaps the box by 18 pixels, from y 100 to 118; the lifted one ends at 80
    // and lets the glow show in between. The lid's gradient and its piece of ribbon depend on the
    // same state and must move with it.
    const Shape lid = opened ? RoundedBox({128, 58}, {100, 22}, 12) : RoundedBox({128, 96}, {100, 22}, 12);
    picture.Shadow(Union(box, lid), {0, 8}, 10, {0, 0, 0, 0.5f}, all);
    if (opened)
        picture.Fill(Circle({128, 112}, 80), Paints::Radial({128, 112}, 84, Hex(0xFFF6B0, 0.9f), Hex(0xFFD24A, 0)),
                     all);
    picture.Fill(box, Paints::Vertical(Hex(0x5BC8FF), Hex(0x2A74E0), 100, 232), all);
    picture.Fill(lid, Paints::Vertical(Hex(0x7FD8FF), Hex(0x3A86F0), opened ? 36 : 74, opened ? 80 : 118), all);
    picture.Fill(RoundedBox({128, 166}, {14, 66}, 4), Hex(0xFF5A7A), all);
    picture.Fill(RoundedBox({128, opened ? 58.0f : 96.0f}, {14, 22}, 4), Hex(0xFF5A7A), all);
    // The two loops of the bow end at y = 80, just over the closed lid's top edge at 74. With the
    // lid lifted they are left out.
    if (!opened) {
        picture.Fill(Ring(Circle({104, 62}, 18), 8), Hex(0xFF5A7A), all);
        picture.Fill(Ring(Circle({152, 62}, 18), 8), Hex(0xFF5A7A), all);
    }
    return picture;
}

/// The booster bundle: three boosters' badges peeking out of an open crate tied with a ribbon.
ArtCanvas BundleIcon() {
    ArtCanvas picture(iconSize, iconSize);
    const Rect all = Whole(picture);
    const Shape crate = RoundedBox({64, 86}, {48, 30}, 8);
    picture.Shadow(crate, {0, 4}, 5, {0, 0, 0, 0.45f}, all);
    const struct {
        Vector2 centre;
        unsigned light, dark;
    } badges[] = {{{38, 46}, 0xFF7A85, 0xC8283A}, {{90, 46}, 0x8FD8FF, 0x3A86F0}, {{64, 36}, 0xFFE066, 0xE0951F}};
    for (const auto& badge : badges) {
        const Shape disc = Circle(badge.centre, 20);
        picture.Fill(
            disc, Paints::Vertical(Hex(badge.light), Hex(badge.dark), badge.centre.y - 20, badge.centre.y + 20), all);
        picture.Fill(Ring(Offset(disc, -3), 3), {1, 1, 1, 0.4f}, all);
    }
    // Painted after the badges so that it hides their lower parts: the outer two reach y = 66,
    // while the crate starts at 56. Painted earlier, it would leave them floating in front.
    picture.Fill(crate, Paints::Vertical(Hex(0xC49BFF), Hex(0x7A4AE0), 56, 116), all);
    picture.Fill(RoundedBox({64, 86}, {9, 30}, 3), Hex(0xFF5A7A), all);
    picture.Fill(RoundedBox({64, 62}, {48, 6}, 3), Hex(0x9C6CF0), all);
    picture.Fill(Star({64, 88}, 10, 5, 5, 1), Hex(0xFFF3B0), all);
    return picture;
}

} // namespace

SpriteSheetWriter DrawRewards() {
    SpriteSheetWriter sheet("rewards");
    sheet.Add("ico_coin", CoinIcon());
    sheet.Add("ico_bundle", BundleIcon());
    sheet.Add("Ingame_HammerBooster", BoosterBadge(0xFFB15C, 0xD9641A, Hammer));
    sheet.Add("Ingame_PlusBooster", BoosterBadge(0x7CF29B, 0x1FA84A, PlusMoves));
    sheet.Add("Ingame_SuffleBooster", BoosterBadge(0xC49BFF, 0x7A4AE0, Shuffle));
    sheet.Add("Pre_BombBooster", BoosterBadge(0xFF7A85, 0xC8283A, Bomb));
    sheet.Add("Pre_RainbowBooster", BoosterBadge(0x8FD8FF, 0x3A86F0, Rainbow));
    sheet.Add("Pre_RocketBooster", BoosterBadge(0xFFE066, 0xE0951F, Rocket));
    // The three sizes share one outline and differ only in colour. The opened picture of each must
    // repeat the closed one's three colours, or the chest would change colour as it opens.
    sheet.Add("chest_small", Chest(0xC8803C, 0x7A4214, 0xD8DCE6, false));
    sheet.Add("chest_smallopened", Chest(0xC8803C, 0x7A4214, 0xD8DCE6, true));
    sheet.Add("chest_medium", Chest(0x9C5CD8, 0x4E2488, 0xFFE27A, false));
    sheet.Add("chest_mediumopened", Chest(0x9C5CD8, 0x4E2488, 0xFFE27A, true));
    sheet.Add("chest_big", Chest(0xE05A5A, 0x7A1A28, 0xFFE27A, false));
    sheet.Add("chest_bigopened", Chest(0xE05A5A, 0x7A1A28, 0xFFE27A, true));
    sheet.Add("gift", Gift(false));
    sheet.Add("giftopened", Gift(true));
    return sheet;
}

} // namespace KMatchThree::Art
