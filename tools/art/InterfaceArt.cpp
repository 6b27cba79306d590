/*
 * Draws the interface's panels, controls and icons and returns them in one sheet. Each helper
 * makes a canvas of its own size, layers shapes on it from back to front and hands it back.
 * DrawInterface then adds it under a name, with a border where the picture is to be sliced. Those
 * borders depend on the margins and corner radii chosen inside the helpers, so the two have to
 * change together. Glosses and shades are cut to part of a shape by taking the larger of two
 * distances.
 */
#include "tools/art/GameArt.h"

#include <cmath>
#include <numbers>

namespace KMatchThree::Art {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector4;
using namespace Shapes;

Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

// Canvas sizes differ here, so the box is taken from the picture itself rather than from a
// constant.
Rect Whole(const ArtCanvas& picture) {
    return {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())};
}

/// A sliced panel: a rounded box with a gradient, a light inner edge and a dark outline.
ArtCanvas Panel(unsigned top, unsigned bottom, unsigned edge) {
    ArtCanvas picture(96, 96);
    // The box spans 4 to 92 on both axes, and its corners curve for 26 pixels. The curve therefore
    // ends 30 pixels from the canvas edge, inside the 32-pixel border given in DrawInterface. A
    // larger radius needs a larger border.
    const Shape box = RoundedBox({48, 48}, {44, 44}, 26);
    picture.Shadow(box, {0, 3}, 3, {0, 0, 0, 0.35f}, Whole(picture));
    picture.Fill(box, Paints::Vertical(Hex(top), Hex(bottom), 4, 92), Whole(picture));
    picture.Fill(Ring(Offset(box, -3), 3), Hex(edge, 0.85f), Whole(picture));
    return picture;
}

/// A glossy button: a darker base under a lit face, and a shine across its top half.
ArtCanvas Button(unsigned light, unsigned dark, unsigned base) {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    picture.Shadow(RoundedBox({48, 52}, {44, 40}, 26), {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(RoundedBox({48, 52}, {44, 40}, 26), Hex(base), all);
    // The face covers rows 6 to 84 and the base rows 12 to 92, so 8 rows of the darker base stay
    // visible below and give the button its thickness.
    const Shape face = RoundedBox({48, 45}, {44, 39}, 26);
    picture.Fill(face, Paints::Vertical(Hex(light), Hex(dark), 8, 84), all);
    // The larger of two distances is negative only where both are, which makes an overlap: at
    // least 5 pixels inside the face and above row 42. At (48, 20) the values are -14 + 5 = -9 and
    // -22, so the point is inside; at (48, 60) the second is 18, so it is outside. The face is
    // captured by value, so the shine keeps its own copy.
    const Shape shine = [face](Vector2 p) { return std::max(face(p) + 5, p.y - 42); };
    picture.Fill(shine, Paints::Vertical({1, 1, 1, 0.45f}, {1, 1, 1, 0.1f}, 8, 42), all);
    picture.Fill(Ring(Offset(face, -1), 2), {1, 1, 1, 0.35f}, all);
    return picture;
}

ArtCanvas Frame() {
    ArtCanvas picture(96, 96);
    const Shape box = RoundedBox({48, 48}, {44, 44}, 26);
    // Only rings are painted, so the middle stays empty and whatever is framed shows through. The
    // thin bright ring follows the same contour as the wide gold one and must come after it.
    picture.Fill(Ring(Offset(box, -5), 10), Paints::Vertical(Hex(0xFFE08A), Hex(0xD9962B), 4, 92), Whole(picture));
    picture.Fill(Ring(Offset(box, -5), 2), Hex(0xFFF6D6, 0.8f), Whole(picture));
    return picture;
}

ArtCanvas Field() {
    ArtCanvas picture(64, 64);
    const Shape box = RoundedBox({32, 32}, {30, 30}, 16);
    picture.Fill(box, Hex(0x120F2E, 0.9f), Whole(picture));
    picture.Fill(Ring(Offset(box, -1), 2), Hex(0x6D63D9), Whole(picture));
    // The dark strip covers about rows 4 to 10, just under the upper edge, and makes the field
    // look sunken.
    picture.Fill([box](Vector2 p) { return std::max(box(p) + 2, p.y - 10); }, {0, 0, 0, 0.35f}, Whole(picture));
    return picture;
}

// Within this namespace the name hides the shape function of the same name, so the helpers below
// have to write Shapes::Capsule for a stroke.
ArtCanvas Capsule(unsigned top, unsigned bottom, float glossAlpha) {
    ArtCanvas picture(64, 32);
    // The radius equals the half height of 13, so the ends are full half circles. They finish 15
    // pixels from the left and right edges, within the 16-pixel insets.
    const Shape bar = RoundedBox({32, 16}, {30, 13}, 13);
    picture.Fill(bar, Paints::Vertical(Hex(top), Hex(bottom), 3, 29), Whole(picture));
    // A gloss of 0 skips this step, as the track does; the fill passes 0.35. The gloss stays 3
    // pixels inside the bar and above row 14.
    if (glossAlpha > 0)
        picture.Fill([bar](Vector2 p) { return std::max(bar(p) + 3, p.y - 14); }, {1, 1, 1, glossAlpha},
                     Whole(picture));
    return picture;
}

ArtCanvas Knob() {
    ArtCanvas picture(64, 64);
    // The disc sits 2 pixels above the canvas centre to leave room for its shadow: it ends at row
    // 54, and moving it by 3 and spreading it by 4 reaches row 61 of 64.
    const Shape disc = Circle({32, 30}, 24);
    picture.Shadow(disc, {0, 3}, 4, {0, 0, 0, 0.5f}, Whole(picture));
    picture.Fill(disc, Paints::Vertical(Hex(0xFFFFFF), Hex(0xC9C3F0), 6, 54), Whole(picture));
    picture.Fill(Circle({32, 30}, 9), Hex(0x6D63D9), Whole(picture));
    return picture;
}

ArtCanvas Check() {
    ArtCanvas picture(64, 64);
    // The strokes share the point (27, 47), and their round ends make a smooth corner there.
    // Joining them before the shadow avoids a darker patch at the bend.
    const Shape mark = Union(Shapes::Capsule({14, 34}, {27, 47}, 5), Shapes::Capsule({27, 47}, {51, 17}, 5));
    picture.Shadow(mark, {0, 2}, 2, {0, 0, 0, 0.4f}, Whole(picture));
    picture.Fill(mark, Hex(0x5BE37D), Whole(picture));
    return picture;
}

ArtCanvas ArrowDown() {
    ArtCanvas picture(48, 48);
    picture.Fill(Polygon({24, 22}, 16, 3, 90, 3), Hex(0xFFFFFF), Whole(picture));
    return picture;
}

ArtCanvas Coin() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    const Shape disc = Circle({48, 48}, 42);
    picture.Shadow(disc, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(disc, Paints::Vertical(Hex(0xFFE066), Hex(0xE0951F), 6, 90), all);
    picture.Fill(Ring(Circle({48, 48}, 32), 4), Hex(0xB86E12, 0.8f), all);
    picture.Fill(Star({48, 50}, 20, 9, 5, 2), Hex(0xFFF3B0), all);
    picture.Fill(Circle({32, 28}, 7), {1, 1, 1, 0.6f}, all);
    return picture;
}

ArtCanvas HeartIcon() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    const Shape heart = Heart({48, 52}, 72);
    picture.Shadow(heart, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(heart, Paints::Vertical(Hex(0xFF6B81), Hex(0xD11A3C), 10, 90), all);
    picture.Fill(Circle({32, 34}, 8), {1, 1, 1, 0.6f}, all);
    return picture;
}

// A grey heart split by a zigzag crack: a life that is lost.
ArtCanvas BrokenHeartIcon() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    const Shape crack =
        Union(Union(Shapes::Capsule({50, 18}, {42, 40}, 3.5f), Shapes::Capsule({42, 40}, {54, 58}, 3.5f)),
              Shapes::Capsule({54, 58}, {46, 90}, 3.5f));
    // The crack is cut out of the heart instead of being painted on it, so it is a real gap in
    // both shadow and fill. The heart has the same place and size as in HeartIcon, so one icon can
    // replace the other without a jump.
    const Shape heart = Subtract(Heart({48, 52}, 72), crack);
    picture.Shadow(heart, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(heart, Paints::Vertical(Hex(0x9AA0B8), Hex(0x5B6078), 10, 90), all);
    picture.Fill(Circle({32, 34}, 8), {1, 1, 1, 0.45f}, all);
    return picture;
}

ArtCanvas StarIcon(bool filled) {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    // Both states share this outline and its shadow, so a star does not shift when it changes from
    // empty to filled.
    const Shape star = Star({48, 52}, 44, 20, 5, 4);
    picture.Shadow(star, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    if (filled) {
        picture.Fill(star, Paints::Vertical(Hex(0xFFF08A), Hex(0xF5A623), 8, 92), all);
        picture.Fill(Ring(Offset(star, -1), 3), Hex(0xC77D0A, 0.7f), all);
    } else {
        picture.Fill(star, Hex(0x2A2454), all);
        picture.Fill(Ring(Offset(star, -1), 3), Hex(0x5B52A8), all);
    }
    return picture;
}

// The prize box of a ranking reward.
ArtCanvas Gift() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    const Shape box = RoundedBox({48, 62}, {32, 24}, 6);
    const Shape lid = RoundedBox({48, 36}, {38, 9}, 5);
    // The box and lid overlap between rows 38 and 45, so they cast one joined shadow. The ribbon
    // comes after both because it crosses them.
    picture.Shadow(Union(box, lid), {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(box, Paints::Vertical(Hex(0x8FDBFF), Hex(0x2F7FD9), 38, 86), all);
    picture.Fill(lid, Paints::Vertical(Hex(0xB8EAFF), Hex(0x4A9BE8), 27, 45), all);
    const Color ribbon = Hex(0xFF5E7E);
    picture.Fill(Shapes::Capsule({48, 30}, {48, 84}, 5), ribbon, all);
    picture.Fill(Ring(Circle({37, 19}, 9), 4), ribbon, all);
    picture.Fill(Ring(Circle({59, 19}, 9), 4), ribbon, all);
    picture.Fill(Circle({30, 52}, 5), {1, 1, 1, 0.5f}, all);
    return picture;
}

// A leader's crown, drawn pale so that a tint gives gold, silver or bronze.
ArtCanvas Crown() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    // A band and three prongs are joined two at a time, since Union takes two shapes. The prongs
    // end inside the band, which leaves no gap between them.
    const Shape crown = Union(Union(RoundedBox({48, 68}, {34, 10}, 4), Shapes::Capsule({18, 34}, {30, 64}, 7)),
                              Union(Shapes::Capsule({48, 26}, {48, 64}, 8), Shapes::Capsule({78, 34}, {66, 64}, 7)));
    picture.Shadow(crown, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(crown, Paints::Vertical(Hex(0xFFFFFF), Hex(0xB9B9C4), 24, 80), all);
    for (const Vector2 tip : {Vector2{18, 30}, Vector2{48, 21}, Vector2{78, 30}})
        picture.Fill(Circle(tip, 7), Hex(0xFFFFFF), all);
    picture.Fill(Circle({48, 66}, 6), Hex(0xFF5E7E), all);
    return picture;
}

ArtCanvas Lock() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    // The shackle is a full ring down to row 60. The body is painted afterwards from row 38 and
    // hides the lower part, leaving only the arch.
    picture.Fill(Ring(RoundedBox({48, 36}, {20, 24}, 18), 8), Hex(0xB8BCC8), all);
    const Shape body = RoundedBox({48, 62}, {30, 24}, 8);
    picture.Shadow(body, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(body, Paints::Vertical(Hex(0xFFD35C), Hex(0xD98E1F), 38, 86), all);
    picture.Fill(Circle({48, 58}, 6), Hex(0x6B4210), all);
    picture.Fill(Shapes::Capsule({48, 60}, {48, 72}, 3), Hex(0x6B4210), all);
    return picture;
}

ArtCanvas Close() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    const Shape disc = Circle({48, 48}, 40);
    picture.Shadow(disc, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(disc, Paints::Vertical(Hex(0xFF6B6B), Hex(0xC8283A), 8, 88), all);
    const Shape cross = Union(Shapes::Capsule({34, 34}, {62, 62}, 6), Shapes::Capsule({62, 34}, {34, 62}, 6));
    picture.Fill(cross, Hex(0xFFFFFF), all);
    return picture;
}

ArtCanvas Gear() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    // The radius is chosen by direction: the cosine of eight times the angle passes 0.2 eight
    // times a turn, giving eight teeth of about 20 degrees each. At 36 pixels from the centre the
    // result is 36 - 40 = -4 on a tooth and 36 - 32 = 4 between teeth. It measures along the
    // radius, so it changes by 8 at once at a tooth's side.
    const Shape gear = [](Vector2 p) {
        const Vector2 local = p - Vector2{48, 48};
        const float angle = std::atan2(local.y, local.x);
        const float tooth = std::cos(angle * 8) > 0.2f ? 40.0f : 32.0f;
        return local.magnitude() - tooth;
    };
    // The disc of radius 34 covers the gaps, whose own radius is 32, so the teeth stand 6 pixels
    // proud. The hole is subtracted last; cut earlier, it would be filled again by the disc.
    const Shape body = Subtract(Union(Circle({48, 48}, 34),
                                      [gear](Vector2 p) {
                                          return std::max(gear(p), Circle({48, 48}, 40)(p));
                                      }),
                                Circle({48, 48}, 13));
    picture.Shadow(body, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(body, Paints::Vertical(Hex(0xE8E6F5), Hex(0x8F8AB8), 8, 88), all);
    return picture;
}

ArtCanvas Play() {
    ArtCanvas picture(96, 96);
    const Shape triangle = Polygon({52, 48}, 36, 3, 0, 6);
    picture.Shadow(triangle, {0, 3}, 4, {0, 0, 0, 0.4f}, Whole(picture));
    picture.Fill(triangle, Hex(0xFFFFFF), Whole(picture));
    return picture;
}

ArtCanvas Back() {
    ArtCanvas picture(96, 96);
    // All three strokes start at (30, 48), so the arrow's tip is one round point facing left.
    const Shape arrow = Union(Shapes::Capsule({30, 48}, {70, 48}, 7),
                              Union(Shapes::Capsule({30, 48}, {50, 28}, 7), Shapes::Capsule({30, 48}, {50, 68}, 7)));
    picture.Shadow(arrow, {0, 3}, 3, {0, 0, 0, 0.4f}, Whole(picture));
    picture.Fill(arrow, Hex(0xFFFFFF), Whole(picture));
    return picture;
}

ArtCanvas Plus() {
    ArtCanvas picture(96, 96);
    const Rect all = Whole(picture);
    const Shape disc = Circle({48, 48}, 40);
    picture.Shadow(disc, {0, 3}, 4, {0, 0, 0, 0.4f}, all);
    picture.Fill(disc, Paints::Vertical(Hex(0x7CF29B), Hex(0x1FA84A), 8, 88), all);
    picture.Fill(Union(Shapes::Capsule({48, 28}, {48, 68}, 7), Shapes::Capsule({28, 48}, {68, 48}, 7)), Hex(0xFFFFFF),
                 all);
    return picture;
}

ArtCanvas SoftShadow() {
    ArtCanvas picture(64, 64);
    // There is a shadow and no shape over it. With no offset it is even on all sides, and its
    // spread of 14 from a box starting at 18 ends 4 pixels from the edge. The box's curves end at
    // 18 + 10 = 28, which is the border it is added with.
    picture.Shadow(RoundedBox({32, 32}, {14, 14}, 10), {0, 0}, 14, {0, 0, 0, 0.6f}, Whole(picture));
    return picture;
}

ArtCanvas White() {
    ArtCanvas picture(8, 8);
    // A constant distance of -1 puts each pixel well inside the shape, so the whole square is
    // filled and no edge is smoothed.
    picture.Fill([](Vector2) { return -1.0f; }, Hex(0xFFFFFF), Whole(picture));
    return picture;
}

} // namespace

SpriteSheetWriter DrawInterface() {
    SpriteSheetWriter sheet("ui");
    // This border suits the panels and the frame, which share the same 96-pixel box and radius. It
    // leaves the middle 32 pixels to stretch.
    const Vector4 panelBorder{32, 32, 32, 32};
    sheet.Add("panel", Panel(0x3B3287, 0x221C57, 0x8C7EFF), panelBorder);
    sheet.Add("panel_light", Panel(0xFFF4E0, 0xF0D9B5, 0xFFFFFF), panelBorder);
    // The button's face ends at row 84 with a radius of 26, so its lower curve begins at row 58,
    // 38 pixels from the bottom of the canvas. Of these insets only the 40 is that large. The four
    // buttons differ in colour alone and so share one border.
    sheet.Add("button_green", Button(0x7EE06B, 0x2FA84F, 0x1C6B31), {36, 40, 36, 36});
    sheet.Add("button_blue", Button(0x6FC3FF, 0x2A74E0, 0x1B4A99), {36, 40, 36, 36});
    sheet.Add("button_orange", Button(0xFFC45C, 0xF07C1A, 0xA84D0A), {36, 40, 36, 36});
    sheet.Add("button_red", Button(0xFF7A85, 0xD9304A, 0x8F1428), {36, 40, 36, 36});
    sheet.Add("frame", Frame(), panelBorder);
    sheet.Add("field", Field(), {20, 20, 20, 20});
    sheet.Add("track", Capsule(0x100D29, 0x2A2460, 0), {16, 14, 16, 14});
    sheet.Add("fill", Capsule(0x8CF5A0, 0x27B554, 0.35f), {16, 14, 16, 14});
    sheet.Add("knob", Knob());
    sheet.Add("toggle_box", Field(), {20, 20, 20, 20});
    sheet.Add("check", Check());
    sheet.Add("arrow_down", ArrowDown());
    sheet.Add("coin", Coin());
    sheet.Add("heart", HeartIcon());
    sheet.Add("heart_broken", BrokenHeartIcon());
    sheet.Add("star", StarIcon(true));
    sheet.Add("star_empty", StarIcon(false));
    sheet.Add("lock", Lock());
    sheet.Add("gift", Gift());
    sheet.Add("crown", Crown());
    sheet.Add("close", Close());
    sheet.Add("gear", Gear());
    sheet.Add("play", Play());
    sheet.Add("back", Back());
    sheet.Add("plus", Plus());
    sheet.Add("shadow", SoftShadow(), {28, 28, 28, 28});
    sheet.Add("white", White(), {2, 2, 2, 2});
    return sheet;
}

} // namespace KMatchThree::Art
