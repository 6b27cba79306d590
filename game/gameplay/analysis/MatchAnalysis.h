#pragma once

#include "game/gameplay/analysis/MatchThreeCombination.h"
#include "game/gameplay/analysis/MatchThreeSolution.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree::Core {

class Chip;
class Slot;
class SlotContent;
class Slots;

/// The matching rules of the swap mode over one slot registry: the lines, squares and crosses found
/// at a slot, the solutions of the whole board, the choice of solutions that share no piece, and the
/// power-up each of them leaves. Pure board logic: it reads the slots and colours and changes nothing
/// (a universal chip's colour is tried and put back).
class MatchAnalysis {
public:
    /// The rules over the registry; solutions carry the context; squares count when squaresMatch.
    MatchAnalysis(std::shared_ptr<Slots> slots, std::shared_ptr<Korvane::ContentManager::LiveContext> context,
                  bool squaresMatch);

    /// The solution at the slot, or none.
    std::shared_ptr<MatchThreeSolution> MatchAnaliz(const std::shared_ptr<Slot>& slot) const;
    /// The solution of every slot that has one, in registry order.
    std::vector<std::shared_ptr<MatchThreeSolution>> FindSolutions() const;
    /// Whether any slot of the board has a solution; stops at the first.
    bool AnySolution() const;
    /// The solutions that a resolution takes: greatest potential first (registry order among equals),
    /// each only while none of its pieces was taken by an earlier one.
    std::vector<std::shared_ptr<MatchThreeSolution>>
    SelectFinal(std::vector<std::shared_ptr<MatchThreeSolution>> solutions) const;
    /// Gives the solution the power-up of the first combination it passes and, when that names a chip
    /// prototype, the slot that receives it; later combinations are not tried.
    void ChooseBomb(MatchThreeSolution& solution,
                    const std::vector<std::shared_ptr<MatchThreeCombination>>& combinations,
                    const std::vector<std::shared_ptr<Chip>>& lastSwaped) const;
    /// The potential of MatchAnaliz's solution at the slot, 0 for none, without building it: for searches
    /// that only rate. A universal chip's colour is tried and put back, as there.
    std::int32_t PotentialAt(Slot& slot) const;
    /// Whether a new power-up chip may take the place of the content.
    static bool CanMakeBomb(const std::shared_ptr<SlotContent>& content);

    /// The content at a coordinate that a match of the colour may take in: alive, coloured, no block
    /// and under no see-through top layer; none otherwise.
    std::shared_ptr<SlotContent> MatchingAt(Korvane::Utilities::int2 coordinate, const ItemColorInfo& color) const;
    /// Whether MatchingAt finds a content there; shares no ownership, for searches that only ask.
    bool MatchesAt(Korvane::Utilities::int2 coordinate, const ItemColorInfo& color) const;
    /// The registry analysed.
    const std::shared_ptr<Slots>& slots() const { return registry; }
    /// Whether squares count.
    bool squaresMatch() const { return squares; }
    /// The live context the solutions carry.
    const std::shared_ptr<Korvane::ContentManager::LiveContext>& context() const { return liveContext; }

private:
    // What a match of one colour at a slot takes: the runs of matching pieces along the four straight
    // sides (right, top, left, bottom), the squares, and the shape; the pieces are read again by
    // ForEachCell, in the order a solution lists them.
    struct Shape {
        std::array<std::size_t, 4> lengths{};
        std::array<bool, 4> squareAt{};
        SolutionType type = SolutionType::None;

        // Every piece of the match but the slot's own, repetitions included, as the probe finds them.
        template <class Probe, class Visit> void ForEachCell(const Probe& probe, Visit&& visit) const;
        // At least as many as ForEachCell visits, plus one.
        std::size_t Cells() const;
    };

    std::shared_ptr<MatchThreeSolution> Analyse(const std::shared_ptr<Slot>& slot, bool tryUniversal) const;
    // The solution of the shape at the slot, whose pieces the probe gives; none for no shape.
    template <class Probe>
    std::shared_ptr<MatchThreeSolution> SolutionOf(const Slot& slot, const ItemColorInfo& color,
                                                   const Probe& probe) const;
    // The slot's content when a match may start there: alive, coloured, no block, under no see-through layer.
    static const SlotContent* MatchableAt(const Slot* slot);
    // The shape the probe finds around its origin; squares count when the analysis counts them.
    template <class Probe> Shape ShapeOf(const Probe& probe) const;
    // The number of distinct pieces of the match of the colour at the slot, the slot's own included.
    std::int32_t Distinct(const Slot& slot, const ItemColorInfo& color) const;

    std::shared_ptr<Slots> registry;
    std::shared_ptr<Korvane::ContentManager::LiveContext> liveContext;
    bool squares = true;
};

} // namespace KMatchThree::Core
