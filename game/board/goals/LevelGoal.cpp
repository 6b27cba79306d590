/*
 * Hands out the fail reason unless the goal is complete and has not failed.
 */
#include "game/board/goals/LevelGoal.h"

namespace KMatchThree::Core {

std::string LevelGoal::GetFailReason() const {
    if (IsFailed() || !IsComplete()) return failReason;
    return {};
}

} // namespace KMatchThree::Core
