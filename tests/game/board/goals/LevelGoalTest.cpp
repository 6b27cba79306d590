/*
 * Checks that a level goal hands out its fail text unless it is complete and not failed, through a
 * subclass whose two answers are plain fields.
 */
#include "game/board/goals/LevelGoal.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;

class Goal final : public LevelGoal {
public:
    bool IsComplete() const override { return complete; }
    bool IsFailed() const override { return failed; }
    bool complete = false;
    bool failed = false;
};

TEST(LevelGoalTest, TheFailReasonShowsWhileTheGoalIsFailedOrIncomplete) {
    const struct {
        bool complete;
        bool failed;
        const char* reason;
    } cases[] = {
        {false, false, "Collect 10"}, {false, true, "Collect 10"}, {true, true, "Collect 10"}, {true, false, ""}};
    for (const auto& row : cases) {
        Goal goal;
        goal.failReason = "Collect 10";
        goal.complete = row.complete;
        goal.failed = row.failed;
        // The two flags print run together, complete first, so a failure names its row.
        EXPECT_EQ(goal.GetFailReason(), row.reason) << row.complete << row.failed;
    }
}

} // namespace
