#include "game/levelscripts/registration/LevelScriptTypes.h"

#include "framework/core/types/TypeRegistry.h"

namespace KMatchThree {

void RegisterLevelScriptTypes() {
    [[maybe_unused]] Korvane::TypeRegistry& registry = Korvane::TypeRegistry::Instance();
}

} // namespace KMatchThree
