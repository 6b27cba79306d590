/*
 * Makes LevelCompleteNode known to the type registry by its full name, with LevelFinalNode as its
 * base.
 */
#include "game/levelscripts/completion/CompletionTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/levelscripts/completion/LevelCompleteNode.h"

namespace KMatchThree::Core {

void RegisterCompletionTypes() {
    Korvane::TypeRegistry::Instance().Register<LevelCompleteNode, LevelFinalNode>("KMatchThree.Core.LevelCompleteNode");
}

} // namespace KMatchThree::Core
