#include "game/board/run/PuzzleRun.h"

#include "game/board/modifiers/LevelSpaceLists.h"

namespace KMatchThree::Core {

void PuzzleRun::Reset() {
    continueCount = 0;
    skipTutorial = false;
    logTutorialEvent = false;
    skipClear = false;
    enableReaction = false;
    maskSpreadReaction = false;
    IsReachTherGoal = false;
    IsBonusTime = false;
    LevelSpaceLists::Reset();
}

} // namespace KMatchThree::Core
