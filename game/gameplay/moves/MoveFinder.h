#pragma once

#include "framework/core/extensions/Sequence.h"
#include "framework/core/values/Side.h"
#include "game/gameplay/analysis/MatchAnalysis.h"
#include "game/gameplay/mixes/ChipMixRecipe.h"
#include "game/gameplay/moves/MatchThreeMove.h"

#include <memory>
#include <optional>
#include <vector>

namespace KMatchThree::Core {

class Slot;
class Slots;

/// The move search of the swap mode: every swap of two neighbouring chips that would make a mix, set
/// off a power-up or make a match, rated; and the moves a hint picks from.
class MoveFinder {
public:
    /// The search over the analysis's registry, with the mode's mix recipes.
    MoveFinder(MatchAnalysis analysis, std::vector<std::shared_ptr<ChipMixRecipe>> mixes);

    /// The moves, produced lazily: pairs along Right, then along Top, each pass in registry order.
    /// Every trial exchange is undone before the next move is produced, so a walk stopped at any
    /// point leaves the board as it was.
    Korvane::Extensions::Sequence<MatchThreeMove> FindMoves() const;
    /// The moves FindMoves produces, in its order and with its ratings, but without their solutions: for
    /// searches that only compare ratings.
    std::vector<MatchThreeMove> Ratings() const;
    /// Whether the search produces any move; stops at the first.
    bool AnyMove() const;
    /// Ratings of the analysis's board with these recipes, without a finder to hold copies of them: a
    /// mode asks every turn.
    static std::vector<MatchThreeMove> Ratings(const MatchAnalysis& analysis,
                                               const std::vector<std::shared_ptr<ChipMixRecipe>>& mixes);
    /// AnyMove of the analysis's board with these recipes, the same way.
    static bool AnyMove(const MatchAnalysis& analysis, const std::vector<std::shared_ptr<ChipMixRecipe>>& mixes);
    /// Exchanges the chips of the move's two slots without animation; nothing when either has no chip.
    static void TemporarySwap(const Slots& slots, const MatchThreeMove& move);
    /// The moves a hint picks from: greatest rating first (search order among equals), each kept only
    /// while it shares no piece with a kept better move.
    static std::vector<MatchThreeMove> HintCandidates(std::vector<MatchThreeMove> moves);

private:
    // The rated moves in search order; only the first when firstOnly. The list is the thread's own and
    // holds until its next search.
    static const std::vector<MatchThreeMove>&
    Rate(const MatchAnalysis& analysis, const std::vector<std::shared_ptr<ChipMixRecipe>>& mixes, bool firstOnly);

    // The move of a slot and its neighbour along the axis, if it is one, with its solution when asked
    // for.
    static std::optional<MatchThreeMove> Try(const MatchAnalysis& rules,
                                             const std::vector<std::shared_ptr<ChipMixRecipe>>& recipes,
                                             const std::shared_ptr<Slot>& slot, Korvane::Utilities::Side axis,
                                             bool withSolutions);

    MatchAnalysis analysis;
    std::vector<std::shared_ptr<ChipMixRecipe>> mixes;
};

} // namespace KMatchThree::Core
