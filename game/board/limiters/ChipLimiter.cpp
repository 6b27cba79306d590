/*
 * Tracks how many chips of one ID are on the board and compares that with a limit. A gravity task
 * sets currentCount from a fresh count, and each generated chip of the ID adds one until the next.
 * SetupVariable supplies the ID and limit.
 */
#include "game/board/limiters/ChipLimiter.h"

#include "framework/core/contexts/LiveContext.h"
#include "game/board/chips/Chip.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/limiters/BoardChipCount.h"
#include "game/board/limiters/GravityTaskLink.h"
#include "game/board/limiters/LimiterLinks.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/Slots.h"

#include <algorithm>

namespace KMatchThree::Core {

bool ChipLimiter::IsAllowed(const std::shared_ptr<LevelContent>& prototype) const {
    // A null prototype or another ID always passes. With a count of 1, a matching chip passes at
    // currentCount 0 and is refused at 1.
    return !prototype || prototype->ID() != chipID.value_or("") || currentCount < count;
}

void ChipLimiter::OnStartTask(const std::shared_ptr<LevelGameplayTask>& task) {
    // The fresh count replaces the sum kept by OnGenerate, which is how chips that have left the
    // board drop out of it.
    if (GravityTaskLink::IsGravityTask(task)) currentCount = CountChipsOnBoard(links.slots(), chipID.value_or(""));
}

void ChipLimiter::OnGenerate(const std::shared_ptr<ChipGenerator>&, const std::shared_ptr<Chip>& chip) {
    if (chip && chip->ID() == chipID.value_or("")) ++currentCount;
}

std::vector<std::type_index> ChipLimiter::GetVariblesTypes() const {
    auto types = LevelExtension::GetVariblesTypes();
    types.emplace_back(typeid(ContentIDVariable));
    types.emplace_back(typeid(CountVariable));
    return types;
}

void ChipLimiter::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    LevelExtension::SetupVariable(variable);
    if (const auto* id = dynamic_cast<const ContentIDVariable*>(&variable))
        chipID = id->id;
    else if (const auto* limit = dynamic_cast<const CountVariable*>(&variable))
        count = limit->count;
}

void ChipLimiter::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelExtension::OnAddToSpace(target);
    const auto self = std::static_pointer_cast<ChipLimiter>(shared_from_this());
    // Join subscribes no level-start handler here, as this class has no OnLevelStart; currentCount
    // therefore starts from 0, not from a count of the board.
    const auto controllerFound = links.Join(self);
    if (controllerFound) controllerFound->limiters.emplace_back(self);
}

void ChipLimiter::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    links.Leave();
    // The controller link outlives Leave, so the list can still be reached; expired entries are
    // removed along with this one.
    if (const auto owner = links.controller()) LimiterLinks::Unlist(owner->limiters, this);
    LevelExtension::OnRemoveFromSpace(target);
}

} // namespace KMatchThree::Core
