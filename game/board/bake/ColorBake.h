#pragma once

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/values/KRandom.h"
#include "framework/core/values/Side.h"
#include "game/board/colors/ItemColorInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace KMatchThree::Core {

/// Chooses the colours that a run's copy of the field design leaves open, before any slot exists,
/// then turns every known colour of the design's slot records from a level colour ID into a
/// palette colour ID. The kinds differ only in how a colour is picked among a cell's candidates.
class ColorBake {
public:
    /// What ColorGeneration is asked for.
    enum class GenerationType : std::int32_t { AllUnkonwn = 0, EvenSlots = 1, OddSlots = 2, EvenFinal = 3 };
    /// The colours of a cell's neighbours by side, only where a neighbour has a matchable colour.
    class Neighbours {
    public:
        /// Notes the colour of the neighbour on one single side; other values are ignored.
        void Set(Korvane::Utilities::Side side, const ItemColorInfo& color);
        /// The colour of the neighbour on one single side; none where no matchable neighbour was noted.
        const ItemColorInfo* Find(Korvane::Utilities::Side side) const;

    private:
        static std::optional<std::size_t> Place(Korvane::Utilities::Side side);
        std::array<std::optional<ItemColorInfo>, 8> bySide;
    };
    /// A list of level colour IDs. Every cell of every level start makes a few as it is picked: they come from the
    /// routine lists of their size rather than the heap.
    using Colors = std::vector<std::int32_t, Korvane::Coroutines::RoutineAllocator<std::int32_t>>;

    virtual ~ColorBake() = default;

    /// The bake's generator, made from the design's seed by Bake.
    std::shared_ptr<Korvane::Utilities::KRandom> random;

    /// The candidates of a cell, or one chosen colour first in the list; none for a kind the bake
    /// does not answer.
    virtual std::optional<Colors> ColorGeneration(const Colors& candidates, const Neighbours& neighbours,
                                                  GenerationType kind) = 0;
    /// Chooses the open colours of the design held by the live context (with its level script and
    /// colour settings) and converts every known colour of its slot records to the palette.
    void Bake(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context);

protected:
    /// The colours a cell without candidates is drawn from: every possible colour here. The test
    /// tells whether a colour would close a line of three through the cell.
    virtual Colors FallbackColors(const Colors& possible, const std::function<bool(std::int32_t)>& closesLine);
    /// One of the colours, by a stream draw of the bake's generator.
    std::int32_t Draw(const Colors& colors);
    /// The candidates no straight neighbour matches.
    static Colors Unmatched(const Colors& candidates, const Neighbours& neighbours);
};

/// The swap mode's bake: no ready lines of three at the start.
class MatchThreeColorBake final : public ColorBake {
public:
    /// Candidates without a matching straight neighbour; or one colour that no pair of opposite
    /// straight neighbours both match.
    std::optional<Colors> ColorGeneration(const Colors& candidates, const Neighbours& neighbours,
                                          GenerationType kind) override;

private:
    Colors remaining;

protected:
    /// The possible colours that close no line of three through the cell; all of them when each does.
    Colors FallbackColors(const Colors& possible, const std::function<bool(std::int32_t)>& closesLine) override;
};

/// The tap and chain modes' bake: neighbours are kept apart only on the first candidates.
class LazyColorBake final : public ColorBake {
public:
    /// Candidates without a matching straight neighbour; or one colour drawn from the candidates.
    std::optional<Colors> ColorGeneration(const Colors& candidates, const Neighbours& neighbours,
                                          GenerationType kind) override;
};

} // namespace KMatchThree::Core
