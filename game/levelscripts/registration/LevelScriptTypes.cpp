#include "game/levelscripts/registration/LevelScriptTypes.h"

#include "game/levelscripts/field/FieldNodeTypes.h"
#include "game/levelscripts/graph/LevelScriptGraphTypes.h"

namespace KMatchThree {

void RegisterLevelScriptTypes() {
    Core::RegisterLevelScriptGraphTypes();
    Core::RegisterFieldNodeTypes();
}

} // namespace KMatchThree
