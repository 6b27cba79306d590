/*
 * Puts the static run state, swapHelpEnd aside, back to its initial values; clearing the lists
 * releases their shares of the listed pieces.
 */
#include "game/board/run/PuzzleRun.h"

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
    teleportList.clear();
    sinkerList.clear();
    sinkerTargetList.clear();
    throughableBockerList.clear();
}

} // namespace KMatchThree::Core
