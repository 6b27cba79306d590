#pragma once

#include "game/autoplay/moves/MovesFile.h"

#include <cstdint>
#include <vector>

namespace KMatchThree::Core {
class LevelGameplay;
class MatchChainGameplay;
class MatchClickGameplay;
class MatchThreeGameplay;
} // namespace KMatchThree::Core

namespace KMatchThree::Autoplay {

/// A move the board offers a player now, with how much it is worth.
struct CandidateMove {
    /// The slots the finger passes.
    PlayedMove move;
    /// Higher is better; the bots compare only ratings.
    std::int32_t rating = 0;
};

/// The moves of the play mode's board, in the mode's search order, as a finger makes them.
class MoveSearch {
public:
    /// Swaps rated by the swap mode's search; tapped groups rated by their size; chains rated by their
    /// length. Empty for a mode it does not know.
    static std::vector<CandidateMove> Find(const Core::LevelGameplay& gameplay);
    /// Every swap the swap mode finds, rated as it rates them.
    static std::vector<CandidateMove> Swaps(const Core::MatchThreeGameplay& gameplay);
    /// A tap on the first slot of every group of two slots or more, rated by the group's size, then a
    /// tap on every power-up of no group, rated 0.
    static std::vector<CandidateMove> Taps(const Core::MatchClickGameplay& gameplay);
    /// From every slot, in registry order, the longest path through matching colours that a search of
    /// bounded size finds, rated by its length; every two neighbours that make a mix come first.
    static std::vector<CandidateMove> Chains(const Core::MatchChainGameplay& gameplay);

    /// The most paths a chain search from one slot tries.
    static constexpr int chainSearchBudget = 256;
    /// Rating of a chain of two that makes a mix.
    static constexpr std::int32_t mixRating = 1000;
};

} // namespace KMatchThree::Autoplay
