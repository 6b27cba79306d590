#pragma once

#include "framework/core/values/Int2.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/gameplay/analysis/SolutionType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree::Core {

class Chip;
class Slot;
class SlotContent;

/// One match found at one slot: its distinct contents in analysis order, the colour matched, its
/// shape, and the power-up it leaves with the slot that receives it.
class MatchThreeSolution {
public:
    /// Which contents may receive a power-up.
    using Condition = std::function<bool(const std::shared_ptr<SlotContent>&)>;

    /// The contents without repetitions (the first occurrence of each stays), in the given context.
    MatchThreeSolution(const std::vector<std::shared_ptr<SlotContent>>& found,
                       std::shared_ptr<Korvane::ContentManager::LiveContext> liveContext);
    /// The same from a list the solution may take over.
    MatchThreeSolution(std::vector<std::shared_ptr<SlotContent>>&& found,
                       std::shared_ptr<Korvane::ContentManager::LiveContext> liveContext);

    /// The condition that accepts every content.
    static bool NullCondition(const std::shared_ptr<SlotContent>&) { return true; }

    /// The number of distinct contents.
    std::int32_t potential = 0;
    /// The colour that was matched.
    ItemColorInfo colorInfo = ItemColorInfo::None;
    /// The matched contents, without repetitions, in analysis order.
    std::vector<std::shared_ptr<SlotContent>> contents;
    /// The prototype of the power-up the solution leaves; none when it leaves none.
    std::shared_ptr<Chip> bomb;
    /// The slot that receives the power-up; none when none.
    std::shared_ptr<Slot> bombSlot;
    /// The coordinate of the slot that was analysed.
    Korvane::Utilities::int2 center;
    /// The shape flags.
    SolutionType type = SolutionType::None;
    /// The gameplay's live context.
    std::shared_ptr<Korvane::ContentManager::LiveContext> context;

    /// The number of contents.
    std::int32_t count() const { return static_cast<std::int32_t>(contents.size()); }
    /// Whether the shape has every one of the flags.
    bool Has(SolutionType flags) const { return HasFlags(type, flags); }

    /// The slot that receives the power-up: for a solution with a prototype, the first passing content
    /// that is one of the last swapped chips; else for a square the analysed slot when its content
    /// passes, otherwise a drawn one; else the passing content nearest to all others.
    std::shared_ptr<Slot> GetCenteredSlot(const Condition& condition,
                                          const std::vector<std::shared_ptr<Chip>>& lastSwaped) const;
};

} // namespace KMatchThree::Core
