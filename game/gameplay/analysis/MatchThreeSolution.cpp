/*
 * Builds the record of one match and picks the slot where its power-up will stand. Both
 * constructors drop nulls and repetitions before the potential is taken, so it equals the number
 * of distinct contents at that moment. GetCenteredSlot then reads the contents, type, center and
 * bomb, which have to be filled in before it is called.
 */
#include "game/gameplay/analysis/MatchThreeSolution.h"

#include "framework/core/values/KRandom.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Chip.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slot.h"

#include <algorithm>
#include <limits>
#include <span>

namespace KMatchThree::Core {

namespace {

std::shared_ptr<Slot> SlotOf(const std::shared_ptr<SlotContent>& content) {
    return content && content->slotModule ? content->slotModule->Slot() : nullptr;
}

} // namespace

MatchThreeSolution::MatchThreeSolution(const std::vector<std::shared_ptr<SlotContent>>& found,
                                       std::shared_ptr<Korvane::ContentManager::LiveContext> liveContext)
    : context(std::move(liveContext)) {
    contents.reserve(found.size());
    for (const auto& content : found)
        if (content && std::find(contents.begin(), contents.end(), content) == contents.end())
            contents.push_back(content);
    potential = count();
}

MatchThreeSolution::MatchThreeSolution(std::vector<std::shared_ptr<SlotContent>>&& found,
                                       std::shared_ptr<Korvane::ContentManager::LiveContext> liveContext)
    : contents(std::move(found)), context(std::move(liveContext)) {
    // Compacts in place: the first kept entries are the distinct contents so far. For a, null, a,
    // b the b moves to index 1, kept ends at 2 and the resize cuts the leftovers.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < contents.size(); ++index) {
        const auto& content = contents[index];
        const auto keptEnd = contents.begin() + static_cast<std::ptrdiff_t>(kept);
        if (!content || std::find(contents.begin(), keptEnd, content) != keptEnd) continue;
        if (index != kept) contents[kept] = std::move(contents[index]);
        ++kept;
    }
    contents.resize(kept);
    potential = count();
}

std::shared_ptr<Slot> MatchThreeSolution::GetCenteredSlot(const Condition& condition,
                                                          const std::vector<std::shared_ptr<Chip>>& lastSwaped) const {
    // An empty std::function throws when called, so a missing condition becomes the one that
    // accepts everything.
    const Condition accepts = condition ? condition : Condition(&NullCondition);
    std::vector<std::shared_ptr<SlotContent>> passing;
    for (const auto& content : contents)
        if (accepts(content)) passing.push_back(content);

    // Contents are walked in analysis order, so when two swapped chips both pass, the earlier
    // content wins, whatever their order in lastSwaped.
    if (bomb)
        for (const auto& content : passing)
            if (std::find(lastSwaped.begin(), lastSwaped.end(), content) != lastSwaped.end()) return SlotOf(content);

    if (Has(SolutionType::Square)) {
        for (const auto& content : contents)
            if (auto slot = SlotOf(content); slot && slot->coordinate == center) {
                if (slot->currentContent && accepts(slot->currentContent)) return slot;
                break;
            }
        // When nothing passes, a square falls back to all its contents, so the slot returned may
        // hold a content the condition refused. The other shapes return none in that case.
        const auto& pool = passing.empty() ? contents : passing;
        if (pool.empty()) return nullptr;
        auto board = contents.front()->field();
        if (!board) return SlotOf(pool.front());
        return SlotOf(board->random()->ValueRange(std::span<const std::shared_ptr<SlotContent>>(pool)));
    }

    std::shared_ptr<SlotContent> best;
    std::int32_t bestReach = std::numeric_limits<std::int32_t>::max();
    for (const auto& content : passing) {
        auto slot = SlotOf(content);
        if (!slot) continue;
        std::int32_t reach = 0;
        // The reach is the distance to the farthest other passing content, and the smallest reach
        // wins. With neighbours one apart, a row of four gives 3, 2, 2, 3; the strict comparison
        // below keeps the first 2.
        for (const auto& other : passing)
            if (auto otherSlot = SlotOf(other); otherSlot && other != content)
                reach = std::max(reach, slot->coordinate.FourSideDistanceTo(otherSlot->coordinate));
        if (reach < bestReach) {
            bestReach = reach;
            best = content;
        }
    }
    return SlotOf(best);
}

} // namespace KMatchThree::Core
