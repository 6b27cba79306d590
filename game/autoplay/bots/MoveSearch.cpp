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
#include <unordered_map>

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
// so each slot's colour is read once.
class Colours {
public:
    const Core::ItemColorInfo& Of(const Slot& slot) {
        const auto [entry, added] = known.try_emplace(&slot);
        if (added) entry->second = slot.GetCurrentColor();
        return entry->second;
    }

private:
    std::unordered_map<const Slot*, Core::ItemColorInfo> known;
};

// A path through the board with each member's colour beside it. The path's slots are held by the
// neighbour lookups that found them while they are on it, and the best path is kept as the
// coordinates a finger passes: the search tries hundreds of paths a turn, and neither takes a share
// of a slot for each.
struct Walk {
    std::vector<const Slot*> path;
    std::vector<Core::ItemColorInfo> colours;
    std::vector<Korvane::Utilities::int2> best;
    int budget = MoveSearch::chainSearchBudget;
    Colours colourOf;

    // Whether the slot may join the path as the chain mode lets it: a matchable colour that matches
    // every slot of the path.
    bool Joins(const Slot* slot) {
        if (!slot || !slot->IsAlive()) return false;
        const Core::ItemColorInfo& colour = colourOf.Of(*slot);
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
    Colours colourOf;
    for (const auto& [coordinate, slot] : gameplay.slots->all) {
        if (!slot) continue;
        for (const Side side : {Side::Right, Side::Top})
            // The chain mode takes only slots of a matchable colour into a path, a mix's too.
            if (const auto near = (*slot)[side]; near && colourOf.Of(*slot).IsMatchableColor() &&
                                                 colourOf.Of(*near).IsMatchableColor() &&
                                                 gameplay.GetMixRecipe(slot, near))
                found.push_back({{coordinate, near->coordinate}, mixRating});
    }
    Walk walk;
    walk.colourOf = std::move(colourOf);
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
