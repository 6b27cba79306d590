/*
 * Ties a task to the gameplay that runs it and to its field through weak references. Bind has to
 * run before OnCreate, which reaches the event hub through the gameplay's context and leaves
 * events null if the gameplay or its context is missing.
 */
#include "game/gameplay/pipeline/LevelGameplayTask.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/types/TypeRegistry.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/field/Field.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

#include <typeindex>

namespace KMatchThree::Core {

std::string LevelGameplayTask::ToString() const {
    // The short class name: the last part of the registered dotted name.
    const auto* info = Korvane::TypeRegistry::Instance().Find(std::type_index(typeid(*this)));
    // A class absent from the registry falls back to its implementation-defined type name.
    return info ? std::string(info->Name()) : std::string(typeid(*this).name());
}

void LevelGameplayTask::OnCreate() {
    if (const auto own = context()) events = own->GetArgument<LevelEvents>();
}

std::shared_ptr<Korvane::ContentManager::LiveContext> LevelGameplayTask::context() const {
    const auto owner = gameplay();
    return owner ? owner->context() : nullptr;
}

void LevelGameplayTask::Bind(const std::shared_ptr<LevelGameplay>& owner, const std::shared_ptr<Field>& board) {
    gameplayReference = owner;
    fieldReference = board;
}

} // namespace KMatchThree::Core
