/*
 * Turns a list of slot coordinates into one coloured mesh. Changes to the points or settings lead
 * to a rebuild, either through SetDirty or at once, and the geometry itself is made in FillMesh.
 * There the coordinates become a sorted hash for neighbour lookups and a map of square faces whose
 * corners are shared points. Insets, border strips and rounded corners then move or copy those
 * points, so the order of the steps matters, and the quads are written once their points are
 * final. Texture coordinates are derived from the positions at the very end.
 */
#include "game/render/background/SlotRenderer.h"

#include "engine/render/SortingLayer.h"
#include "engine/scene/FieldValues.h"
#include "framework/core/values/Side.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace KMatchThree::Core {

using Korvane::Shapes::MeshBuilder;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

constexpr float degToRad = 3.14159265358979f / 180.0f;

/// The key of a coordinate in the slot hash; wraps instead of overflowing.
std::int32_t Key(std::int32_t x, std::int32_t y) {
    // Slot (2, 3) becomes 20003. The sum is unsigned because signed overflow would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) * 10000u + static_cast<std::uint32_t>(y));
}

/// The drawing order of a coordinate: rows from the bottom, left to right within a row.
std::int64_t FaceOrder(int2 coordinate) {
    // Coordinate (3, 0) gives 3 and (0, 1) gives 10000, so a row sorts before the one above it.
    return static_cast<std::int64_t>(coordinate.X()) + static_cast<std::int64_t>(coordinate.Y()) * 10000;
}

// The shortest signed turn, in (-180, 180]. From 350 to 10, fmod leaves -340 and the correction
// makes it 20.
float DeltaAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    return delta;
}

// The last step returns target itself rather than a sum, so a loop may test for exact equality and
// still end. From -72.4 to 270 the remaining turn is -17.6, within a step of 18.1, and the result
// is exactly 270.
float MoveTowardsAngle(float current, float target, float maxStep) {
    const float delta = DeltaAngle(current, target);
    if (std::abs(delta) <= maxStep) return target;
    return current + (delta > 0 ? maxStep : -maxStep);
}

Engine::Vector2 OnCircle(Engine::Vector2 centre, float radius, float degrees) {
    return centre + Engine::Vector2{std::cos(degrees * degToRad), std::sin(degrees * degToRad)} * radius;
}

/// A corner of the fill; faces that meet along an edge hold the same one, so an inset moves both.
struct Point {
    Engine::Vector2 position;
    Engine::Vector2 offset;
    Engine::Vector2 Position() const { return position + offset; }
    // Takes the final place, inset included: the offset is subtracted here because Position() adds
    // it again.
    void SetPosition(Engine::Vector2 value) { position = value - offset; }
};
using PointRef = std::shared_ptr<Point>;

struct Face {
    PointRef bl, br, tl, tr;
    // Gives the address of the reference, so that Share can make the corner refer to another
    // point. Straight sides have no corner and give null.
    PointRef* Corner(Side side) {
        switch (side) {
        case Side::TopRight:
            return &tr;
        case Side::TopLeft:
            return &tl;
        case Side::BottomRight:
            return &br;
        case Side::BottomLeft:
            return &bl;
        default:
            return nullptr;
        }
    }
    PointRef GetPoint(Side side) {
        const auto corner = Corner(side);
        return corner ? *corner : nullptr;
    }
};

struct InnerMeshFace : Face {
    int2 coord;
    // Bit mask of the neighbours that exist; a straight side missing here is an open edge.
    Side fill = Side::Null;
    bool Has(Side side) const { return (fill & side) != Side::Null; }
};

struct BorderFace : Face {
    // Points into the face map, whose nodes never move, and together with side identifies the
    // strip in borderOf.
    const InnerMeshFace* innerMesh = nullptr;
    Side side = Side::Null;
};

/// Both corners end up as one point: the other face's when it has one, else this face's, else a new one.
void Share(PointRef& own, PointRef& other) {
    if (own || other) {
        const PointRef shared = other ? other : own;
        own = shared;
        other = shared;
    } else {
        own = other = std::make_shared<Point>();
    }
}

} // namespace

void SlotRenderer::Color(Engine::Color32 value) {
    const Engine::Color converted = value;
    // Compared at 8 bits per channel, the precision the vertices get, so repainting with the same
    // colour costs no rebuild.
    if (value == Engine::Color32::From(m_Color)) return;
    m_Color = converted;
    SetDirty();
}

// The parameter takes the field's own type, so a setter's declaration in the header must use that
// type too.
#define KMT_SLOT_RENDERER_SETTER(Name, field)                                                                          \
    void SlotRenderer::Name(decltype(field) value) {                                                                   \
        if (value == field) return;                                                                                    \
        field = value;                                                                                                 \
        SetDirty();                                                                                                    \
    }
KMT_SLOT_RENDERER_SETTER(Offset, m_Offset)
KMT_SLOT_RENDERER_SETTER(OuterCornerRadius, m_OuterCornerRadius)
KMT_SLOT_RENDERER_SETTER(InnerCornerRadius, m_InnerCornerRadius)
KMT_SLOT_RENDERER_SETTER(OuterCornerDetails, m_OuterCornerDetails)
KMT_SLOT_RENDERER_SETTER(InnerCornerDetails, m_InnerCornerDetails)
#undef KMT_SLOT_RENDERER_SETTER

void SlotRenderer::Rebuild(const std::vector<int2>& slots) {
    points = slots;
    SetDirty();
}

void SlotRenderer::RebuildImmediate(const std::vector<int2>& slots) {
    points = slots;
    // Qualified because the overload taking slots hides the base class's version.
    Shape2DBehaviour::RebuildImmediate();
}

void SlotRenderer::AddPoints(const std::vector<int2>& coordinates) {
    // Searching the growing list also drops repeats within coordinates itself.
    for (const int2 coordinate : coordinates)
        if (std::find(points.begin(), points.end(), coordinate) == points.end()) points.push_back(coordinate);
    SetDirty();
}

void SlotRenderer::OnAnimate() { Shape2DBehaviour::RebuildImmediate(); }

// The hole at (1, 1) yields four concave corners and the slot (1, 3) two more, beside six convex
// ones, so both corner branches of FillMesh run.
std::vector<int2> SlotRenderer::TestShapePoints() {
    return {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {1, 3}};
}

void SlotRenderer::TestShape() { Rebuild(TestShapePoints()); }

void SlotRenderer::TestLine() { Rebuild({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}); }

bool SlotRenderer::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "offset") return Shape2DBehaviour::SetAnimatedFloat(property, value);
    // Only stored: unlike Offset(), this does not mark the shape dirty, and the rebuild is left to
    // OnAnimate.
    m_Offset = value;
    return true;
}

void SlotRenderer::SetFields(const Engine::FieldValues& fields) {
    Shape2DBehaviour::SetFields(fields);
    m_Color = fields.ColorValue("color", m_Color);
    m_Offset = fields.Float("offset", m_Offset);
    m_OuterCornerDetails = fields.Int("outerCornerDetails", m_OuterCornerDetails);
    m_InnerCornerDetails = fields.Int("innerCornerDetails", m_InnerCornerDetails);
    fromSlotCenter = fields.Bool("fromSlotCenter", fromSlotCenter);
    slotBaseUV = fields.Bool("slotBaseUV", slotBaseUV);
    optimizeMesh = static_cast<Korvane::Shapes::MeshBuilderBase::MeshOptimization>(
        fields.Int("optimize", static_cast<int>(optimizeMesh)));
    sorting.order = fields.Int("sortingOrder", sorting.order);
    if (const std::string* layer = fields.Find("sortingLayer"))
        sorting.layerID = Engine::SortingLayer::NameToID(*layer);
    // A list that is present but empty clears the points, while an absent one keeps them.
    if (fields.Find("points")) {
        points.clear();
        for (const auto& text : fields.List("points")) {
            const int2 coordinate = int2::Parse(text);
            if (!coordinate.IsNull()) points.push_back(coordinate);
        }
    }
    SetDirty();
}

bool SlotRenderer::HasSlot(std::int32_t x, std::int32_t y) const {
    // Relies on the sorted order that RebuildHash establishes.
    return std::binary_search(slotHash.begin(), slotHash.end(), Key(x, y));
}

void SlotRenderer::RebuildHash() {
    slotHash.clear();
    for (const int2 point : points)
        if (!point.IsNull()) slotHash.push_back(Key(point.X(), point.Y()));
    std::sort(slotHash.begin(), slotHash.end());
    slotHash.erase(std::unique(slotHash.begin(), slotHash.end()), slotHash.end());
}

void SlotRenderer::FillMesh(MeshBuilder& builder) {
    // Must precede the neighbour tests below, since points may have changed after the last fill.
    RebuildHash();
    // The asset's radii and border width are not used: the board always draws this fine outline.
    m_OuterCornerRadius = 0.01f;
    m_InnerCornerRadius = 0.01f;
    borderSize = std::max(0.0025f, 0.005f);

    const auto gridCorner = [this](int2 coordinate) {
        Engine::Vector2 corner{static_cast<float>(coordinate.X()), static_cast<float>(coordinate.Y())};
        // Slot (0, 0) then spans -0.35 to 0.35 on both axes instead of 0 to 0.7.
        if (fromSlotCenter) corner -= Engine::Vector2{0.5f, 0.5f};
        return corner * slotSize;
    };

    // Faces row by row from the bottom, left to right; a map keeps that walk for every later step.
    std::map<std::int64_t, InnerMeshFace> faces;
    for (const int2 point : points) {
        if (point.IsNull()) continue;
        const std::int64_t order = FaceOrder(point);
        if (faces.count(order)) continue;
        InnerMeshFace face;
        face.coord = point;
        for (const Side side : {Side::Right, Side::TopRight, Side::Top, Side::TopLeft, Side::Left, Side::BottomLeft,
                                Side::Bottom, Side::BottomRight})
            if (HasSlot(point.X() + Sides::X(side), point.Y() + Sides::Y(side))) face.fill |= side;
        faces.emplace(order, face);
    }
    const auto faceAt = [&faces](int2 coordinate) -> InnerMeshFace* {
        const auto found = faces.find(FaceOrder(coordinate));
        return found == faces.end() ? nullptr : &found->second;
    };

    // Corners are shared only along edges: slots touching at a corner keep their own points there.
    for (auto& [order, face] : faces) {
        // The right and top neighbours come later in the map, so a link made here is in place
        // before the neighbour creates points of its own.
        if (face.Has(Side::Right))
            if (InnerMeshFace* right = faceAt(face.coord + Side::Right)) {
                Share(face.tr, right->tl);
                Share(face.br, right->bl);
            }
        if (face.Has(Side::Top))
            if (InnerMeshFace* top = faceAt(face.coord + Side::Top)) {
                Share(face.tr, top->br);
                Share(face.tl, top->bl);
            }
        // Corners still empty belong to no earlier face and get a point now. Doing this before the
        // sharing above would leave neighbours with separate points.
        for (PointRef* corner : {&face.bl, &face.br, &face.tl, &face.tr})
            if (!*corner) *corner = std::make_shared<Point>();
        // A shared corner is written by several faces, each time with the same grid position: (1,
        // 0) is the right end of slot (0, 0)'s bottom edge and the left end of slot (1, 0)'s.
        face.bl->position = gridCorner(face.coord);
        face.br->position = gridCorner(face.coord + Side::Right);
        face.tl->position = gridCorner(face.coord + Side::Top);
        face.tr->position = gridCorner(face.coord + Side::TopRight);
    }

    // The border's width is taken off the fill so that the strips can add it back: with m_Offset 0
    // the fill stops 0.005 short of the slot edge and the outline ends on it.
    const float inset = m_Offset + borderSize;
    for (auto& [order, face] : faces) {
        // Faces sharing a point agree on its offset, so their order does not matter. Slots
        // touching only diagonally, such as (0, 0) and (1, 1), would need opposite signs at their
        // common corner, which is why they must not share it.
        if (!face.Has(Side::Right)) face.br->offset.x = face.tr->offset.x = -inset;
        if (!face.Has(Side::Left)) face.bl->offset.x = face.tl->offset.x = inset;
        if (!face.Has(Side::Top)) face.tl->offset.y = face.tr->offset.y = -inset;
        if (!face.Has(Side::Bottom)) face.bl->offset.y = face.br->offset.y = inset;
    }

    std::vector<BorderFace> borders;
    if (borderSize > 0) {
        for (const Side side : Sides::straight)
            for (auto& [order, face] : faces) {
                if (face.Has(side)) continue;
                BorderFace strip;
                strip.innerMesh = &face;
                strip.side = side;
                const Side mirror = Sides::Mirror(side);
                const Side left = Sides::Rotate(side, 1);
                const Side right = Sides::Rotate(side, -1);
                // The strip's inner edge reuses the face's points. For the top side, the face's
                // two top corners become the strip's two bottom corners, leaving no gap between
                // them.
                Share(*face.Corner(left), *strip.Corner(Sides::Rotate(mirror, -1)));
                Share(*face.Corner(right), *strip.Corner(Sides::Rotate(mirror, 1)));
                const Engine::Vector2 outwards = Sides::ToVector2(side) * borderSize;
                for (const Side corner : {left, right}) {
                    // A copy, offset included, because moving the shared point itself would widen
                    // the fill instead of forming the strip's outer edge.
                    auto outer = std::make_shared<Point>(*face.GetPoint(corner));
                    outer->position += outwards;
                    *strip.Corner(corner) = std::move(outer);
                }
                borders.push_back(std::move(strip));
            }
    }
    // The result points into borders, so no strip may be added while it is in use. A null face
    // matches no strip and gives null.
    const auto borderOf = [&borders](const InnerMeshFace* face, Side side) -> BorderFace* {
        for (auto& strip : borders)
            if (strip.innerMesh == face && strip.side == side) return &strip;
        return nullptr;
    };

    const Engine::Color32 color = Engine::Color32::From(m_Color);
    // Draws a fan whose hub is the fill's corner point, not the middle of the arc; circle is the
    // centre the rim is measured from.
    const auto addCorner = [&builder, color](const Point& centre, Engine::Vector2 circle, float radius, int details,
                                             float from, float to) {
        const int first = builder.currentVertCount();
        builder.AddVert(centre.Position(), color);
        // The extra 0.1 degrees keeps rounding from leaving a tiny last step. A quarter turn with
        // 5 details steps by 18.1, giving rim angles 0, 18.1, 36.2, 54.3, 72.4 and 90, hence five
        // triangles. A count below 1 is treated as 1, which avoids a division by zero.
        const float step = std::abs(DeltaAngle(from, to) / static_cast<float>(std::max(details, 1))) + 0.1f;
        float angle = from;
        while (angle != to) {
            builder.AddVert(OnCircle(circle, radius, angle), color);
            angle = MoveTowardsAngle(angle, to, step);
        }
        builder.AddVert(OnCircle(circle, radius, to), color);
        for (int i = first + 1; i + 1 < builder.currentVertCount(); ++i) builder.AddTriangle(first, i, i + 1, false);
    };

    for (const Side side : Sides::slanted)
        for (auto& [order, face] : faces) {
            const Side left = Sides::Rotate(side, 1);
            const Side right = Sides::Rotate(side, -1);
            const PointRef point = face.GetPoint(side);
            // Convex corner: both adjoining edges are open. A slot present only on the diagonal
            // makes no difference, as it has its own points.
            if (!face.Has(left) && !face.Has(right)) {
                BorderFace* leftStrip = borderOf(&face, left);
                BorderFace* rightStrip = borderOf(&face, right);
                const float radius = m_OuterCornerRadius;
                // With a border of 0.005 and a radius of 0.01 the factor is -0.005, so the
                // circle's centre lies inside the fill's corner.
                const Engine::Vector2 centre = point->Position() + Sides::ToVector2(side) * (borderSize - radius);
                const auto a = static_cast<float>(Sides::ToAngle(left));
                const auto b = static_cast<float>(Sides::ToAngle(right));
                // The strips' outer ends move to the ends of the arc, so strip and fan meet
                // without overlapping or leaving a notch.
                if (leftStrip) leftStrip->GetPoint(side)->SetPosition(OnCircle(centre, radius, a));
                if (rightStrip) rightStrip->GetPoint(side)->SetPosition(OnCircle(centre, radius, b));
                addCorner(*point, centre, radius, m_OuterCornerDetails, a, b);
            } else if (face.Has(side)) {
                // Either the corner is surrounded by slots, or one straight neighbour is missing
                // and the notch is rounded from the face diagonally opposite that gap. Handling it
                // here too would draw the fan twice.
                continue;
            } else if (face.Has(left) && face.Has(right)) {
                // Concave corner: the open edges belong to the two neighbours, not to this face,
                // so their strips are looked up. For TopRight these are the top neighbour's right
                // strip and the right neighbour's top strip.
                BorderFace* leftStrip = borderOf(faceAt(face.coord + left), right);
                BorderFace* rightStrip = borderOf(faceAt(face.coord + right), left);
                const float radius = m_InnerCornerRadius;
                // Here the factor is 0.015: the circle lies out in the empty slot, and the arc
                // used is the quarter facing back to the corner.
                const Engine::Vector2 centre = point->Position() + Sides::ToVector2(side) * (borderSize + radius);
                const Side mirror = Sides::Mirror(side);
                const auto a = static_cast<float>(Sides::ToAngle(Sides::Rotate(mirror, -1)));
                const auto b = static_cast<float>(Sides::ToAngle(Sides::Rotate(mirror, 1)));
                if (leftStrip) leftStrip->GetPoint(Sides::Rotate(side, -2))->SetPosition(OnCircle(centre, radius, a));
                if (rightStrip) rightStrip->GetPoint(Sides::Rotate(side, 2))->SetPosition(OnCircle(centre, radius, b));
                addCorner(*point, centre, radius, m_InnerCornerDetails, a, b);
            }
        }

    // Both triangles run the same way round, bl-tl-br and tl-tr-br, and strips use the same corner
    // names, so one routine serves both kinds of face.
    const auto addFace = [&builder, color](const Face& face) {
        const int first = builder.currentVertCount();
        builder.AddVert(face.bl->Position(), color);
        builder.AddVert(face.tl->Position(), color);
        builder.AddVert(face.br->Position(), color);
        builder.AddVert(face.tr->Position(), color);
        builder.AddTriangle(first, first + 1, first + 2, false);
        builder.AddTriangle(first + 1, first + 3, first + 2, false);
    };
    // Positions are copied into the builder here, so this has to follow the corner loop, which
    // still moves the strips' outer ends.
    for (const auto& [order, face] : faces) addFace(face);
    for (const auto& strip : borders) addFace(strip);

    builder.Optimize(optimizeMesh);

    if (slotBaseUV) {
        const bool centred = fromSlotCenter;
        builder.GenerateUV([centred](Engine::Rect, Engine::Vector2 position) {
            // Undoes the half-slot shift of gridCorner, 0.5 * 0.7 = 0.35, and has to change along
            // with slotSize. Grid corner (2, 1) then lies at (1.4, 0.7) and maps to (2, 1).
            if (centred) position += Engine::Vector2{0.35f, 0.35f};
            return position / slotSize;
        });
    } else {
        std::optional<float> size;
        builder.GenerateUV([&size](Engine::Rect bounds, Engine::Vector2 position) {
            // Worked out on the first vertex and kept for the rest. One size for both axes
            // preserves proportions: bounds of 0 to 3.5 by 0 to 0.7 give 3.5, so the coordinates
            // reach 1 across and 0.2 up.
            if (!size)
                size = std::max(std::max(-bounds.xMin(), bounds.xMax()), std::max(-bounds.yMin(), bounds.yMax()));
            // An extent of 0 gives the zero vector instead of dividing by it.
            return *size > 0 ? position / *size : Engine::Vector2{};
        });
    }
}

} // namespace KMatchThree::Core
