#include "game/board/limiters/ChipLimiter.h"

#include "framework/core/contexts/LiveContext.h"
#include "game/board/chips/Chip.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/limiters/BoardChipCount.h"
#include "game/board/limiters/GravityTaskLink.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/Slots.h"

#include <algorithm>

namespace KMatchThree::Core {

bool ChipLimiter::IsAllowed(const std::shared_ptr<LevelContent>& prototype) const {
    return !prototype || prototype->ID() != chipID.value_or("") || currentCount < count;
}

void ChipLimiter::OnStartTask(const std::shared_ptr<LevelGameplayTask>& task) {
    if (GravityTaskLink::IsGravityTask(task)) currentCount = CountChipsOnBoard(registry.lock(), chipID.value_or(""));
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
    const auto own = context();
    registry = own ? own->GetArgument<Slots>() : nullptr;
    const auto controllerFound = own ? own->Get<ChipGeneratorController>() : nullptr;
    hub = controllerFound;
    if (events) {
        listened = events;
        std::weak_ptr<ChipLimiter> weak = std::static_pointer_cast<ChipLimiter>(shared_from_this());
        taskToken = events->onStartTask.Add([weak](std::shared_ptr<LevelGameplayTask> task) {
            if (const auto self = weak.lock()) self->OnStartTask(task);
        });
        generateToken =
            events->onGenerate.Add([weak](std::shared_ptr<ChipGenerator> generator, std::shared_ptr<Chip> chip) {
                if (const auto self = weak.lock()) self->OnGenerate(generator, chip);
            });
    }
    if (controllerFound)
        controllerFound->limiters.emplace_back(std::static_pointer_cast<ChipLimiter>(shared_from_this()));
}

void ChipLimiter::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    if (const auto hubNow = listened.lock()) {
        hubNow->onStartTask.Remove(taskToken);
        hubNow->onGenerate.Remove(generateToken);
    }
    listened.reset();
    if (const auto owner = hub.lock()) {
        const ChipLimiter* self = this;
        std::erase_if(owner->limiters, [self](const std::weak_ptr<ChipLimiter>& entry) {
            const auto limiter = entry.lock();
            return !limiter || limiter.get() == self;
        });
    }
    LevelExtension::OnRemoveFromSpace(target);
}

} // namespace KMatchThree::Core
