/*
 * Keeps running chip counts per case and answers from them whether a chip may or must be
 * generated. OnLevelStart sets the counts from the board, OnGenerate raises them with each chip
 * made, and OnStartTask corrects the board count when a gravity task begins. IsAllowed and
 * IsForceGen only read them, both through CaseOf and Exhausted. The handlers run through the
 * events that links joins when the limiter enters a space.
 */
#include "game/board/limiters/ChipCountLimiter.h"

#include "framework/core/contexts/LiveContext.h"
#include "game/board/chips/Chip.h"
#include "game/board/generators/ChipGenerator.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/limiters/BoardChipCount.h"
#include "game/board/limiters/GravityTaskLink.h"
#include "game/board/limiters/LimiterLinks.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/records/CaseVariables.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;

namespace {

// The pointer leads into entry.genCount, so it holds only until that list next changes. Null means
// the cell has no counter.
std::int32_t* GenCountOf(ChipCountLimiterCase& entry, int2 coordinate) {
    for (auto& [point, count] : entry.genCount)
        if (point == coordinate) return &count;
    return nullptr;
}

const std::int32_t* GenCountOf(const ChipCountLimiterCase& entry, int2 coordinate) {
    for (const auto& [point, count] : entry.genCount)
        if (point == coordinate) return &count;
    return nullptr;
}

} // namespace

std::shared_ptr<ChipCountLimiter::CCLCase>
ChipCountLimiter::CaseOf(const std::shared_ptr<LevelContent>& prototype) const {
    if (!prototype) return nullptr;
    const std::string id = prototype->ID();
    // A case without a chipID never matches, because an empty optional is unequal to every string.
    for (const auto& entry : cases)
        if (entry && entry->chipID == id) return entry;
    return nullptr;
}

// The level total and the board count bind every generator; the per-generator count is checked
// only when a generator with a slot module is given. With count 10, max 3 and active 2, a total of
// 6 with 2 on the board still blocks a generator that has made 2.
bool ChipCountLimiter::Exhausted(const CCLCase& entry, const std::shared_ptr<ChipGenerator>& generator) const {
    if (entry.totalCount >= entry.count || entry.inBoardCount >= entry.max) return true;
    if (!generator || !generator->slotModule) return false;
    const std::int32_t* made = GenCountOf(entry, generator->slotModule->Center());
    // A generator in a cell that had none at level start has no counter, so active does not limit
    // it.
    return made && *made >= entry.active;
}

bool ChipCountLimiter::IsAllowed(const std::shared_ptr<ChipGenerator>& generator,
                                 const std::shared_ptr<LevelContent>& prototype) const {
    const auto entry = CaseOf(prototype);
    return !entry || !Exhausted(*entry, generator);
}

bool ChipCountLimiter::IsForceGen(const std::shared_ptr<ChipGenerator>& generator,
                                  const std::shared_ptr<LevelContent>& prototype) const {
    const auto entry = CaseOf(prototype);
    // The limits win over the minimum: a case below min is not forced once it is exhausted.
    if (!entry || Exhausted(*entry, generator)) return false;
    return entry->inBoardCount < entry->min;
}

void ChipCountLimiter::OnLevelStart() {
    const auto board = slots();
    for (const auto& entry : cases) {
        if (!entry) continue;
        // Chips already on the board count towards the level total: 4 at the start with a count of
        // 10 leave 6 to generate.
        entry->totalCount = entry->inBoardCount = CountChipsOnBoard(board, entry->chipID.value_or(""));
        entry->genCount.clear();
        if (!board) continue;
        for (const auto& [coordinate, slot] : board->all)
            if (slot && slot->GetContent<ChipGenerator>()) entry->genCount.emplace_back(coordinate, 0);
    }
}

void ChipCountLimiter::OnStartTask(const std::shared_ptr<LevelGameplayTask>& task) {
    if (!GravityTaskLink::IsGravityTask(task)) return;
    const auto board = slots();
    // Only the board count is taken anew. The level total and the per-generator counts keep
    // rising, since chips that have left the board still count as made.
    for (const auto& entry : cases)
        if (entry) entry->inBoardCount = CountChipsOnBoard(board, entry->chipID.value_or(""));
}

void ChipCountLimiter::OnGenerate(const std::shared_ptr<ChipGenerator>& generator, const std::shared_ptr<Chip>& chip) {
    if (!chip) return;
    const std::string id = chip->ID();
    const auto found =
        std::find_if(cases.begin(), cases.end(), [&](const auto& entry) { return entry && entry->chipID == id; });
    if (found == cases.end()) return;
    auto& entry = **found;
    ++entry.totalCount;
    // Keeps the board count current between gravity tasks, so several chips made in one task
    // cannot all pass on the same old number.
    ++entry.inBoardCount;
    if (generator && generator->slotModule)
        if (std::int32_t* made = GenCountOf(entry, generator->slotModule->Center())) ++*made;
}

std::vector<std::type_index> ChipCountLimiter::GetVariblesTypes() const {
    auto types = LevelExtension::GetVariblesTypes();
    types.emplace_back(typeid(CCLCasesVariable));
    return types;
}

void ChipCountLimiter::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    LevelExtension::SetupVariable(variable);
    // Copies the pointers, not the cases, so the counts are written into the same objects the
    // variable holds.
    if (const auto* list = dynamic_cast<const CCLCasesVariable*>(&variable)) cases = list->cases;
}

void ChipCountLimiter::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelExtension::OnAddToSpace(target);
    const auto self = std::static_pointer_cast<ChipCountLimiter>(shared_from_this());
    const auto controllerFound = links.Join(self);
    if (controllerFound) controllerFound->countLimiters.emplace_back(self);
}

void ChipCountLimiter::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    // Leave drops the event handlers but keeps the link to the controller, which the next line
    // needs to take this limiter off its list.
    links.Leave();
    if (const auto owner = links.controller()) LimiterLinks::Unlist(owner->countLimiters, this);
    LevelExtension::OnRemoveFromSpace(target);
}

} // namespace KMatchThree::Core
