#pragma once

#include "framework/core/extensions/Sequence.h"
#include "game/gameplay/analysis/MatchAnalysis.h"
#include "game/gameplay/mixes/ChipMixRecipe.h"
#include "game/gameplay/moves/MatchThreeMove.h"

#include <memory>
#include <vector>

namespace KMatchThree::Core {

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
    /// Whether the search produces any move; stops at the first.
    bool AnyMove() const;
    /// Exchanges the chips of the move's two slots without animation; nothing when either has no chip.
    static void TemporarySwap(const Slots& slots, const MatchThreeMove& move);
    /// The moves a hint picks from: greatest rating first (search order among equals), each kept only
    /// while it shares no piece with a kept better move.
    static std::vector<MatchThreeMove> HintCandidates(std::vector<MatchThreeMove> moves);

private:
    MatchAnalysis analysis;
    std::vector<std::shared_ptr<ChipMixRecipe>> mixes;
};

} // namespace KMatchThree::Core
