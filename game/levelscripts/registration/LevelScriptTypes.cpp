/*
 * Registers the level-script types group by group and connects the board to the goals. The board's
 * climbing-blocker generator knows nothing of the goal classes, so it is handed a function that
 * counts the goals still asking for blockers. That function captures nothing and works only on the
 * context passed to it.
 */
#include "game/levelscripts/registration/LevelScriptTypes.h"

#include "framework/core/contexts/LiveContext.h"
#include "game/board/teleport/ClimbBlockerGenerator.h"
#include "game/levelscripts/binder/GameBinder.h"
#include "game/levelscripts/completion/CompletionTypes.h"
#include "game/levelscripts/field/FieldNodeTypes.h"
#include "game/levelscripts/goals/ContentCollectionGoal.h"
#include "game/levelscripts/goals/GoalTypes.h"
#include "game/levelscripts/graph/LevelScriptGraphTypes.h"
#include "game/levelscripts/limitations/LimitationTypes.h"
#include "game/levelscripts/pipeline/PipelineTypes.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/levelscripts/tutorial/TutorialTypes.h"

namespace KMatchThree {

void RegisterLevelScriptTypes() {
    Core::RegisterLevelScriptGraphTypes();
    Core::RegisterFieldNodeTypes();
    Core::RegisterCompletionTypes();
    Core::RegisterLimitationTypes();
    Core::RegisterPipelineTypes();
    Core::RegisterGoalTypes();
    Core::RegisterBinderTypes();
    Core::RegisterTutorialTypes();
    // The climbing-blocker generators of the board ask the goals, which live here, whether more are wanted.
    Core::ClimbBlockerGenerator::SetGoalQuery([](const Korvane::ContentManager::LiveContext& context) {
        // Two "ClimbBlocker" goals of which one still wants blockers give 1; a context without
        // such goals gives 0.
        std::int32_t wanting = 0;
        for (const auto& goal : context.GetAll<Core::ContentCollectionGoal>())
            if (goal->contentID == "ClimbBlocker" && goal->CanClimbBlockerGen()) ++wanting;
        return wanting;
    });
    Core::RegisterSpaceTypes();
}

} // namespace KMatchThree
