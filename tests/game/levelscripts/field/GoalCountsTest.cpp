/*
 * Checks that GoalCounts::Fill turns the goals in a field's context into four numbers in context
 * order. Counters come from IGoalCounter; missing goals and goals without a counter give 0.
 */
#include "game/levelscripts/field/GoalCounts.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "engine/platform/Debug.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

class GoalCountsTest : public LevelScriptFixture {};

// A goal that reports what remains.
class CountedGoal final : public LevelGoal, public IGoalCounter {
public:
    explicit CountedGoal(int left = 0) : left(left) {}
    std::int32_t GetCounterIntValue() const override { return left; }
    int left;
};

TEST_F(GoalCountsTest, FewerThanFourGoalsLeaveZerosAndMoreThanFourCountTheFirstFourWithAWarning) {
    OpenField();
    EXPECT_EQ(GoalCounts::Fill(field->fieldContext), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    field->AddContent(std::make_shared<CountedGoal>(7));
    // Takes its place in the row although it has no counter, so 3 lands third and not second.
    field->AddContent(std::make_shared<ScriptGoal>());
    field->AddContent(std::make_shared<CountedGoal>(3));
    EXPECT_EQ(GoalCounts::Fill(field->fieldContext), (std::array<std::int32_t, 4>{7, 0, 3, 0}))
        << "in context order; a goal without a counter counts 0";

    // Six goals now read 7, 0, 3, 1, 9, 8; the last two fall outside the four places.
    field->AddContent(std::make_shared<CountedGoal>(1));
    field->AddContent(std::make_shared<CountedGoal>(9));
    field->AddContent(std::make_shared<CountedGoal>(8));
    std::vector<std::string> warnings;
    // Listens only around the third Fill, and is removed again because the callback writes to a
    // local vector.
    const auto token = Engine::Debug::AddListener([&](Engine::LogType type, std::string_view message) {
        if (type == Engine::LogType::Warning) warnings.emplace_back(message);
    });
    EXPECT_EQ(GoalCounts::Fill(field->fieldContext), (std::array<std::int32_t, 4>{7, 0, 3, 1}));
    Engine::Debug::RemoveListener(token);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("6 goals"), std::string::npos) << warnings[0];
}

} // namespace
