#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree::Core {

// TODO(issue-23): the goal base class takes this as its own virtual (GetCounterIntValue), which
// the goals give; until then the goals that count implement it beside LevelGoal.
/// A goal's remaining amount as an integer, logged in the play log.
class IGoalCounter {
public:
    virtual ~IGoalCounter() = default;
    /// What remains to be done for the goal.
    virtual std::int32_t GetCounterIntValue() const = 0;
};

/// The goal counts of a level as the play log takes them: four counters.
class GoalCounts {
public:
    /// The number of goal counters of the play log.
    static constexpr std::size_t size = 4;

    /// The counter value of each goal of the context, in the context's order; entries without a goal
    /// stay 0. Goals past the fourth are left out with a logged warning.
    static std::array<std::int32_t, size> Fill(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context);
};

} // namespace KMatchThree::Core
