/*
 * Chains the puzzle's registrations with the board first, as the level scripts' registration has
 * to follow the board's.
 */
#include "game/levelscripts/registration/PuzzleTypes.h"

#include "game/board/registration/BoardTypes.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/levelscripts/registration/LevelScriptTypes.h"

namespace KMatchThree {

void RegisterPuzzleTypes() {
    RegisterBoardTypes();
    RegisterGameplayTypes();
    RegisterLevelScriptTypes();
}

} // namespace KMatchThree
