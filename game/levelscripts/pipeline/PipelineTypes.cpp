/*
 * Enters the score pipeline and its views in the type registry, each with its base type and a name
 * string. The pipeline is a game entity, the views are behaviours.
 */
#include "game/levelscripts/pipeline/PipelineTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/levelscripts/pipeline/LevelScriptPipeline.h"
#include "game/levelscripts/views/FieldScoreBar.h"
#include "game/levelscripts/views/StarViews.h"

namespace KMatchThree::Core {

void RegisterPipelineTypes() {
    Korvane::TypeRegistry& types = Korvane::TypeRegistry::Instance();
    types.Register<LevelScriptPipeline, Korvane::GameEntity>("KMatchThree.Core.LevelScriptPipeline");
    types.Register<FieldScoreBar, Korvane::Behaviour>("KMatchThree.Core.FieldScoreBar");
    types.Register<FieldStarNotch, Korvane::Behaviour>("KMatchThree.Core.FieldStarNotch");
    // StarNotch and ScoreBar are registered under "KMatchThree.UI", unlike the others, so the name
    // cannot be derived from the namespace used here.
    types.Register<StarNotch, Korvane::Behaviour>("KMatchThree.UI.StarNotch");
    types.Register<ScoreBar, Korvane::Behaviour>("KMatchThree.UI.ScoreBar");
    types.Register<LevelCompleteStar, Korvane::Behaviour>("KMatchThree.Core.LevelCompleteStar");
    types.Register<CompleteStar, Korvane::Behaviour>("KMatchThree.Core.CompleteStar");
}

} // namespace KMatchThree::Core
