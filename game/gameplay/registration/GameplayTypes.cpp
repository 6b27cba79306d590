#include "game/gameplay/registration/GameplayTypes.h"

#include "framework/core/types/TypeRegistry.h"

namespace KMatchThree {

void RegisterGameplayTypes() { [[maybe_unused]] Korvane::TypeRegistry& registry = Korvane::TypeRegistry::Instance(); }

} // namespace KMatchThree
