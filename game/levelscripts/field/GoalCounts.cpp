/*
 * Takes a snapshot of the remaining amounts of a level's goals, as a fixed array that is filled by
 * position.
 */
#include "game/levelscripts/field/GoalCounts.h"

#include "engine/platform/Debug.h"
#include "framework/core/contexts/LiveContext.h"
#include "game/board/goals/LevelGoal.h"

#include <string>

namespace KMatchThree::Core {

std::array<std::int32_t, GoalCounts::size>
GoalCounts::Fill(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    std::array<std::int32_t, size> counts{};
    if (!context) return counts;
    const auto goals = context->GetAll<LevelGoal>();
    // The goal's position picks the entry, so a goal that is no IGoalCounter leaves a 0 behind:
    // amounts 5, none, 3 give 5, 0, 3, 0.
    for (std::size_t index = 0; index < goals.size() && index < size; ++index)
        if (const auto counter = std::dynamic_pointer_cast<IGoalCounter>(goals[index]))
            counts[index] = counter->GetCounterIntValue();
    if (goals.size() > size)
        Engine::Debug::LogWarning("The level has " + std::to_string(goals.size()) +
                                  " goals; the play log counts the first " + std::to_string(size) + " of them");
    return counts;
}

} // namespace KMatchThree::Core
