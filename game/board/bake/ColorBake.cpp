#include "game/board/bake/ColorBake.h"

#include "framework/core/types/KindCast.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/levels/Level.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/board/slots/Slots.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace KMatchThree::Core {
namespace {

using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

// The first record of each coordinate, as its place in the design's order. Every level start bakes its board and
// asks each cell's neighbours several times, so the places of the board's cells lie on a grid over its area; a
// record some design put elsewhere, or a board too large for a grid, is kept in a tree.
class Cells {
public:
    static constexpr std::int64_t gridLimit = std::int64_t{1} << 16;

    explicit Cells(const Korvane::Utilities::area& board) : board(board) {
        if (board.IsNull() || board.width() <= 0 || board.height() <= 0) return;
        const std::int64_t size = std::int64_t{board.width()} * std::int64_t{board.height()};
        if (size <= gridLimit) grid.assign(static_cast<std::size_t>(size), none);
    }

    // Takes the coordinate for that place; false when it has one already.
    bool Emplace(int2 coordinate, std::size_t place) {
        if (const auto cell = GridCell(coordinate)) {
            if (grid[*cell] != none) return false;
            grid[*cell] = static_cast<std::int32_t>(place);
            return true;
        }
        return elsewhere.emplace(coordinate, place).second;
    }

    // The coordinate's place, or none.
    std::int32_t Find(int2 coordinate) const {
        if (const auto cell = GridCell(coordinate)) return grid[*cell];
        const auto found = elsewhere.find(coordinate);
        return found == elsewhere.end() ? none : static_cast<std::int32_t>(found->second);
    }

    static constexpr std::int32_t none = -1;

private:
    std::optional<std::size_t> GridCell(int2 coordinate) const {
        if (grid.empty() || !board.Contains(coordinate)) return std::nullopt;
        const std::int64_t column = std::int64_t{coordinate.X()} - board.left();
        const std::int64_t row = std::int64_t{coordinate.Y()} - board.down();
        return static_cast<std::size_t>(row * board.width() + column);
    }

    Korvane::Utilities::area board;
    std::vector<std::int32_t> grid;
    std::map<int2, std::size_t, CoordinateOrder> elsewhere;
};

// The colour variable a cell's colour is read from and written to: that of its current record when the record's
// prototype is coloured, none otherwise. The current record stays the same through the bake, which only changes
// colours, so each cell finds it once instead of walking its record's kinds at every read and write.
ColoredVariable* CurrentColorOf(const SlotInfo& cell) {
    const auto current = cell.GetCurrentContent();
    if (!current || !Korvane::IsKind<IColored>(current->Reference.get())) return nullptr;
    return current->GetVariable<ColoredVariable>().get();
}

ItemColorInfo ColorOf(const ColoredVariable* colored) { return colored ? colored->info : ItemColorInfo::None; }

bool IsOdd(int2 coordinate) { return ((coordinate.X() + coordinate.Y()) & 1) != 0; }

// The cells next to each cell of the walk, by side, as places in the walk; -1 where there is none. Found once: the
// three passes ask for the same neighbours again and again.
using Around = std::array<std::int32_t, Sides::all.size()>;

std::vector<Around> AroundOf(const Cells& cells, const std::vector<std::shared_ptr<SlotInfo>>& ordered) {
    std::vector<Around> around(ordered.size());
    for (std::size_t index = 0; index < ordered.size(); ++index)
        for (std::size_t side = 0; side < Sides::all.size(); ++side)
            around[index][side] = cells.Find(ordered[index]->coordinate + Sides::ToInt2(Sides::all[side]));
    return around;
}

// The matchable colours next to a cell, from the current colours of the walk's cells.
ColorBake::Neighbours NeighboursOf(const Around& around, const std::vector<ItemColorInfo>& colors) {
    ColorBake::Neighbours neighbours;
    for (std::size_t side = 0; side < Sides::all.size(); ++side) {
        if (around[side] < 0) continue;
        const ItemColorInfo& color = colors[static_cast<std::size_t>(around[side])];
        if (color.IsMatchableColor()) neighbours.Set(Sides::all[side], color);
    }
    return neighbours;
}

bool Matches(const ColorBake::Neighbours& neighbours, Side side, std::int32_t color) {
    const ItemColorInfo* found = neighbours.Find(side);
    return found && found->IsMatchWith(color);
}

// Whether the colour at the cell would make a line of three with the cells along one straight
// side: the cell in the middle, or at an end.
bool ClosesLine(const Cells& cells, const std::vector<ItemColorInfo>& colors, int2 coordinate, std::int32_t color) {
    const auto matches = [&](int2 at) {
        const std::int32_t found = cells.Find(at);
        return found != Cells::none && colors[static_cast<std::size_t>(found)].IsMatchWith(color);
    };
    for (const Side side : Sides::straight) {
        const int2 step = Sides::ToInt2(side);
        if (!matches(coordinate + step)) continue;
        if (matches(coordinate + step + step) || matches(coordinate - step)) return true;
    }
    return false;
}

} // namespace

std::optional<std::size_t> ColorBake::Neighbours::Place(Side side) {
    const auto flags = static_cast<std::uint32_t>(side);
    // A bit test rather than a population count, which the target's plain instruction set makes a call.
    if (flags == 0 || (flags & (flags - 1)) != 0) return std::nullopt;
    const auto place = static_cast<std::size_t>(std::countr_zero(flags));
    return place < std::tuple_size_v<decltype(bySide)> ? std::optional<std::size_t>(place) : std::nullopt;
}

void ColorBake::Neighbours::Set(Side side, const ItemColorInfo& color) {
    if (const auto place = Place(side)) bySide[*place] = color;
}

const ItemColorInfo* ColorBake::Neighbours::Find(Side side) const {
    const auto place = Place(side);
    return place && bySide[*place] ? &*bySide[*place] : nullptr;
}

ColorBake::Colors ColorBake::FallbackColors(const Colors& possible, const std::function<bool(std::int32_t)>&) {
    return possible;
}

ColorBake::Colors MatchThreeColorBake::FallbackColors(const Colors& possible,
                                                      const std::function<bool(std::int32_t)>& closesLine) {
    Colors open;
    for (const std::int32_t color : possible)
        if (!closesLine(color)) open.push_back(color);
    return open.empty() ? possible : open;
}

std::int32_t ColorBake::Draw(const Colors& colors) {
    if (colors.empty()) return 0;
    return colors[static_cast<std::size_t>(random->Range(0, static_cast<std::int32_t>(colors.size()) - 1))];
}

ColorBake::Colors ColorBake::Unmatched(const Colors& candidates, const Neighbours& neighbours) {
    Colors kept;
    kept.reserve(candidates.size());
    for (const std::int32_t color : candidates)
        if (std::none_of(Sides::straight.begin(), Sides::straight.end(),
                         [&](Side side) { return Matches(neighbours, side, color); }))
            kept.push_back(color);
    return kept;
}

void ColorBake::Bake(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    if (!context) return;
    const auto design = context->GetArgument<Level>();
    const auto settings = context->GetArgument<LevelColorSettings>();
    if (!design || !settings) return;
    random = std::make_shared<Korvane::Utilities::KRandom>(design->randomSeed);
    Colors possible;
    for (const auto& [levelColor, paletteColor] : settings->dictionary) possible.push_back(levelColor);

    // The first record of a coordinate is its cell; the design's order is the order of every walk.
    Cells cells(design->Area());
    std::vector<std::shared_ptr<SlotInfo>> ordered;
    ordered.reserve(design->slots.size());
    for (const auto& record : design->slots)
        if (record && !record->coordinate.IsNull() && cells.Emplace(record->coordinate, ordered.size()))
            ordered.push_back(record);

    // The walk's current colours, read once and again only where the bake sets one.
    std::vector<ColoredVariable*> colored;
    colored.reserve(ordered.size());
    std::vector<ItemColorInfo> colors;
    colors.reserve(ordered.size());
    for (const auto& cell : ordered) {
        colored.push_back(CurrentColorOf(*cell));
        colors.push_back(ColorOf(colored.back()));
    }
    const std::vector<Around> around = AroundOf(cells, ordered);

    std::vector<std::pair<std::size_t, Colors>> open;
    open.reserve(ordered.size());
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        if (colors[index].type != ItemColor::KnownRandom) continue;
        auto candidates = ColorGeneration(possible, NeighboursOf(around[index], colors), GenerationType::AllUnkonwn);
        open.emplace_back(index, std::move(candidates).value_or(Colors{}));
    }

    // Odd cells, even cells, odd cells again; the last pass looks at the final neighbours.
    for (int pass = 0; pass < 3; ++pass) {
        const bool odd = pass != 1;
        for (const auto& [index, candidates] : open) {
            const auto& cell = ordered[index];
            if (IsOdd(cell->coordinate) != odd) continue;
            const Neighbours neighbours = NeighboursOf(around[index], colors);
            // The last pass asks for a new list; the others pick from the cell's first candidates as they are.
            std::optional<Colors> final;
            if (pass == 2) final = ColorGeneration(possible, neighbours, GenerationType::EvenFinal);
            const Colors* list = pass == 2 ? (final ? &*final : nullptr) : &candidates;
            std::optional<std::int32_t> chosen;
            if (list && !list->empty()) {
                const auto picked =
                    ColorGeneration(*list, neighbours, odd ? GenerationType::OddSlots : GenerationType::EvenSlots);
                if (picked && !picked->empty()) chosen = picked->front();
            }
            if (!chosen) {
                // Every colour meets a straight neighbour here; the swap bake still keeps lines of
                // three off the board, with the same single draw.
                const int2 at = cell->coordinate;
                chosen = Draw(
                    FallbackColors(possible, [&](std::int32_t color) { return ClosesLine(cells, colors, at, color); }));
            }
            // An open cell's colour was read from its variable, so it has one.
            colored[index]->info = ItemColorInfo::ByID(*chosen);
            colors[index] = colored[index]->info;
        }
    }

    // A record's open colour is drawn, then every known colour, drawn or given, goes over to the palette; the
    // conversion draws nothing, so one walk keeps the order of the draws.
    for (const auto& cell : ordered)
        cell->VisitContent([&](const std::shared_ptr<ContentInfo>& record) {
            const auto colored = record->GetVariable<ColoredVariable>();
            if (!colored) return;
            if (colored->info.type == ItemColor::KnownRandom) colored->info = ItemColorInfo::ByID(Draw(possible));
            if (colored->info.type == ItemColor::Known)
                colored->info = ItemColorInfo::ByID(settings->Convert(colored->info.ID));
        });
}

std::optional<ColorBake::Colors>
MatchThreeColorBake::ColorGeneration(const Colors& candidates, const Neighbours& neighbours, GenerationType kind) {
    switch (kind) {
    case GenerationType::AllUnkonwn:
    case GenerationType::EvenFinal:
        return Unmatched(candidates, neighbours);
    case GenerationType::EvenSlots:
    case GenerationType::OddSlots: {
        // A colour that both neighbours of a line through the cell match would close a line of three.
        // Every cell of every level start picks once or twice: the colours left are kept in a list
        // that lives beside the bake, not made anew for each pick.
        remaining.clear();
        for (const std::int32_t color : candidates) {
            const bool closesLine = std::any_of(Sides::straight.begin(), Sides::straight.end(), [&](Side side) {
                return Matches(neighbours, side, color) && Matches(neighbours, Sides::Mirror(side), color);
            });
            if (!closesLine) remaining.push_back(color);
        }
        return Colors{Draw(remaining.empty() ? candidates : remaining)};
    }
    }
    return std::nullopt;
}

std::optional<ColorBake::Colors> LazyColorBake::ColorGeneration(const Colors& candidates, const Neighbours& neighbours,
                                                                GenerationType kind) {
    switch (kind) {
    case GenerationType::AllUnkonwn:
        return Unmatched(candidates, neighbours);
    case GenerationType::EvenSlots:
    case GenerationType::OddSlots:
        return Colors{Draw(candidates)};
    case GenerationType::EvenFinal:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace KMatchThree::Core
