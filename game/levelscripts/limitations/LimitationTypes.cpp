#include "game/levelscripts/limitations/LimitationTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "game/levelscripts/limitations/LevelLimitationBody.h"
#include "game/levelscripts/limitations/LevelMovements.h"

namespace KMatchThree::Core {

void RegisterLimitationTypes() {
    Korvane::TypeRegistry& types = Korvane::TypeRegistry::Instance();
    types.Register<LevelMovements, LevelLimitation>("KMatchThree.Core.LevelMovements");
    types.Register<LevelLimitationBody, Korvane::Spaces::SpaceObject>("KMatchThree.Core.LevelLimitationBody");
    // Every level start copies its move limit from the catalogue; the text it would otherwise go through carries
    // the entity's own fields only, which the content's copy gives.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<LevelMovements>();
}

} // namespace KMatchThree::Core
