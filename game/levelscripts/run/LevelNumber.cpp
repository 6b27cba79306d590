/*
 * Reads the level number from the script stored in a space's context.
 */
#include "game/levelscripts/run/LevelNumber.h"

#include "framework/core/contexts/LiveContext.h"
#include "game/board/levels/LevelScriptOrdered.h"

namespace KMatchThree::Core {

std::int32_t LevelNumber::Current(const std::shared_ptr<Korvane::ContentManager::LiveContext>& spaceContext) {
    if (!spaceContext) return 0;
    // The script is stored under its base type, so the cast tells whether it is numbered; null
    // gives 0 below.
    const auto ordered = std::dynamic_pointer_cast<LevelScriptOrdered>(spaceContext->GetArgument<LevelScriptBase>());
    return ordered ? ordered->order : 0;
}

} // namespace KMatchThree::Core
