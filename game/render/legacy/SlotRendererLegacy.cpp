/*
 * Turns a list of board slots into a single mesh: one face per slot, plus textured strips along
 * the open edges and small quads at the corners of the outline. Changes to the list or the fields
 * just set a flag, and Update rebuilds the whole mesh when it is set. A rebuild works in a fixed
 * order: merge the slot corners, find the borders, inset the corners, lay the border quads against
 * the inset shape, then number the points and write the triangles. Faces hold shared pointers to
 * points, so moving one point reshapes each face that uses it.
 */
#include "game/render/legacy/SlotRendererLegacy.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "game/render/background/SlotRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

constexpr float pitch = SlotRenderer::slotSize;

// The ID is the point's index in the vertex arrays and isn't valid until the end of a rebuild. The
// first texture coordinate is the position in slot units; the second is the place in the border
// atlas.
struct Point {
    Engine::Vector3 position;
    int ID = 0;
    Engine::Vector2 uv1;
    Engine::Vector2 uv2;
};
using PointRef = std::shared_ptr<Point>;

struct Face {
    int sortID = 0;
    PointRef bl, br, tl, tr;
    // An invisible face gives no triangles, but its points still guide the borders.
    bool visible = true;
    // Answers for the slanted sides only; a straight side gives null.
    PointRef GetPoint(Side side) const {
        switch (side) {
        case Side::TopRight:
            return tr;
        case Side::TopLeft:
            return tl;
        case Side::BottomRight:
            return br;
        case Side::BottomLeft:
            return bl;
        default:
            return nullptr;
        }
    }
    /// The two points of a straight edge.
    std::pair<PointRef, PointRef> GetBorder(Side side) const {
        switch (side) {
        case Side::Right:
            return {br, tr};
        case Side::Left:
            return {bl, tl};
        case Side::Top:
            return {tr, tl};
        case Side::Bottom:
            return {bl, br};
        default:
            return {};
        }
    }
};
using FaceRef = std::shared_ptr<Face>;

// The near field is a bit set of the sides on which another slot lies. It starts out as plain
// occupancy, but the corner splitting in a rebuild clears some diagonal bits.
struct Cell {
    int2 coord;
    FaceRef face;
    Side near = Side::Null;
    int sortID = 0;
    bool Has(Side side) const { return (near & side) != Side::Null; }
};
using CellRef = std::shared_ptr<Cell>;

// One stretch of outline on one side of a cell. The outer flag matters for slanted sides, where it
// picks the outer corner texture over the inner one; the straight strips don't read it.
struct Border {
    CellRef cell;
    Side side = Side::Null;
    bool outer = false;
};

/// A quad of four new points over the rectangle, textured from the atlas rectangle.
FaceRef Quad(int sortID, Engine::Vector2 centre, Engine::Vector2 half, Engine::Rect atlas,
             std::vector<PointRef>& points) {
    auto face = std::make_shared<Face>();
    face->sortID = sortID;
    // The offsets are -1 or 1, so a centre of 5 and a half size of 2 give corners at 3 and 7. The
    // points aren't merged with others at the same place, since each carries its own atlas
    // coordinate.
    const auto corner = [&](float dx, float dy, Engine::Vector2 uv) {
        auto point = std::make_shared<Point>();
        point->position = {centre.x + dx * half.x, centre.y + dy * half.y, 0};
        point->uv2 = uv;
        points.push_back(point);
        return point;
    };
    face->bl = corner(-1, -1, {atlas.xMin(), atlas.yMin()});
    face->br = corner(1, -1, {atlas.xMax(), atlas.yMin()});
    face->tl = corner(-1, 1, {atlas.xMin(), atlas.yMax()});
    face->tr = corner(1, 1, {atlas.xMax(), atlas.yMax()});
    return face;
}

// Reads four numbers parted by commas. Fewer than four, or one that doesn't parse, gives the
// fallback whole rather than a partly filled rectangle; text after a fourth comma is ignored.
Engine::Rect ParseRect(const std::string& text, Engine::Rect fallback) {
    float values[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t end = text.find(',', start);
        const auto value = Engine::FieldValues::ParseFloat(
            std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!value || (i < 3 && end == std::string::npos)) return fallback;
        values[i] = *value;
        start = end + 1;
    }
    return {values[0], values[1], values[2], values[3]};
}

} // namespace

// The lookup is flipped vertically: a corner at the top right of a slot takes the bottom right
// piece. A straight side throws.
Engine::Rect SlotRendererLegacy::OuterCornerRect(Side side) const {
    switch (side) {
    case Side::TopRight:
        return oBR;
    case Side::TopLeft:
        return oBL;
    case Side::BottomRight:
        return oTR;
    case Side::BottomLeft:
        return oTL;
    default:
        throw std::invalid_argument("The side is straight");
    }
}

// Here the flip is horizontal, unlike the outer corners: the top right side takes the top left
// piece.
Engine::Rect SlotRendererLegacy::InnerCornerRect(Side side) const {
    switch (side) {
    case Side::TopRight:
        return iTL;
    case Side::TopLeft:
        return iTR;
    case Side::BottomRight:
        return iBL;
    case Side::BottomLeft:
        return iBR;
    default:
        throw std::invalid_argument("The side is straight");
    }
}

// There is no flip in this lookup; the strip code passes in the mirrored side instead. A slanted
// side throws.
Engine::Rect SlotRendererLegacy::BorderRect(Side side) const {
    switch (side) {
    case Side::Right:
        return BR;
    case Side::Left:
        return BL;
    case Side::Top:
        return BT;
    case Side::Bottom:
        return BB;
    default:
        throw std::invalid_argument("The side is not straight");
    }
}

// Sizes are fractions of a slot. Zero turns the strip on that side off, along with the corner
// quads that need it.
float SlotRendererLegacy::BorderSize(Side side) const {
    switch (side) {
    case Side::Right:
        return sizeRight;
    case Side::Left:
        return sizeLeft;
    case Side::Top:
        return sizeTop;
    case Side::Bottom:
        return sizeBottom;
    default:
        return 0;
    }
}

// Replaces the list but not the mesh, which keeps its old shape until the next Update.
void SlotRendererLegacy::Rebuild(const std::vector<int2>& coordinates) {
    slotList.clear();
    AddSlots(coordinates);
}

void SlotRendererLegacy::AddSlots(const std::vector<int2>& coordinates) {
    for (const int2 coordinate : coordinates) AddSlot(coordinate);
    // Needed for an empty list, where AddSlot isn't reached: a rebuild to no slots must still
    // redraw.
    dirty = true;
}

// Null coordinates and duplicates are dropped, so each slot yields one face. The search is linear
// in the number of slots.
void SlotRendererLegacy::AddSlot(int2 coordinate) {
    if (!coordinate.IsNull() && std::find(slotList.begin(), slotList.end(), coordinate) == slotList.end())
        slotList.push_back(coordinate);
    dirty = true;
}

// Empties the mesh right away instead of waiting for Update. A rebuild that was already pending
// will then work on the empty list.
void SlotRendererLegacy::Clear() {
    slotList.clear();
    MakeMesh();
    shape->Clear();
    if (const auto object = gameObject()) {
        auto renderer = object->GetComponent<Engine::MeshRenderer>();
        if (!renderer) renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetMesh(shape);
    }
}

void SlotRendererLegacy::Test() { Rebuild(SlotRenderer::TestShapePoints()); }

// However many changes were made since the last call, they cost one rebuild.
void SlotRendererLegacy::Update() {
    if (dirty) RebuildImmediate();
}

// The mesh is created once and then reused, so callers clear it themselves. Without a game object
// the name is the suffix alone.
void SlotRendererLegacy::MakeMesh() {
    if (shape) return;
    shape = std::make_shared<Engine::Mesh>();
    const auto object = gameObject();
    shapeName = (object ? object->name() : std::string()) + "_SRMesh";
}

void SlotRendererLegacy::RebuildImmediate() {
    MakeMesh();
    shape->Clear();

    // Cells in list order; their corners merged by exact position, first seen first in the list.
    std::vector<PointRef> points;
    // Keys are compared as exact floats, so two slots share a corner only if both compute the very
    // same numbers for it.
    std::map<std::pair<float, float>, PointRef> byPosition;
    const auto merged = [&](float x, float y) {
        auto& slot = byPosition[{x, y}];
        if (!slot) {
            slot = std::make_shared<Point>();
            slot->position = {x, y, 0};
            points.push_back(slot);
        }
        return slot;
    };
    const auto has = [this](int2 coordinate) {
        return std::find(slotList.begin(), slotList.end(), coordinate) != slotList.end();
    };
    std::vector<CellRef> cells;
    // The coordinates are ordered by X and then Y, through a comparator handed to the map.
    std::map<int2, CellRef, bool (*)(const int2&, const int2&)> cellAt(
        [](const int2& a, const int2& b) { return a.X() != b.X() ? a.X() < b.X() : a.Y() < b.Y(); });
    for (const int2 coordinate : slotList) {
        auto cell = std::make_shared<Cell>();
        cell->coord = coordinate;
        for (const Side side : Sides::all)
            if (has(coordinate + side)) cell->near |= side;
        // Smaller keys are drawn first: higher rows before lower ones, and left to right within a
        // row. Slot (3, 2) gets 3 - 200 = -197 and slot (0, 1) gets -100, so the lower row comes
        // later. Rows stay apart as long as the X values span less than 100.
        cell->sortID = coordinate.X() - 100 * coordinate.Y();
        cell->face = std::make_shared<Face>();
        cell->face->sortID = cell->sortID;
        cell->face->visible = innerMesh;
        const float x = static_cast<float>(coordinate.X()) * pitch, y = static_cast<float>(coordinate.Y()) * pitch;
        // Multiplying the next coordinate, rather than adding the pitch to x, gives the same float
        // that the neighbour computes for its near edge. A rounding difference would leave the
        // corner unmerged.
        const float x1 = static_cast<float>(coordinate.X() + 1) * pitch,
                    y1 = static_cast<float>(coordinate.Y() + 1) * pitch;
        cell->face->bl = merged(x, y);
        cell->face->br = merged(x1, y);
        cell->face->tl = merged(x, y1);
        cell->face->tr = merged(x1, y1);
        cells.push_back(cell);
        cellAt[coordinate] = cell;
    }
    const auto cellOf = [&cellAt](int2 coordinate) -> CellRef {
        const auto found = cellAt.find(coordinate);
        return found == cellAt.end() ? nullptr : found->second;
    };

    // The two flags aren't opposites: with a negative offset and no positive one both are false,
    // and neither treatment of touching corners runs.
    const bool anyOffset = offsetLeft > 0 || offsetRight > 0 || offsetTop > 0 || offsetBottom > 0;
    const bool noOffset = offsetLeft == 0 && offsetRight == 0 && offsetTop == 0 && offsetBottom == 0;
    // Slots touching only at a corner would drag each other's corner when inset: part them.
    if (anyOffset)
        for (const auto& cell : cells) {
            // Only the upper diagonals are tested, so each touching pair is met once, from its
            // lower slot. For (0, 0) and (1, 1), the lower slot gets its own copy of the shared
            // corner, and both slots forget each other's diagonal. Each then counts as having an
            // outer corner there.
            if (cell->Has(Side::TopRight) && !cell->Has(Side::Right) && !cell->Has(Side::Top)) {
                auto copy = std::make_shared<Point>(*cell->face->tr);
                points.push_back(copy);
                cell->face->tr = copy;
                cell->near = cell->near & ~Side::TopRight;
                if (const auto other = cellOf(cell->coord + Side::TopRight))
                    other->near = other->near & ~Side::BottomLeft;
            }
            if (cell->Has(Side::TopLeft) && !cell->Has(Side::Left) && !cell->Has(Side::Top)) {
                auto copy = std::make_shared<Point>(*cell->face->tl);
                points.push_back(copy);
                cell->face->tl = copy;
                cell->near = cell->near & ~Side::TopLeft;
                if (const auto other = cellOf(cell->coord + Side::TopLeft))
                    other->near = other->near & ~Side::BottomRight;
            }
        }

    std::vector<Border> borders;
    for (const auto& cell : cells)
        for (const Side side : Sides::all) {
            // A side with a neighbour has no outline. An open diagonal with exactly one of its two
            // straight neighbours lies on a straight run, so it needs no corner. With both present
            // the corner is an inner one, with neither it is an outer one.
            if (cell->Has(side)) continue;
            if (Sides::IsSlanted(side) && cell->Has(Sides::Rotate(side, 1)) != cell->Has(Sides::Rotate(side, -1)))
                continue;
            borders.push_back({cell, side, !cell->Has(Sides::Rotate(side, 1))});
        }

    // Without insets, slots touching only at a corner meet in two inner corners at their shared point.
    if (noOffset)
        for (const auto& cell : cells) {
            const auto auxiliary = [&](int2 coordinate, Side side, const PointRef& shared) {
                auto aux = std::make_shared<Cell>();
                aux->coord = coordinate;
                aux->sortID = cell->sortID;
                aux->face = std::make_shared<Face>();
                aux->face->sortID = cell->sortID;
                aux->face->visible = false;
                if (side == Side::TopLeft) aux->face->tl = shared;
                if (side == Side::TopRight) aux->face->tr = shared;
                if (side == Side::BottomRight) aux->face->br = shared;
                if (side == Side::BottomLeft) aux->face->bl = shared;
                borders.push_back({aux, side, false});
            };
            if (cell->Has(Side::TopRight) && !cell->Has(Side::Right) && !cell->Has(Side::Top)) {
                auxiliary(cell->coord + Side::Right, Side::TopLeft, cell->face->tr);
                auxiliary(cell->coord + Side::Top, Side::BottomRight, cell->face->tr);
            }
            if (cell->Has(Side::TopLeft) && !cell->Has(Side::Left) && !cell->Has(Side::Top)) {
                auxiliary(cell->coord + Side::Left, Side::TopRight, cell->face->tl);
                auxiliary(cell->coord + Side::Top, Side::BottomLeft, cell->face->tl);
            }
        }

    for (const Side side : Sides::straight) {
        // Slots side by side share corners, so a point can turn up in two borders of the same
        // side; this list keeps it from moving twice. It starts empty for each side, which lets an
        // outer corner move once across and once up or down.
        std::vector<Point*> moved;
        for (const auto& border : borders) {
            if (border.side != side) continue;
            const auto [p0, p1] = border.cell->face->GetBorder(side);
            for (const auto& point : {p0, p1}) {
                if (!point || std::find(moved.begin(), moved.end(), point.get()) != moved.end()) continue;
                moved.push_back(point.get());
                // A positive offset pulls the edge into the slot: an offset of 0.1 on the right
                // moves it left by a tenth of the pitch.
                if (side == Side::Right) point->position.x -= offsetRight * pitch;
                if (side == Side::Left) point->position.x += offsetLeft * pitch;
                if (side == Side::Top) point->position.y -= offsetTop * pitch;
                if (side == Side::Bottom) point->position.y += offsetBottom * pitch;
            }
        }
    }

    std::vector<FaceRef> faces;
    for (const auto& cell : cells) faces.push_back(cell->face);
    // Must come before the quads are made: at this stage the list holds slot corners only, and the
    // quads' points set their own atlas coordinates.
    for (auto& point : points) point->uv2 = {-1, 0};

    for (const Side side : Sides::slanted) {
        // A corner quad joins two strips, so it is left out when either of them has no size.
        if (BorderSize(Sides::Horizontal(side)) == 0 || BorderSize(Sides::Vertical(side)) == 0) continue;
        const float w = (Sides::X(side) > 0 ? sizeRight : sizeLeft) * pitch;
        const float h = (Sides::Y(side) > 0 ? sizeTop : sizeBottom) * pitch;
        for (const auto& border : borders) {
            if (border.side != side) continue;
            const PointRef point = border.cell->face->GetPoint(side);
            if (!point) continue;
            // Half the size along the slanted direction puts the quad outside, with one corner on
            // the slot's corner. For the top right, the quad's bottom left corner lands there.
            const Engine::Vector2 centre{point->position.x + w / 2 * static_cast<float>(Sides::X(side)),
                                         point->position.y + h / 2 * static_cast<float>(Sides::Y(side))};
            faces.push_back(Quad(border.cell->sortID, centre, {w / 2, h / 2},
                                 border.outer ? OuterCornerRect(side) : InnerCornerRect(side), points));
        }
    }

    for (const Side side : Sides::straight) {
        const float size = BorderSize(side);
        if (size == 0) continue;
        const float width = size * pitch;
        // Strips on the top and bottom run along X, so their length is measured on X and their
        // width on Y; the other two are the reverse.
        const bool horizontal = Sides::IsVertical(side);
        for (const auto& border : borders) {
            if (border.side != side) continue;
            const auto [p0, p1] = border.cell->face->GetBorder(side);
            const float length =
                horizontal ? std::abs(p0->position.x - p1->position.x) : std::abs(p0->position.y - p1->position.y);
            const Engine::Vector2 middle{(p0->position.x + p1->position.x) / 2, (p0->position.y + p1->position.y) / 2};
            // The strip lies wholly outside the slot, with its inner edge on the inset slot edge.
            const Engine::Vector2 centre = middle + Sides::ToVector2(side) * (width / 2);
            const Engine::Vector2 half =
                horizontal ? Engine::Vector2{length / 2, width / 2} : Engine::Vector2{width / 2, length / 2};
            const FaceRef quad = Quad(border.cell->sortID, centre, half, BorderRect(Sides::Mirror(side)), points);
            // Where the outline turns inwards the neighbour's strip already covers the end.
            for (const int turn : {-1, 1}) {
                // Take an open top with a slot at the top right: the strip's right end moves left
                // by sizeLeft, the width of that slot's own left strip. These points belong to
                // this quad alone, so the slot faces don't move.
                if (!border.cell->Has(Sides::Rotate(side, turn))) continue;
                const Side end = Sides::Rotate(side, 2 * turn);
                const auto [e0, e1] = quad->GetBorder(end);
                for (const auto& point : {e0, e1}) {
                    if (end == Side::Right) point->position.x -= sizeLeft * pitch;
                    if (end == Side::Left) point->position.x += sizeRight * pitch;
                    if (end == Side::Top) point->position.y -= sizeBottom * pitch;
                    if (end == Side::Bottom) point->position.y += sizeTop * pitch;
                }
            }
            faces.push_back(quad);
        }
    }

    std::vector<Engine::Vector3> positions;
    std::vector<Engine::Vector2> uv0, uv1;
    positions.reserve(points.size());
    // Numbering waits until here because the quads keep adding points. The IDs must be set before
    // the triangles below are written.
    for (std::size_t i = 0; i < points.size(); ++i) {
        Point& point = *points[i];
        // One unit per slot: without insets, slot (2, 1) covers 2 to 3 across and 1 to 2 up.
        point.uv1 = Engine::Vector2{point.position.x, point.position.y} / pitch;
        point.ID = static_cast<int>(i);
        positions.push_back(point.position);
        uv0.push_back(point.uv1);
        uv1.push_back(point.uv2);
    }
    // A slot quad and its border and corner quads share a key; a stable order draws them the same
    // way on every run.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const FaceRef& a, const FaceRef& b) { return a->sortID < b->sortID; });
    std::vector<int> triangles;
    for (const auto& face : faces) {
        if (!face->visible) continue;
        // Two triangles with the same winding, which meet along the diagonal from bottom right to
        // top left.
        for (const auto& point : {face->br, face->bl, face->tl, face->tl, face->tr, face->br})
            triangles.push_back(point->ID);
    }
    shape->SetVertices(std::move(positions));
    // The count comes from the points, because the positions have just been moved away.
    shape->SetColors(std::vector<Engine::Color32>(points.size(), Engine::Color32::From(color)));
    shape->SetTriangles(std::move(triangles));
    shape->SetUV(std::move(uv0));
    shape->SetUV2(std::move(uv1));

    // Without a game object the mesh is still built, but nothing shows it. A missing renderer is
    // added.
    if (const auto object = gameObject()) {
        auto renderer = object->GetComponent<Engine::MeshRenderer>();
        if (!renderer) renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetMesh(shape);
        if (rewriteMaterial && material) {
            renderer->SetTexture(material->mainTexture());
            renderer->SetColor(material->color());
        }
        renderer->SetSortingLayerID(sorting.layerID);
        renderer->SetSortingOrder(sorting.order);
    }
    dirty = false;
}

// Each field that isn't given keeps its present value, so a partial set of fields changes just
// what it names.
void SlotRendererLegacy::SetFields(const Engine::FieldValues& fields) {
    SpaceObject::SetFields(fields);
    offsetLeft = fields.Float("offsetLeft", offsetLeft);
    offsetRight = fields.Float("offsetRight", offsetRight);
    offsetTop = fields.Float("offsetTop", offsetTop);
    offsetBottom = fields.Float("offsetBottom", offsetBottom);
    sizeLeft = fields.Float("sizeLeft", sizeLeft);
    sizeRight = fields.Float("sizeRight", sizeRight);
    sizeTop = fields.Float("sizeTop", sizeTop);
    sizeBottom = fields.Float("sizeBottom", sizeBottom);
    innerMesh = fields.Bool("innerMesh", innerMesh);
    color = fields.ColorValue("color", color);
    sorting.order = fields.Int("sortingOrder", sorting.order);
    if (const std::string* layer = fields.Find("sortingLayer"))
        sorting.layerID = Engine::SortingLayer::NameToID(*layer);
    if (const std::string* name = fields.Find("texture")) {
        // Naming a texture replaces the material with a new one and sets the flag that makes a
        // rebuild copy its texture and colour to the renderer.
        material = std::make_shared<Engine::Material>();
        material->SetMainTexture(Engine::Texture::Find(*name));
        rewriteMaterial = true;
    }
    for (auto [key, rect] : std::initializer_list<std::pair<const char*, Engine::Rect*>>{{"oTL", &oTL},
                                                                                         {"oTR", &oTR},
                                                                                         {"oBL", &oBL},
                                                                                         {"oBR", &oBR},
                                                                                         {"iTL", &iTL},
                                                                                         {"iTR", &iTR},
                                                                                         {"iBL", &iBL},
                                                                                         {"iBR", &iBR},
                                                                                         {"BL", &BL},
                                                                                         {"BR", &BR},
                                                                                         {"BB", &BB},
                                                                                         {"BT", &BT}})
        if (const std::string* text = fields.Find(key)) *rect = ParseRect(*text, *rect);
    // Sizes, offsets and atlas rectangles are built into the mesh, so it has to be made again.
    dirty = true;
}

} // namespace KMatchThree::Core
