#include "game/autoplay/bots/MoveSearch.h"

#include "framework/core/types/KindCast.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/chain/MatchChainGameplay.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "game/gameplay/tap/MatchClickGameplay.h"
#include "game/gameplay/tap/PowerUpPreview.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace KMatchThree::Autoplay {
namespace {

using Core::Slot;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

using Path = std::vector<std::shared_ptr<Slot>>;

bool Contains(const Path& path, const std::shared_ptr<Slot>& slot) {
    return std::find(path.begin(), path.end(), slot) != path.end();
}

// The chain search asks each slot's colour many times over; the board stands still while it runs,
// so each slot's colour is read once. The board's slots are found by coordinate in a grid over their
// bounds, kept for the whole search: a table keyed by address took a node of its own for every slot.
class Colours {
public:
    explicit Colours(const Core::SlotMap& all) {
        const auto& entries = all.Entries();
        std::int32_t left = 0, bottom = 0, right = -1, top = -1;
        for (const auto* place : entries) {
            if (!place->second) continue;
            const Korvane::Utilities::int2 at = place->first;
            if (right < left) {
                left = right = at.X();
                bottom = top = at.Y();
            }
            left = std::min(left, at.X());
            right = std::max(right, at.X());
            bottom = std::min(bottom, at.Y());
            top = std::max(top, at.Y());
        }
        // A board spread wider than any level reads its colours as it goes.
        constexpr std::int64_t largest = 1 << 16;
        const std::int64_t columns = static_cast<std::int64_t>(right) - left + 1;
        const std::int64_t rows = static_cast<std::int64_t>(top) - bottom + 1;
        if (right < left || columns * rows > largest) return;
        originX = left;
        originY = bottom;
        width = columns;
        height = rows;
        cells.resize(static_cast<std::size_t>(columns * rows));
        for (const auto* place : entries)
            if (place->second) cells[Index(place->first)].slot = place->second.get();
    }

    Core::ItemColorInfo Of(const Slot& slot) {
        Cell* const cell = CellOf(slot);
        if (!cell) return slot.GetCurrentColor();
        if (!cell->known) {
            cell->colour = slot.GetCurrentColor();
            cell->known = true;
        }
        return cell->colour;
    }

private:
    struct Cell {
        const Slot* slot = nullptr;
        bool known = false;
        Core::ItemColorInfo colour;
    };

    std::size_t Index(Korvane::Utilities::int2 at) const {
        return static_cast<std::size_t>((static_cast<std::int64_t>(at.Y()) - originY) * width +
                                        (static_cast<std::int64_t>(at.X()) - originX));
    }
    // The slot's cell, or none for a slot that is not the board's own at its coordinate.
    Cell* CellOf(const Slot& slot) {
        const Korvane::Utilities::int2 at = slot.coordinate;
        if (at.IsNull()) return nullptr;
        const std::int64_t column = static_cast<std::int64_t>(at.X()) - originX;
        const std::int64_t row = static_cast<std::int64_t>(at.Y()) - originY;
        if (column < 0 || row < 0 || column >= width || row >= height) return nullptr;
        Cell& cell = cells[Index(at)];
        return cell.slot == &slot ? &cell : nullptr;
    }

    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::vector<Cell> cells;
};

// A path through the board with each member's colour beside it. The path's slots are held by the
// neighbour lookups that found them while they are on it, and the best path is kept as the
// coordinates a finger passes: the search tries hundreds of paths a turn, and neither takes a share
// of a slot for each.
struct Walk {
    explicit Walk(Colours& colours) : colourOf(colours) {}

    std::vector<const Slot*> path;
    std::vector<Core::ItemColorInfo> colours;
    std::vector<Korvane::Utilities::int2> best;
    int budget = MoveSearch::chainSearchBudget;
    Colours& colourOf;

    // Whether the slot may join the path as the chain mode lets it: a matchable colour that matches
    // every slot of the path.
    bool Joins(const Slot* slot) {
        if (!slot || !slot->IsAlive()) return false;
        const Core::ItemColorInfo colour = colourOf.Of(*slot);
        if (!colour.IsMatchableColor() || std::find(path.begin(), path.end(), slot) != path.end()) return false;
        return std::all_of(colours.begin(), colours.end(),
                           [&colour](const Core::ItemColorInfo& member) { return member.IsMatchWith(colour); });
    }

    void Extend() {
        if (path.size() > best.size()) {
            best.clear();
            for (const Slot* member : path) best.push_back(member->coordinate);
        }
        for (const Side side : Sides::straight) {
            if (budget <= 0) return;
            const auto next = (*path.back())[side];
            if (!Joins(next.get())) continue;
            --budget;
            path.push_back(next.get());
            colours.push_back(colourOf.Of(*next));
            Extend();
            path.pop_back();
            colours.pop_back();
        }
    }
};

} // namespace

std::vector<CandidateMove> MoveSearch::Find(const Core::LevelGameplay& gameplay) {
    if (const auto* swap = Korvane::KindCast<const Core::MatchThreeGameplay>(&gameplay)) return Swaps(*swap);
    if (const auto* tap = Korvane::KindCast<const Core::MatchClickGameplay>(&gameplay)) return Taps(*tap);
    if (const auto* chain = Korvane::KindCast<const Core::MatchChainGameplay>(&gameplay)) return Chains(*chain);
    return {};
}

std::vector<CandidateMove> MoveSearch::Swaps(const Core::MatchThreeGameplay& gameplay) {
    std::vector<CandidateMove> found;
    for (const auto& move : gameplay.RateMoves()) found.push_back({{move.A, move.B}, move.potencial});
    return found;
}

std::vector<CandidateMove> MoveSearch::Taps(const Core::MatchClickGameplay& gameplay) {
    std::vector<CandidateMove> found;
    Path grouped;
    for (const auto& group : gameplay.FindMoves()) {
        found.push_back({{group.front()->coordinate}, static_cast<std::int32_t>(group.size())});
        grouped.insert(grouped.end(), group.begin(), group.end());
    }
    if (!gameplay.slots) return found;
    for (const auto& [coordinate, slot] : gameplay.slots->all)
        if (slot && !Contains(grouped, slot) && Core::PowerUpPreview::IsPowerUp(slot->currentContent.get()))
            found.push_back({{coordinate}, 0});
    return found;
}

std::vector<CandidateMove> MoveSearch::Chains(const Core::MatchChainGameplay& gameplay) {
    std::vector<CandidateMove> found;
    if (!gameplay.slots) return found;
    // Most slots start a chain of their own: room for one each spares most of the list's growth steps.
    found.reserve(gameplay.slots->all.size());
    Colours colourOf(gameplay.slots->all);
    for (const auto& [coordinate, slot] : gameplay.slots->all) {
        if (!slot) continue;
        for (const Side side : {Side::Right, Side::Top})
            // The chain mode takes only slots of a matchable colour into a path, a mix's too.
            if (const auto near = (*slot)[side]; near && colourOf.Of(*slot).IsMatchableColor() &&
                                                 colourOf.Of(*near).IsMatchableColor() &&
                                                 gameplay.GetMixRecipe(slot, near))
                found.push_back({{coordinate, near->coordinate}, mixRating});
    }
    Walk walk(colourOf);
    for (const auto& [coordinate, slot] : gameplay.slots->all) {
        walk.path.clear();
        walk.colours.clear();
        if (!walk.Joins(slot.get())) continue;
        walk.path.push_back(slot.get());
        walk.colours.push_back(walk.colourOf.Of(*slot));
        walk.best.clear();
        walk.budget = chainSearchBudget;
        walk.Extend();
        if (walk.best.size() >= 2)
            found.push_back({PlayedMove(walk.best), static_cast<std::int32_t>(walk.best.size())});
    }
    return found;
}

} // namespace KMatchThree::Autoplay
