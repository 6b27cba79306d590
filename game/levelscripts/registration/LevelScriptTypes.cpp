#include "game/levelscripts/registration/LevelScriptTypes.h"

#include "game/levelscripts/completion/CompletionTypes.h"
#include "game/levelscripts/field/FieldNodeTypes.h"
#include "game/levelscripts/graph/LevelScriptGraphTypes.h"
#include "game/levelscripts/limitations/LimitationTypes.h"
#include "game/levelscripts/pipeline/PipelineTypes.h"

namespace KMatchThree {

void RegisterLevelScriptTypes() {
    Core::RegisterLevelScriptGraphTypes();
    Core::RegisterFieldNodeTypes();
    Core::RegisterCompletionTypes();
    Core::RegisterLimitationTypes();
    Core::RegisterPipelineTypes();
}

} // namespace KMatchThree
