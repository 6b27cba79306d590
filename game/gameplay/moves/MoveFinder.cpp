#include "game/gameplay/moves/MoveFinder.h"

#include "game/gameplay/moves/SwapRatingGrid.h"

#include "framework/core/types/KindCast.h"
#include "framework/core/values/Side.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace KMatchThree::Core {

using Korvane::Utilities::Side;

namespace {

// The search pairs each slot with its right neighbour in one pass and with its top one in the next.
constexpr std::array<Side, 2> axes = {Side::Right, Side::Top};

bool Playable(const std::shared_ptr<Slot>& slot) {
    return slot && slot->IsInteractable() && !slot->IsChained() && Korvane::IsKind<Chip>(slot->currentContent.get());
}

bool SwapActivated(const std::shared_ptr<SlotContent>& content) {
    const auto* chip = Korvane::KindCast<const BombChipBase>(content.get());
    return chip && chip->ActivatesBy(BombActivationType::Swap);
}

bool IsColoured(const std::shared_ptr<SlotContent>& content) {
    return Korvane::KindCast<const IColored>(content.get()) != nullptr;
}

// Whether the chip that moves into a slot may make a match there: a match needs a straight neighbour
// of its colour, and every neighbour but the slot it comes from keeps its content. A chip without a
// plain colour, or one the chip it swaps with may match, is left to the full analysis, which this
// only spares where it would find nothing.
bool MayMatchAt(const MatchAnalysis& rules, const Slot& target, const Slot& source, const SlotContent& moving,
                const SlotContent& leaving) {
    const ItemColorInfo& colour = moving.colorInfo();
    if (!Korvane::IsKind<IColored>(&moving) || colour.type == ItemColor::Universal) return true;
    if (!Korvane::IsKind<IColored>(&leaving) || leaving.colorInfo().IsMatchWith(colour)) return true;
    for (const Side side : Korvane::Utilities::Sides::straight) {
        const auto at = target.coordinate + side;
        if (at != source.coordinate && rules.MatchesAt(at, colour)) return true;
    }
    return false;
}

/// The two chips of a tried move seen in each other's slot while it lives, and put back even when the
/// analysis throws. The analysis reads only the slots' current pieces, so the search needs neither
/// a real exchange nor its events, which would move each chip twice for every move it tries.
class LookedSwap {
public:
    LookedSwap(Slot& a, Slot& b) : a(a), b(b) { std::swap(a.currentContent, b.currentContent); }
    LookedSwap(const LookedSwap&) = delete;
    LookedSwap& operator=(const LookedSwap&) = delete;
    ~LookedSwap() { std::swap(a.currentContent, b.currentContent); }

private:
    Slot& a;
    Slot& b;
};

std::shared_ptr<MatchThreeSolution> PairSolution(const std::shared_ptr<SlotContent>& a,
                                                 const std::shared_ptr<SlotContent>& b,
                                                 const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    auto solution = std::make_shared<MatchThreeSolution>(std::vector<std::shared_ptr<SlotContent>>{a, b}, context);
    solution->potential = 0;
    return solution;
}

// A rating walk over one board, kept between searches while the board stays as it read it.
struct KeptWalk {
    std::unique_ptr<SwapRatingGrid> grid;
    // The pass and the next stop of the pass.
    std::size_t axis = 0;
    std::size_t at = 0;
    std::vector<MatchThreeMove> found;
};

KeptWalk& Kept() {
    // A grid hands its storage to the thread's spare one as it goes, so the spare must outlive the
    // kept grid: made first, it goes last.
    SwapRatingGrid::ReserveSpare();
    thread_local KeptWalk kept;
    return kept;
}

} // namespace

MoveFinder::MoveFinder(MatchAnalysis analysis, std::vector<std::shared_ptr<ChipMixRecipe>> mixes)
    : analysis(std::move(analysis)), mixes(std::move(mixes)) {}

std::optional<MatchThreeMove> MoveFinder::Try(const MatchAnalysis& rules,
                                              const std::vector<std::shared_ptr<ChipMixRecipe>>& recipes,
                                              const std::shared_ptr<Slot>& slot, Side axis, bool withSolutions) {
    if (!Playable(slot)) return std::nullopt;
    const auto near = (*slot)[axis];
    if (!Playable(near)) return std::nullopt;
    const auto& first = slot->currentContent;
    const auto& second = near->currentContent;
    MatchThreeMove move{slot->coordinate, near->coordinate, nullptr, 0};
    const bool mix =
        !recipes.empty() && ChipMixRecipe::Find(recipes, first->ContentID(), second->ContentID()) != nullptr;
    if (mix || SwapActivated(first) || SwapActivated(second)) {
        move.potencial = mix ? 1000 : 100;
        if (withSolutions) move.solution = PairSolution(first, second, rules.context());
        return move;
    }
    // Swapping two chips of one colour changes nothing, but a universal chip matches every colour and
    // may have no other move.
    if (IsColoured(first) && IsColoured(second) && first->colorInfo().IsMatchWith(second->colorInfo()) &&
        first->colorInfo().type != ItemColor::Universal && second->colorInfo().type != ItemColor::Universal)
        return std::nullopt;
    if (!MayMatchAt(rules, *slot, *near, *second, *first) && !MayMatchAt(rules, *near, *slot, *first, *second))
        return std::nullopt;
    if (!withSolutions) {
        LookedSwap exchange(*slot, *near);
        move.potencial = rules.PotentialAt(*slot) + rules.PotentialAt(*near);
    } else {
        std::shared_ptr<MatchThreeSolution> atSlot, atNear;
        {
            LookedSwap exchange(*slot, *near);
            atSlot = rules.MatchAnaliz(slot);
            atNear = rules.MatchAnaliz(near);
        }
        if (atSlot) move.potencial += atSlot->potential;
        if (atNear) move.potencial += atNear->potential;
        if (atSlot && atNear)
            move.solution = atSlot->potential > atNear->potential ? atSlot : atNear;
        else
            move.solution = atSlot ? atSlot : atNear;
    }
    if (move.potencial > 0) return move;
    return std::nullopt;
}

Korvane::Extensions::Sequence<MatchThreeMove> MoveFinder::FindMoves() const {
    using Sequence = Korvane::Extensions::Sequence<MatchThreeMove>;
    const MoveFinder finder = *this;
    return Sequence([finder]() -> Sequence::Producer {
        // The walk holds the slots: a caller may change the board between two moves it takes.
        struct Walk {
            std::vector<std::shared_ptr<Slot>> slots;
            std::size_t pass = 0;
            std::size_t index = 0;
        };
        auto walk = std::make_shared<Walk>();
        if (finder.analysis.slots())
            for (const auto& [coordinate, slot] : finder.analysis.slots()->all) walk->slots.push_back(slot);
        return [finder, walk]() -> std::optional<MatchThreeMove> {
            for (; walk->pass < axes.size(); ++walk->pass, walk->index = 0)
                while (walk->index < walk->slots.size()) {
                    const auto& slot = walk->slots[walk->index++];
                    if (auto move = Try(finder.analysis, finder.mixes, slot, axes[walk->pass], true)) return move;
                }
            return std::nullopt;
        };
    });
}

std::vector<MatchThreeMove> MoveFinder::Ratings() const { return Rate(analysis, mixes, false); }

bool MoveFinder::AnyMove() const { return !Rate(analysis, mixes, true).empty(); }

std::vector<MatchThreeMove> MoveFinder::Ratings(const MatchAnalysis& analysis,
                                                const std::vector<std::shared_ptr<ChipMixRecipe>>& mixes) {
    return Rate(analysis, mixes, false);
}

bool MoveFinder::AnyMove(const MatchAnalysis& analysis, const std::vector<std::shared_ptr<ChipMixRecipe>>& mixes) {
    return !Rate(analysis, mixes, true).empty();
}

const std::vector<MatchThreeMove>& MoveFinder::Rate(const MatchAnalysis& analysis,
                                                    const std::vector<std::shared_ptr<ChipMixRecipe>>& mixes,
                                                    bool firstOnly) {
    // What the slots themselves answer, when the grid cannot.
    thread_local std::vector<MatchThreeMove> asked;
    asked.clear();
    if (!analysis.slots()) return asked;
    const std::shared_ptr<const Slots> registry = analysis.slots();
    // The wait for a move asks whether the board has one, and the player's search then rates every
    // move of the same board: the walk is kept, so the rating goes on where the question stopped.
    // Nothing runs between two trials, so the registry is walked as it stands.
    KeptWalk& walk = Kept();
    const SwapRatingGrid::Reading reading =
        walk.grid ? walk.grid->Update(registry, mixes, analysis.squaresMatch()) : SwapRatingGrid::Reading::Stale;
    if (reading != SwapRatingGrid::Reading::Same) {
        if (reading == SwapRatingGrid::Reading::Stale) {
            walk.grid.reset();
            walk.grid = std::make_unique<SwapRatingGrid>(registry, mixes, analysis.squaresMatch());
        }
        walk.axis = 0;
        walk.at = 0;
        walk.found.clear();
    }
    if (!walk.grid->Usable()) {
        walk.grid.reset();
        // A slot away from its coordinate, or a map spread too wide: the slots are asked themselves.
        for (const Side axis : axes)
            for (const auto& [coordinate, slot] : registry->all)
                if (auto move = Try(analysis, mixes, slot, axis, false)) {
                    asked.push_back(std::move(*move));
                    if (firstOnly) return asked;
                }
        return asked;
    }
    // A walk broken off by a throw would go on past the slot that threw: the next search starts anew.
    struct Abandon {
        KeptWalk& walk;
        bool done = false;
        ~Abandon() {
            if (!done) walk.grid.reset();
        }
    } abandon{walk};
    SwapRatingGrid& grid = *walk.grid;
    const std::vector<SwapRatingGrid::Stop>& stops = grid.Stops();
    for (; walk.axis < axes.size(); walk.at = 0, ++walk.axis)
        while (walk.at < stops.size()) {
            if (firstOnly && !walk.found.empty()) {
                abandon.done = true;
                return walk.found;
            }
            const SwapRatingGrid::Stop& stop = stops[walk.at++];
            const std::int64_t near = stop.near[walk.axis];
            if (near == SwapRatingGrid::Stop::none) continue;
            const bool held = near != SwapRatingGrid::Stop::notHeld;
            const auto nearCell = static_cast<std::size_t>(near);
            const std::int32_t rating =
                held ? grid.Rate(stop.cell, nearCell, walk.axis) : SwapRatingGrid::Rated::askBoard;
            if (rating == SwapRatingGrid::Rated::none) continue;
            const std::shared_ptr<Slot>& slot = *stop.slot;
            const Side axis = axes[walk.axis];
            if (rating != SwapRatingGrid::Rated::askBoard) {
                walk.found.push_back({slot->coordinate, grid.CoordinateOf(nearCell), nullptr, rating});
            } else {
                // The board tries a universal chip's colours itself, and puts its colour back as it does.
                if (auto move = Try(analysis, mixes, slot, axis, false)) walk.found.push_back(std::move(*move));
                grid.Reread(stop.cell);
                if (held) grid.Reread(nearCell);
            }
        }
    abandon.done = true;
    return walk.found;
}

void MoveFinder::TemporarySwap(const Slots& slots, const MatchThreeMove& move) {
    const auto a = slots.FindSlot(move.A);
    const auto b = slots.FindSlot(move.B);
    if (!a || !b) return;
    const auto chipA = a->GetContent<Chip>();
    const auto chipB = b->GetContent<Chip>();
    if (!chipA || !chipB) return;
    chipA->BreakParent();
    chipB->BreakParent();
    b->AddContent(chipA);
    a->AddContent(chipB);
}

std::vector<MatchThreeMove> MoveFinder::HintCandidates(std::vector<MatchThreeMove> moves) {
    std::stable_sort(moves.begin(), moves.end(),
                     [](const auto& a, const auto& b) { return a.potencial > b.potencial; });
    std::vector<MatchThreeMove> kept;
    std::vector<std::shared_ptr<SlotContent>> used;
    for (auto& move : moves) {
        if (!move.solution) continue;
        const auto& contents = move.solution->contents;
        const bool shares = std::any_of(contents.begin(), contents.end(), [&used](const auto& content) {
            return std::find(used.begin(), used.end(), content) != used.end();
        });
        if (shares) continue;
        used.insert(used.end(), contents.begin(), contents.end());
        kept.push_back(std::move(move));
    }
    return kept;
}

} // namespace KMatchThree::Core
