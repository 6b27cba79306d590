#include "game/levelscripts/limitations/LimitationTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/levelscripts/limitations/LevelLimitationBody.h"
#include "game/levelscripts/limitations/LevelMovements.h"

namespace KMatchThree::Core {

void RegisterLimitationTypes() {
    Korvane::TypeRegistry& types = Korvane::TypeRegistry::Instance();
    types.Register<LevelMovements, LevelLimitation>("KMatchThree.Core.LevelMovements");
    types.Register<LevelLimitationBody, Korvane::Spaces::SpaceObject>("KMatchThree.Core.LevelLimitationBody");
}

} // namespace KMatchThree::Core
