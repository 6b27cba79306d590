#include "game/gameplay/analysis/MatchAnalysis.h"

#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/Side.h"
#include "game/board/content/LevelContent.h"
#include "game/board/kinds/RanbomChip.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Block.h"
#include "game/board/pieces/Chip.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/analysis/OverlapMask.h"

#include <algorithm>
#include <array>
#include <limits>
#include <typeinfo>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

bool IsAlive(const std::shared_ptr<SlotContent>& content) { return content && content->IsAlive(); }

bool IsColoured(const std::shared_ptr<SlotContent>& content) {
    return Korvane::KindCast<const IColored>(content.get()) != nullptr;
}

bool IsBlock(const std::shared_ptr<SlotContent>& content) {
    return Korvane::KindCast<const Block>(content.get()) != nullptr;
}

/// Puts a tried colour back even when the analysis throws.
class ColourRestore {
public:
    explicit ColourRestore(std::shared_ptr<SlotContent> content) : content(std::move(content)) {}
    ColourRestore(const ColourRestore&) = delete;
    ColourRestore& operator=(const ColourRestore&) = delete;
    ~ColourRestore() { content->SetColorInfo(ItemColorInfo::Universal); }

private:
    std::shared_ptr<SlotContent> content;
};

// Gives the slot's universal chip the known colour of each straight neighbour in turn, calling try_
// with that colour, and puts the universal colour back after the last, even when a trial throws.
template <class Try> void WithNeighbourColours(Slot& slot, Try&& try_) {
    ColourRestore restore(slot.currentContent);
    for (Side side : Sides::straight) {
        const auto& near = slot[side];
        if (!near) continue;
        const auto& nearContent = near->currentContent;
        if (!IsColoured(nearContent) || !nearContent->colorInfo().IsKnown()) continue;
        slot.currentContent->SetColorInfo(nearContent->colorInfo());
        try_(nearContent->colorInfo());
    }
}

// The piece at a column and row that matches the colour, as the analysis counts it; none otherwise.
// The colour is compared before the kind casts: on a settled board most cells a walk reaches have
// another colour, and the comparison is a few loads where a cast is a search.
const std::shared_ptr<SlotContent>* MatchingPiece(const Slots& registry, std::int32_t x, std::int32_t y,
                                                  const ItemColorInfo& color) {
    const auto& slot = registry.all.Find(x, y);
    if (!slot || slot->HasThroughableTopLayer()) return nullptr;
    const auto& content = slot->currentContent;
    if (!content || !content->colorInfo().IsMatchWith(color) || !content->IsAlive()) return nullptr;
    if (IsBlock(content) || !IsColoured(content)) return nullptr;
    return &content;
}

// A straight walk from a cell in plain numbers: the walks look at many cells, and a coordinate
// value built and read back for each of them costs more than the look itself.
struct Walk {
    std::int32_t x;
    std::int32_t y;
    std::int32_t dx;
    std::int32_t dy;

    Walk(int2 origin, int2 step) : x(origin.X()), y(origin.Y()), dx(step.X()), dy(step.Y()) {}

    // The cell that many steps away, in wrapping arithmetic.
    std::int32_t X(std::int32_t distance) const { return Wrapped(x, dx, distance); }
    std::int32_t Y(std::int32_t distance) const { return Wrapped(y, dy, distance); }

    static std::int32_t Wrapped(std::int32_t from, std::int32_t step, std::int32_t distance) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(from) +
                                         static_cast<std::uint32_t>(step) * static_cast<std::uint32_t>(distance));
    }
};

// The pieces around a slot that match a colour, looked up by coordinate from the slot's own one.
class CoordinateProbe {
public:
    CoordinateProbe(const Slots& registry, int2 origin, const ItemColorInfo& color)
        : registry(registry), color(color), walks{Walk(origin, Sides::ToInt2(Sides::straight[0])),
                                                  Walk(origin, Sides::ToInt2(Sides::straight[1])),
                                                  Walk(origin, Sides::ToInt2(Sides::straight[2])),
                                                  Walk(origin, Sides::ToInt2(Sides::straight[3]))} {}

    // Whether the piece that many steps along a straight side matches.
    bool Matches(std::size_t side, std::int32_t distance) const { return Find(side, distance) != nullptr; }
    // Whether the diagonal between a side's neighbour and the next side's matches.
    bool CornerMatches(std::size_t side) const { return FindCorner(side) != nullptr; }
    // The matching piece that many steps along a side; only asked where Matches holds.
    const std::shared_ptr<SlotContent>& Piece(std::size_t side, std::int32_t distance) const {
        return *Find(side, distance);
    }
    // The matching piece on the diagonal after a side; only asked where CornerMatches holds.
    const std::shared_ptr<SlotContent>& CornerPiece(std::size_t side) const { return *FindCorner(side); }

private:
    const std::shared_ptr<SlotContent>* Find(std::size_t side, std::int32_t distance) const {
        return MatchingPiece(registry, walks[side].X(distance), walks[side].Y(distance), color);
    }
    const std::shared_ptr<SlotContent>* FindCorner(std::size_t side) const {
        // The diagonal between two straight sides is the sum of their steps.
        const Walk& next = walks[(side + 1) % 4];
        return MatchingPiece(registry, Walk::Wrapped(walks[side].X(1), next.dx, 1),
                             Walk::Wrapped(walks[side].Y(1), next.dy, 1), color);
    }

    const Slots& registry;
    const ItemColorInfo& color;
    Walk walks[4];
};

// The colours of the pieces a match may take in, as MatchingPiece judges them, one cell per
// coordinate over the slots' bounds and a frame of empty cells around them. A search of the whole
// board looks at every cell from each of its neighbours: a look is one load and a comparison, and a
// walk along a line stops at the frame without a bounds test.
class MatchableCells {
public:
    // A cell that no match takes in: no piece, or a piece of no matchable colour.
    static constexpr std::int64_t none = std::numeric_limits<std::int64_t>::min();
    // A cell of a universal piece, which matches every known colour.
    static constexpr std::int64_t universal = std::numeric_limits<std::int64_t>::max();

    /// A slot of the board and its cell.
    struct Entry {
        const SlotMap::value_type* slot;
        std::size_t index;
    };

    explicit MatchableCells(const Slots& registry) : layout(LayoutOf(registry.all)), steps(layout->steps) {
        // A board is searched after every step of a cascade: the codes take the storage the last search
        // of the thread left, and when that search had the same layout its frame and holes still read
        // none, as every slot's cell is written below.
        Spare& spare = Kept();
        codes = std::move(spare.codes);
        if (spare.generation != layout->generation || codes.size() != layout->cells) codes.assign(layout->cells, none);
        spare.generation = 0;
        // The kinds a piece is follow from its class alone, and a board holds few classes: the
        // casts are made again only when the class differs from the last piece's.
        const std::type_info* lastClass = nullptr;
        bool lastMatchable = false;
        for (const auto& [entry, index] : layout->entries)
            codes[index] = CodeOf(entry->second, lastClass, lastMatchable);
    }
    MatchableCells(const MatchableCells&) = delete;
    MatchableCells& operator=(const MatchableCells&) = delete;
    ~MatchableCells() {
        Spare& spare = Kept();
        spare.codes = std::move(codes);
        spare.generation = layout->generation;
    }

    /// The board's entries in coordinate order.
    const std::vector<Entry>& Entries() const { return layout->entries; }
    /// The colour code of a cell: none, universal or the ID of a known colour.
    std::int64_t Code(std::size_t index) const { return codes[index]; }
    /// Whether the cell's piece matches the known colour of the ID.
    bool Matches(std::size_t index, std::int64_t id) const {
        const std::int64_t code = codes[index];
        return code == id || code == universal;
    }
    /// The piece of a cell whose code is not none.
    const std::shared_ptr<SlotContent>& PieceAt(std::size_t index) const {
        return layout->byCell[index]->second->currentContent;
    }
    /// The offset of a straight side's neighbour, in the sides' order.
    std::int64_t Step(std::size_t side) const { return steps[side]; }

    /// Whether the analysis finds a line or a square of the known colour of a cell, judged on the codes
    /// alone; the search builds the solution only where it does. A value the search keeps in registers
    /// over its walk: it is asked of every coloured cell of every board searched.
    class ShapeTest {
    public:
        ShapeTest(const MatchableCells& cells, bool squares)
            : codes(cells.codes.data()), stride(cells.steps[1]), squares(squares), anyUniversal(cells.anyUniversal) {}

        bool operator()(std::size_t origin, std::int64_t id) const {
            // Universal chips are rare: without one, a neighbour matches on one comparison.
            const std::int64_t* at = codes + origin;
            return anyUniversal ? At<true>(at, id) : At<false>(at, id);
        }

    private:
        // The sides come in turn, so opposite ones are a row or a column apart and the cells between
        // two neighbours make the four squares; the test is the same whichever way is up.
        template <bool withUniversal> bool At(const std::int64_t* at, std::int64_t id) const {
            const auto matches = [id](std::int64_t code) {
                return code == id || (withUniversal && code == MatchableCells::universal);
            };
            // A line of three needs a piece on both sides, or two on one; nearly every cell of a
            // settled board fails on its four neighbours, so the far cells are read only after a match
            // (which also keeps the reads within the frame).
            const bool right = matches(at[1]);
            const bool left = matches(at[-1]);
            const bool up = matches(at[stride]);
            const bool down = matches(at[-stride]);
            if (right && (left || matches(at[2]))) return true;
            if (left && matches(at[-2])) return true;
            if (up && (down || matches(at[2 * stride]))) return true;
            if (down && matches(at[-2 * stride])) return true;
            if (!squares) return false;
            return (right && up && matches(at[1 + stride])) || (up && left && matches(at[stride - 1])) ||
                   (left && down && matches(at[-1 - stride])) || (down && right && matches(at[1 - stride]));
        }

        const std::int64_t* codes;
        std::int64_t stride;
        bool squares;
        bool anyUniversal;
    };

private:
    // Where each slot's cell lies in the frame: it follows from the coordinates alone, so it is kept
    // while the map's entries stay the same, and a search on a board whose slots did not change
    // walks no tree. A search holds its own reference: a search of another board in between
    // replaces the kept layout, never changes it.
    struct Layout {
        std::uint64_t generation = 0;
        std::vector<Entry> entries;
        // The entry of each cell; none in the frame and in the holes between slots.
        std::vector<const SlotMap::value_type*> byCell;
        std::size_t cells = 0;
        // The offset of each straight side's neighbour, in the sides' order.
        std::array<std::int64_t, 4> steps{};
    };

    static std::shared_ptr<const Layout> LayoutOf(const SlotMap& map) {
        thread_local std::shared_ptr<const Layout> kept;
        // Every map, copy and change has a generation of its own, so an equal one means these
        // entries, still alive.
        if (kept && kept->generation == map.Generation()) return kept;
        auto made = std::make_shared<Layout>();
        Layout& layout = *made;
        if (!map.empty()) {
            // The tree is walked once: its entries are kept in its order for the search's own walk.
            layout.entries.reserve(map.size());
            std::int64_t left = map.begin()->first.X();
            std::int64_t bottom = map.begin()->first.Y();
            std::int64_t right = left;
            std::int64_t top = bottom;
            for (const auto& entry : map) {
                const int2 coordinate = entry.first;
                left = std::min<std::int64_t>(left, coordinate.X());
                right = std::max<std::int64_t>(right, coordinate.X());
                bottom = std::min<std::int64_t>(bottom, coordinate.Y());
                top = std::max<std::int64_t>(top, coordinate.Y());
                layout.entries.push_back({&entry, 0});
            }
            const std::int64_t stride = right - left + 3;
            for (auto& [entry, index] : layout.entries)
                index =
                    static_cast<std::size_t>((entry->first.Y() - bottom + 1) * stride + (entry->first.X() - left + 1));
            layout.cells = static_cast<std::size_t>(stride * (top - bottom + 3));
            layout.byCell.assign(layout.cells, nullptr);
            for (const auto& [entry, index] : layout.entries) layout.byCell[index] = entry;
            for (std::size_t side = 0; side < 4; ++side) {
                const int2 step = Sides::ToInt2(Sides::straight[side]);
                layout.steps[side] = step.X() + step.Y() * stride;
            }
        }
        layout.generation = map.Generation();
        kept = std::move(made);
        return kept;
    }

    std::shared_ptr<const Layout> layout;
    const std::array<std::int64_t, 4>& steps;
    std::vector<std::int64_t> codes;
    bool anyUniversal = false;

    // The code of a slot's cell; the last class asked and its answer carry over to the next cell.
    std::int64_t CodeOf(const std::shared_ptr<Slot>& slot, const std::type_info*& lastClass, bool& lastMatchable) {
        if (!slot || slot->HasThroughableTopLayer()) return none;
        const auto& content = slot->currentContent;
        if (!content || !content->IsAlive()) return none;
        const SlotContent& piece = *content;
        const std::type_info* pieceClass = &typeid(piece);
        if (pieceClass != lastClass) {
            lastClass = pieceClass;
            lastMatchable = !IsBlock(content) && IsColoured(content);
        }
        if (!lastMatchable) return none;
        const ItemColorInfo& color = content->colorInfo();
        if (color.type == ItemColor::Known) return color.ID;
        if (color.type != ItemColor::Universal) return none;
        anyUniversal = true;
        return universal;
    }

    // The codes of the thread's last search, and the generation of the map they were read from; none
    // while a search holds them.
    struct Spare {
        std::vector<std::int64_t> codes;
        std::uint64_t generation = 0;
    };
    static Spare& Kept() {
        thread_local Spare spare;
        return spare;
    }
};

// The pieces around a cell that match the known colour of its code, read from the codes: the same
// pieces CoordinateProbe finds from a slot that lies at its own entry's coordinate.
class CellProbe {
public:
    CellProbe(const MatchableCells& cells, std::size_t origin, std::int64_t id)
        : cells(cells), origin(static_cast<std::int64_t>(origin)), id(id) {}

    bool Matches(std::size_t side, std::int32_t distance) const { return cells.Matches(At(side, distance), id); }
    bool CornerMatches(std::size_t side) const { return cells.Matches(Corner(side), id); }
    const std::shared_ptr<SlotContent>& Piece(std::size_t side, std::int32_t distance) const {
        return cells.PieceAt(At(side, distance));
    }
    const std::shared_ptr<SlotContent>& CornerPiece(std::size_t side) const { return cells.PieceAt(Corner(side)); }

private:
    std::size_t At(std::size_t side, std::int32_t distance) const {
        return static_cast<std::size_t>(origin + cells.Step(side) * distance);
    }
    std::size_t Corner(std::size_t side) const {
        return static_cast<std::size_t>(origin + cells.Step(side) + cells.Step((side + 1) % 4));
    }

    const MatchableCells& cells;
    std::int64_t origin;
    std::int64_t id;
};

/// The mask's area: the board's design area, else the smallest area from (0, 0) over the slots.
Korvane::Utilities::area MaskArea(const Slots& registry) {
    if (!registry.fieldArea.IsNull()) return registry.fieldArea;
    std::int32_t width = 0, height = 0;
    for (const auto& [coordinate, slot] : registry.all) {
        width = std::max(width, coordinate.X() + 1);
        height = std::max(height, coordinate.Y() + 1);
    }
    return Korvane::Utilities::area(int2(0, 0), int2(width, height));
}

// The choice of solutions that share no piece: a piece is free while its cell held a coloured piece
// when the choice began and no chosen solution took it. Few cells are ever asked, so each is judged
// when asked rather than the whole board up front; nothing changes the board while the choice runs.
class PieceChoice {
public:
    explicit PieceChoice(const Slots& registry) : registry(registry), taken(MaskArea(registry)) {}

    // Takes the pieces when every one is free; the solution is chosen then.
    template <class Pieces> bool Take(const Pieces& pieces) {
        // The flags are found while judging and set once all are free.
        places.clear();
        for (const auto& content : pieces) {
            if (!content->slotModule) return false;
            const int2 centre = content->slotModule->Center();
            const std::int64_t place = taken.IndexOf(centre);
            if (place < 0 || taken.GetAt(place)) return false;
            const auto& slot = registry.all.Find(centre);
            if (!slot || !IsColoured(slot->currentContent)) return false;
            places.push_back(place);
        }
        for (const std::int64_t place : places) taken.SetAt(place);
        return true;
    }

private:
    const Slots& registry;
    OverlapMask taken;
    std::vector<std::int64_t> places;
};

} // namespace

MatchAnalysis::MatchAnalysis(std::shared_ptr<Slots> slots,
                             std::shared_ptr<Korvane::ContentManager::LiveContext> context, bool squaresMatch)
    : registry(std::move(slots)), liveContext(std::move(context)), squares(squaresMatch) {}

std::shared_ptr<MatchThreeSolution> MatchAnalysis::MatchAnaliz(const std::shared_ptr<Slot>& slot) const {
    return Analyse(slot, true);
}

std::shared_ptr<SlotContent> MatchAnalysis::MatchingAt(int2 coordinate, const ItemColorInfo& color) const {
    const auto* piece = MatchingPiece(*registry, coordinate.X(), coordinate.Y(), color);
    return piece ? *piece : nullptr;
}

bool MatchAnalysis::MatchesAt(int2 coordinate, const ItemColorInfo& color) const {
    return MatchingPiece(*registry, coordinate.X(), coordinate.Y(), color) != nullptr;
}

std::shared_ptr<MatchThreeSolution> MatchAnalysis::Analyse(const std::shared_ptr<Slot>& slot, bool tryUniversal) const {
    const SlotContent* content = MatchableAt(slot.get());
    if (!content) return nullptr;
    const ItemColorInfo color = content->colorInfo();

    if (color.type == ItemColor::Universal) {
        if (!tryUniversal) return nullptr;
        std::shared_ptr<MatchThreeSolution> best;
        WithNeighbourColours(*slot, [&](const ItemColorInfo&) {
            auto found = Analyse(slot, false);
            if (found && (!best || found->potential > best->potential)) best = std::move(found);
        });
        return best;
    }

    return SolutionOf(*slot, color, CoordinateProbe(*registry, slot->coordinate, color));
}

template <class Probe>
std::shared_ptr<MatchThreeSolution> MatchAnalysis::SolutionOf(const Slot& slot, const ItemColorInfo& color,
                                                              const Probe& probe) const {
    const Shape shape = ShapeOf(probe);
    if (shape.type == SolutionType::None) return nullptr;
    std::vector<std::shared_ptr<SlotContent>> contents;
    contents.reserve(shape.Cells());
    contents.push_back(slot.currentContent);
    shape.ForEachCell(probe, [&contents](const std::shared_ptr<SlotContent>& cell) { contents.push_back(cell); });
    // Solutions are found and dropped by the dozen per turn: their blocks come from the routine memory.
    auto solution = std::allocate_shared<MatchThreeSolution>(
        Korvane::Coroutines::RoutineAllocator<MatchThreeSolution>{}, std::move(contents), liveContext);
    solution->type = shape.type;
    solution->center = slot.coordinate;
    solution->colorInfo = color;
    return solution;
}

std::int32_t MatchAnalysis::PotentialAt(Slot& slot) const {
    const SlotContent* content = MatchableAt(&slot);
    if (!content) return 0;
    const ItemColorInfo color = content->colorInfo();
    if (color.type != ItemColor::Universal) return Distinct(slot, color);

    // As the solution of the best colour: a later side wins only with a greater potential.
    std::int32_t best = 0;
    WithNeighbourColours(slot, [&](const ItemColorInfo& tried) { best = std::max(best, Distinct(slot, tried)); });
    return best;
}

const SlotContent* MatchAnalysis::MatchableAt(const Slot* slot) {
    if (!slot || !slot->IsAlive() || slot->HasThroughableTopLayer()) return nullptr;
    const auto& content = slot->currentContent;
    if (!IsAlive(content) || !IsColoured(content) || IsBlock(content)) return nullptr;
    return content.get();
}

std::int32_t MatchAnalysis::Distinct(const Slot& slot, const ItemColorInfo& color) const {
    const CoordinateProbe probe(*registry, slot.coordinate, color);
    const Shape shape = ShapeOf(probe);
    if (shape.type == SolutionType::None) return 0;
    // The solution's potential counts each content once, as its constructor keeps them; the cells
    // are few, so a list on the stack holds them on every board but a huge one.
    std::array<const SlotContent*, 64> onStack{};
    std::vector<const SlotContent*> onHeap;
    const SlotContent** seen = onStack.data();
    if (shape.Cells() > onStack.size()) {
        onHeap.resize(shape.Cells());
        seen = onHeap.data();
    }
    std::size_t count = 0;
    const auto note = [seen, &count](const SlotContent* cell) {
        if (std::find(seen, seen + count, cell) == seen + count) seen[count++] = cell;
    };
    note(slot.currentContent.get());
    shape.ForEachCell(probe, [&note](const std::shared_ptr<SlotContent>& cell) { note(cell.get()); });
    return static_cast<std::int32_t>(count);
}

template <class Probe> MatchAnalysis::Shape MatchAnalysis::ShapeOf(const Probe& probe) const {
    // The line lengths come first and the pieces only for a match, so a cell that matches nothing
    // (most of a settled board) costs a few lookups and allocates nothing.
    Shape shape;
    bool anyNear = false;
    for (std::size_t index = 0; index < 4; ++index) {
        std::int32_t length = 0;
        while (probe.Matches(index, length + 1)) ++length;
        shape.lengths[index] = static_cast<std::size_t>(length);
        anyNear = anyNear || length > 0;
    }
    if (!anyNear) return shape;

    // A square at a side is the side's neighbour, the diagonal after it and the next side's
    // neighbour, counter-clockwise; its cells come in that order.
    bool anySquare = false;
    if (squares)
        for (std::size_t index = 0; index < 4; ++index) {
            const std::size_t next = (index + 1) % 4;
            if (shape.lengths[index] == 0 || shape.lengths[next] == 0) continue;
            if (!probe.CornerMatches(index)) continue;
            shape.squareAt[index] = true;
            anySquare = true;
        }

    const std::size_t right = shape.lengths[0];
    const std::size_t top = shape.lengths[1];
    const std::size_t left = shape.lengths[2];
    const std::size_t bottom = shape.lengths[3];
    SolutionType type = SolutionType::None;
    const std::size_t horizontal = right + left;
    const std::size_t vertical = top + bottom;
    if (horizontal >= 2) type |= SolutionType::Horizontal;
    if (vertical >= 2) type |= SolutionType::Vertical;
    if (horizontal >= 4 || vertical >= 4) type |= SolutionType::Lined_5;
    if (anySquare) type |= SolutionType::Square;
    if (HasFlags(type, SolutionType::Cross)) {
        const bool endOfHorizontal = right == 0 || left == 0;
        const bool endOfVertical = top == 0 || bottom == 0;
        type |= endOfHorizontal && endOfVertical ? SolutionType::Cross_L : SolutionType::Cross_T;
    }
    shape.type = type;
    return shape;
}

template <class Probe, class Visit> void MatchAnalysis::Shape::ForEachCell(const Probe& probe, Visit&& visit) const {
    const auto line = [&](std::size_t index) {
        for (std::int32_t distance = 1; distance <= static_cast<std::int32_t>(lengths[index]); ++distance)
            visit(probe.Piece(index, distance));
    };
    if (HasFlags(type, SolutionType::Horizontal)) {
        line(0);
        line(2);
    }
    if (HasFlags(type, SolutionType::Vertical)) {
        line(1);
        line(3);
    }
    if (HasFlags(type, SolutionType::Square))
        for (std::size_t index = 0; index < 4; ++index) {
            if (!squareAt[index]) continue;
            visit(probe.Piece(index, 1));
            visit(probe.CornerPiece(index));
            visit(probe.Piece((index + 1) % 4, 1));
        }
}

std::size_t MatchAnalysis::Shape::Cells() const { return 1 + lengths[0] + lengths[1] + lengths[2] + lengths[3] + 12; }

std::vector<std::shared_ptr<MatchThreeSolution>> MatchAnalysis::FindSolutions() const {
    std::vector<std::shared_ptr<MatchThreeSolution>> found;
    if (!registry) return found;
    // Most cells of a board match nothing: the cells answer that, and only a cell with a shape (or a
    // universal chip, whose colours are tried) is analysed in full.
    const MatchableCells cells(*registry);
    const MatchableCells::ShapeTest hasShape(cells, squares);
    for (const auto& [entry, index] : cells.Entries()) {
        const std::int64_t code = cells.Code(index);
        if (code == MatchableCells::none) continue;
        const auto& slot = entry->second;
        if (code == MatchableCells::universal) {
            // A universal chip tries its neighbours' colours on the board itself.
            if (auto solution = MatchAnaliz(slot)) found.push_back(std::move(solution));
            continue;
        }
        if (!hasShape(index, code)) continue;
        // The codes give the walk from the cell, which is the walk from the slot's coordinate only
        // while the slot lies at its own entry.
        std::shared_ptr<MatchThreeSolution> solution;
        if (slot->coordinate == entry->first) {
            if (slot->IsAlive())
                solution = SolutionOf(*slot, slot->currentContent->colorInfo(), CellProbe(cells, index, code));
        } else {
            solution = MatchAnaliz(slot);
        }
        if (!solution) continue;
        // A match is found from each of its cells: the list grows once for most turns.
        if (found.empty()) found.reserve(8);
        found.push_back(std::move(solution));
    }
    return found;
}

bool MatchAnalysis::AnySolution() const {
    if (!registry) return false;
    // As FindSolutions finds its first solution, without building it: the codes tell a known colour's
    // shape at a slot that lies at its own entry.
    const MatchableCells cells(*registry);
    const MatchableCells::ShapeTest hasShape(cells, squares);
    for (const auto& [entry, index] : cells.Entries()) {
        const std::int64_t code = cells.Code(index);
        if (code == MatchableCells::none) continue;
        const auto& slot = entry->second;
        if (code != MatchableCells::universal && slot->coordinate == entry->first) {
            if (hasShape(index, code) && slot->IsAlive()) return true;
            continue;
        }
        if (MatchAnaliz(slot)) return true;
    }
    return false;
}

std::vector<std::shared_ptr<MatchThreeSolution>>
MatchAnalysis::SelectFinal(std::vector<std::shared_ptr<MatchThreeSolution>> solutions) const {
    // The solutions of one match mostly come in order already, and a sorted list needs no buffer.
    const auto greater = [](const auto& a, const auto& b) { return a->potential > b->potential; };
    if (!std::is_sorted(solutions.begin(), solutions.end(), greater))
        std::stable_sort(solutions.begin(), solutions.end(), greater);
    PieceChoice choice(*registry);
    std::vector<std::shared_ptr<MatchThreeSolution>> final;
    for (auto& solution : solutions)
        if (choice.Take(solution->contents)) final.push_back(std::move(solution));
    return final;
}

void MatchAnalysis::ChooseBomb(MatchThreeSolution& solution,
                               const std::vector<std::shared_ptr<MatchThreeCombination>>& combinations,
                               const std::vector<std::shared_ptr<Chip>>& lastSwaped) const {
    solution.bomb = nullptr;
    solution.bombSlot = nullptr;
    for (const auto& combination : combinations) {
        if (!combination || !combination->Passes(solution, squares)) continue;
        solution.bomb = LevelContent::GetItem<Chip>(combination->bomb);
        if (solution.bomb) solution.bombSlot = solution.GetCenteredSlot(&MatchAnalysis::CanMakeBomb, lastSwaped);
        return;
    }
}

bool MatchAnalysis::CanMakeBomb(const std::shared_ptr<SlotContent>& content) {
    if (!content) return false;
    const auto slot = content->slotModule ? content->slotModule->Slot() : nullptr;
    if (slot && slot->IsChained()) return false;
    // A power-up in place of a mystery chip would bury the chip or block hidden in it.
    if (const auto mystery = Korvane::KindPointerCast<RanbomChip>(content))
        if (const auto hidden = mystery->nextContent())
            return !Korvane::KindPointerCast<Chip>(hidden) && !Korvane::KindPointerCast<Block>(hidden);
    return true;
}

} // namespace KMatchThree::Core
