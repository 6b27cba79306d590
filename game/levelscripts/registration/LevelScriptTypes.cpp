#include "game/levelscripts/registration/LevelScriptTypes.h"

#include "game/levelscripts/binder/GameBinder.h"
#include "game/levelscripts/completion/CompletionTypes.h"
#include "game/levelscripts/field/FieldNodeTypes.h"
#include "game/levelscripts/goals/GoalTypes.h"
#include "game/levelscripts/graph/LevelScriptGraphTypes.h"
#include "game/levelscripts/limitations/LimitationTypes.h"
#include "game/levelscripts/pipeline/PipelineTypes.h"
#include "game/levelscripts/space/PuzzleSpace.h"

namespace KMatchThree {

void RegisterLevelScriptTypes() {
    Core::RegisterLevelScriptGraphTypes();
    Core::RegisterFieldNodeTypes();
    Core::RegisterCompletionTypes();
    Core::RegisterLimitationTypes();
    Core::RegisterPipelineTypes();
    Core::RegisterGoalTypes();
    Core::RegisterBinderTypes();
    Core::RegisterSpaceTypes();
}

} // namespace KMatchThree
