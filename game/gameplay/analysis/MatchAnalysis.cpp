#include "game/gameplay/analysis/MatchAnalysis.h"

#include "framework/core/types/KindCast.h"
#include "framework/core/values/Side.h"
#include "game/board/content/LevelContent.h"
#include "game/board/kinds/RanbomChip.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Block.h"
#include "game/board/pieces/Chip.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/analysis/OverlapMask.h"

#include <algorithm>
#include <array>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

bool IsAlive(const std::shared_ptr<SlotContent>& content) { return content && content->IsAlive(); }

bool IsColoured(const std::shared_ptr<SlotContent>& content) {
    return Korvane::KindCast<const IColored>(content.get()) != nullptr;
}

bool IsBlock(const std::shared_ptr<SlotContent>& content) {
    return Korvane::KindCast<const Block>(content.get()) != nullptr;
}

/// Puts a tried colour back even when the analysis throws.
class ColourRestore {
public:
    explicit ColourRestore(std::shared_ptr<SlotContent> content) : content(std::move(content)) {}
    ColourRestore(const ColourRestore&) = delete;
    ColourRestore& operator=(const ColourRestore&) = delete;
    ~ColourRestore() { content->colorInfo = ItemColorInfo::Universal; }

private:
    std::shared_ptr<SlotContent> content;
};

// The piece at a coordinate that matches the colour, as the analysis counts it; none otherwise.
const std::shared_ptr<SlotContent>* MatchingPiece(const Slots& registry, int2 coordinate, const ItemColorInfo& color) {
    const auto& slot = registry.all.Find(coordinate);
    if (!slot) return nullptr;
    if (slot->hasThroughableTopLayer) return nullptr;
    const auto& content = slot->currentContent;
    if (!IsAlive(content) || IsBlock(content) || !IsColoured(content)) return nullptr;
    if (!content->colorInfo.IsMatchWith(color)) return nullptr;
    return &content;
}

// Whether the lines and squares through the origin can make a solution at all, from the two nearest
// cells of each side: most cells of a settled board match nothing, and this answers them without
// building the lines.
bool MayMatch(const Slots& registry, int2 origin, const ItemColorInfo& color, bool squares) {
    std::array<std::int32_t, 4> reach{};
    bool anyNear = false;
    for (std::size_t index = 0; index < Sides::straight.size(); ++index) {
        const int2 step = Sides::ToInt2(Sides::straight[index]);
        if (!MatchingPiece(registry, origin + step * 1, color)) continue;
        anyNear = true;
        reach[index] = MatchingPiece(registry, origin + step * 2, color) ? 2 : 1;
    }
    if (reach[0] + reach[2] >= 2 || reach[1] + reach[3] >= 2) return true;
    // A square holds a straight neighbour.
    return squares && anyNear;
}

/// The mask's area: the board's design area, else the smallest area from (0, 0) over the slots.
Korvane::Utilities::area MaskArea(const Slots& registry) {
    if (!registry.fieldArea.IsNull()) return registry.fieldArea;
    std::int32_t width = 0, height = 0;
    for (const auto& [coordinate, slot] : registry.all) {
        width = std::max(width, coordinate.X() + 1);
        height = std::max(height, coordinate.Y() + 1);
    }
    return Korvane::Utilities::area(int2(0, 0), int2(width, height));
}

} // namespace

MatchAnalysis::MatchAnalysis(std::shared_ptr<Slots> slots,
                             std::shared_ptr<Korvane::ContentManager::LiveContext> context, bool squaresMatch)
    : registry(std::move(slots)), liveContext(std::move(context)), squares(squaresMatch) {}

std::shared_ptr<MatchThreeSolution> MatchAnalysis::MatchAnaliz(const std::shared_ptr<Slot>& slot) const {
    return Analyse(slot, true);
}

std::shared_ptr<SlotContent> MatchAnalysis::MatchingAt(int2 coordinate, const ItemColorInfo& color) const {
    const auto* piece = MatchingPiece(*registry, coordinate, color);
    return piece ? *piece : nullptr;
}

std::shared_ptr<MatchThreeSolution> MatchAnalysis::Analyse(const std::shared_ptr<Slot>& slot, bool tryUniversal) const {
    if (!slot || !slot->IsAlive() || slot->hasThroughableTopLayer) return nullptr;
    const auto content = slot->currentContent;
    if (!IsAlive(content) || !IsColoured(content) || IsBlock(content)) return nullptr;
    const ItemColorInfo color = content->colorInfo;

    if (color.type == ItemColor::Universal) {
        if (!tryUniversal) return nullptr;
        std::shared_ptr<MatchThreeSolution> best;
        {
            ColourRestore restore(content);
            for (Side side : Sides::straight) {
                const auto near = (*slot)[side];
                if (!near) continue;
                const auto& nearContent = near->currentContent;
                if (!IsColoured(nearContent) || !nearContent->colorInfo.IsKnown()) continue;
                content->colorInfo = nearContent->colorInfo;
                auto found = Analyse(slot, false);
                if (found && (!best || found->potential > best->potential)) best = std::move(found);
            }
        }
        return best;
    }

    const int2 origin = slot->coordinate;
    if (!MayMatch(*registry, origin, color, squares)) return nullptr;
    std::array<std::vector<std::shared_ptr<SlotContent>>, 4> lines;
    for (std::size_t index = 0; index < Sides::straight.size(); ++index) {
        const int2 step = Sides::ToInt2(Sides::straight[index]);
        for (std::int32_t distance = 1;; ++distance) {
            auto next = MatchingAt(origin + step * distance, color);
            if (!next) break;
            lines[index].push_back(std::move(next));
        }
    }

    std::vector<std::shared_ptr<SlotContent>> square;
    if (squares)
        for (Side side : Sides::straight) {
            std::array<std::shared_ptr<SlotContent>, 3> cells;
            bool complete = true;
            for (std::int32_t turn = 0; turn < 3 && complete; ++turn) {
                cells[static_cast<std::size_t>(turn)] = MatchingAt(origin + Sides::Rotate(side, turn), color);
                complete = cells[static_cast<std::size_t>(turn)] != nullptr;
            }
            if (complete)
                for (auto& cell : cells)
                    if (std::find(square.begin(), square.end(), cell) == square.end()) square.push_back(cell);
        }

    const auto& right = lines[0];
    const auto& top = lines[1];
    const auto& left = lines[2];
    const auto& bottom = lines[3];
    SolutionType type = SolutionType::None;
    const std::size_t horizontal = right.size() + left.size();
    const std::size_t vertical = top.size() + bottom.size();
    if (horizontal >= 2) type |= SolutionType::Horizontal;
    if (vertical >= 2) type |= SolutionType::Vertical;
    if (horizontal >= 4 || vertical >= 4) type |= SolutionType::Lined_5;
    if (!square.empty()) type |= SolutionType::Square;
    if (type == SolutionType::None) return nullptr;

    std::vector<std::shared_ptr<SlotContent>> contents{content};
    const auto append = [&contents](const std::vector<std::shared_ptr<SlotContent>>& list) {
        contents.insert(contents.end(), list.begin(), list.end());
    };
    if (HasFlags(type, SolutionType::Horizontal)) {
        append(right);
        append(left);
    }
    if (HasFlags(type, SolutionType::Vertical)) {
        append(top);
        append(bottom);
    }
    if (HasFlags(type, SolutionType::Square)) append(square);
    if (HasFlags(type, SolutionType::Cross)) {
        const bool endOfHorizontal = right.empty() || left.empty();
        const bool endOfVertical = top.empty() || bottom.empty();
        type |= endOfHorizontal && endOfVertical ? SolutionType::Cross_L : SolutionType::Cross_T;
    }

    auto solution = std::make_shared<MatchThreeSolution>(contents, liveContext);
    solution->type = type;
    solution->center = origin;
    solution->colorInfo = color;
    return solution;
}

std::vector<std::shared_ptr<MatchThreeSolution>> MatchAnalysis::FindSolutions() const {
    std::vector<std::shared_ptr<MatchThreeSolution>> found;
    if (!registry) return found;
    for (const auto& [coordinate, slot] : registry->all)
        if (auto solution = MatchAnaliz(slot)) found.push_back(std::move(solution));
    return found;
}

bool MatchAnalysis::AnySolution() const {
    if (!registry) return false;
    for (const auto& [coordinate, slot] : registry->all)
        if (MatchAnaliz(slot)) return true;
    return false;
}

std::vector<std::shared_ptr<MatchThreeSolution>>
MatchAnalysis::SelectFinal(std::vector<std::shared_ptr<MatchThreeSolution>> solutions) const {
    std::stable_sort(solutions.begin(), solutions.end(),
                     [](const auto& a, const auto& b) { return a->potential > b->potential; });
    OverlapMask mask(MaskArea(*registry));
    for (const auto& [coordinate, slot] : registry->all)
        if (slot && IsColoured(slot->currentContent)) mask.Set(coordinate, true);

    std::vector<std::shared_ptr<MatchThreeSolution>> final;
    for (auto& solution : solutions) {
        const bool free =
            std::all_of(solution->contents.begin(), solution->contents.end(), [&mask](const auto& content) {
                return content->slotModule && mask.Get(content->slotModule->Center());
            });
        if (!free) continue;
        for (const auto& content : solution->contents) mask.Set(content->slotModule->Center(), false);
        final.push_back(std::move(solution));
    }
    return final;
}

void MatchAnalysis::ChooseBomb(MatchThreeSolution& solution,
                               const std::vector<std::shared_ptr<MatchThreeCombination>>& combinations,
                               const std::vector<std::shared_ptr<Chip>>& lastSwaped) const {
    solution.bomb = nullptr;
    solution.bombSlot = nullptr;
    for (const auto& combination : combinations) {
        if (!combination || !combination->Passes(solution, squares)) continue;
        solution.bomb = LevelContent::GetItem<Chip>(combination->bomb);
        if (solution.bomb) solution.bombSlot = solution.GetCenteredSlot(&MatchAnalysis::CanMakeBomb, lastSwaped);
        return;
    }
}

bool MatchAnalysis::CanMakeBomb(const std::shared_ptr<SlotContent>& content) {
    if (!content) return false;
    const auto slot = content->slotModule ? content->slotModule->Slot() : nullptr;
    if (slot && slot->isChained) return false;
    // A power-up in place of a mystery chip would bury the chip or block hidden in it.
    if (const auto mystery = Korvane::KindPointerCast<RanbomChip>(content))
        if (const auto hidden = mystery->nextContent())
            return !Korvane::KindPointerCast<Chip>(hidden) && !Korvane::KindPointerCast<Block>(hidden);
    return true;
}

} // namespace KMatchThree::Core
