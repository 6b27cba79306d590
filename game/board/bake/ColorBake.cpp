#include "game/board/bake/ColorBake.h"

#include "game/board/colors/LevelColorSettings.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/levels/Level.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/Slots.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

using Cells = std::map<int2, std::shared_ptr<SlotInfo>, CoordinateOrder>;

bool IsOdd(int2 coordinate) { return ((coordinate.X() + coordinate.Y()) & 1) != 0; }

ColorBake::Neighbours NeighboursOf(const Cells& cells, int2 coordinate) {
    ColorBake::Neighbours neighbours;
    for (const Side side : Sides::all) {
        const auto found = cells.find(coordinate + Sides::ToInt2(side));
        if (found == cells.end()) continue;
        const ItemColorInfo color = found->second->GetCurrentColor();
        if (color.IsMatchableColor()) neighbours.emplace(side, color);
    }
    return neighbours;
}

bool Matches(const ColorBake::Neighbours& neighbours, Side side, std::int32_t color) {
    const auto found = neighbours.find(side);
    return found != neighbours.end() && found->second.IsMatchWith(color);
}

} // namespace

std::int32_t ColorBake::Draw(const Colors& colors) {
    if (colors.empty()) return 0;
    return colors[static_cast<std::size_t>(random->Range(0, static_cast<std::int32_t>(colors.size()) - 1))];
}

ColorBake::Colors ColorBake::Unmatched(const Colors& candidates, const Neighbours& neighbours) {
    Colors kept;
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
    Cells cells;
    std::vector<std::shared_ptr<SlotInfo>> ordered;
    for (const auto& record : design->slots)
        if (record && !record->coordinate.IsNull() && cells.emplace(record->coordinate, record).second)
            ordered.push_back(record);

    std::vector<std::pair<std::shared_ptr<SlotInfo>, Colors>> open;
    for (const auto& cell : ordered) {
        if (cell->GetCurrentColor().type != ItemColor::KnownRandom) continue;
        auto candidates = ColorGeneration(possible, NeighboursOf(cells, cell->coordinate), GenerationType::AllUnkonwn);
        open.emplace_back(cell, candidates.value_or(Colors{}));
    }

    // Odd cells, even cells, odd cells again; the last pass looks at the final neighbours.
    for (int pass = 0; pass < 3; ++pass) {
        const bool odd = pass != 1;
        for (const auto& [cell, candidates] : open) {
            if (IsOdd(cell->coordinate) != odd) continue;
            const Neighbours neighbours = NeighboursOf(cells, cell->coordinate);
            std::optional<Colors> list = candidates;
            if (pass == 2) list = ColorGeneration(possible, neighbours, GenerationType::EvenFinal);
            std::optional<std::int32_t> chosen;
            if (list && !list->empty()) {
                const auto picked =
                    ColorGeneration(*list, neighbours, odd ? GenerationType::OddSlots : GenerationType::EvenSlots);
                if (picked && !picked->empty()) chosen = picked->front();
            }
            cell->SetCurrentColorID(chosen ? *chosen : Draw(possible));
        }
    }

    for (const auto& cell : ordered)
        for (const auto& record : cell->Content())
            if (const auto colored = record->GetVariable<ColoredVariable>();
                colored && colored->info.type == ItemColor::KnownRandom)
                colored->info = ItemColorInfo::ByID(Draw(possible));

    for (const auto& cell : ordered)
        for (const auto& record : cell->Content())
            if (const auto colored = record->GetVariable<ColoredVariable>();
                colored && colored->info.type == ItemColor::Known)
                colored->info = ItemColorInfo::ByID(settings->Convert(colored->info.ID));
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
        Colors remaining;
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
