/*
 * Offers the swap mode's possible moves and turns them into hints, with the search itself left to
 * MoveFinder. ShowHint picks among the best moves and sets their pieces flashing, HideHint ends
 * the flashing, and StopHint also blocks later hints through stopHint.
 */
#include "framework/core/values/KRandom.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/moves/MoveFinder.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"

#include <span>

namespace KMatchThree::Core {

Korvane::Extensions::Sequence<MatchThreeMove> MatchThreeGameplay::FindMoves() const {
    if (!slots) return {};
    return MoveFinder(Analysis(), mixes).FindMoves();
}

std::vector<MatchThreeMove> MatchThreeGameplay::RateMoves() const {
    if (!slots) return {};
    return MoveFinder::Ratings(Analysis(), mixes);
}

void MatchThreeGameplay::TemporarySwap(const Move& move) const {
    if (slots) MoveFinder::TemporarySwap(*slots, move);
}

bool MatchThreeGameplay::IsThereAnyPotentialTurns() { return slots && MoveFinder::AnyMove(Analysis(), mixes); }

void MatchThreeGameplay::ShowHint() {
    if (PuzzleRun::skipClear || stopHint) return;
    // FindMoves is used here rather than RateMoves because the chosen move's solution is read
    // below, and RateMoves leaves solutions out.
    const auto candidates = MoveFinder::HintCandidates(FindMoves().ToVector());
    if (candidates.empty()) return;
    const auto& move = random()->ValueRange(std::span<const Move>(candidates));
    for (const auto& content : move.solution->contents)
        if (content) content->Flashing();
}

void MatchThreeGameplay::HideHint() {
    if (!slots) return;
    // ShowHint keeps no record of the pieces it set flashing, so the contents of all slots are
    // told to stop.
    for (const auto& [coordinate, slot] : slots->all)
        if (slot && slot->currentContent) slot->currentContent->StopFlashing();
}

void MatchThreeGameplay::StopHint() {
    HideHint();
    stopHint = true;
}

} // namespace KMatchThree::Core
