#include "game/levelscripts/goals/CombinationsGoal.h"
#include "game/levelscripts/goals/GoalTypes.h"
#include "game/levelscripts/goals/StarGoal.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "framework/serialization/text/Serializator.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

class StarAndCombinationsGoalTest : public LevelScriptFixture {
protected:
    void SetUp() override {
        LevelScriptFixture::SetUp();
        RegisterGoalTypes();
        OpenPlay();
    }
    std::shared_ptr<StarGoal> Stars(std::int32_t count) {
        auto goal = std::make_shared<StarGoal>();
        goal->starCount = count;
        field->AddContent(goal);
        return goal;
    }
};

TEST_F(StarAndCombinationsGoalTest, AStarGoalCompletesWhenTheScoreReachesItsStarAndCountsStarsDown) {
    const auto goal = Stars(2);
    ASSERT_EQ(goal->score, score) << "the run's score is taken from the level space";
    EXPECT_FALSE(goal->IsComplete());
    EXPECT_EQ(goal->GetCounterValue(), "2");
    score->AddScore(60);
    EXPECT_EQ(goal->stars, 1);
    EXPECT_FALSE(goal->IsComplete());
    score->AddScore(300);
    EXPECT_TRUE(goal->IsComplete());
    EXPECT_EQ(goal->stars, 2) << "it stops listening once its star is reached";
    EXPECT_EQ(goal->GetCounterIntValue(), 0);
}

TEST_F(StarAndCombinationsGoalTest, AStarGoalForNoStarOrAFourthStarIsNeverComplete) {
    const auto none = Stars(0);
    const auto fourth = Stars(4);
    score->AddScore(10000);
    EXPECT_FALSE(none->IsComplete());
    EXPECT_FALSE(fourth->IsComplete());
    EXPECT_EQ(none->GetCounterIntValue(), 0) << "the counter never goes below 0";
    EXPECT_EQ(fourth->GetCounterIntValue(), 1);
}

TEST_F(StarAndCombinationsGoalTest, ACombinationsGoalCountsMatchesDownToZeroAndThenStopsListening) {
    auto goal = std::make_shared<CombinationsGoal>();
    goal->count = 2;
    field->AddContent(goal);
    const auto listeners = field->events->onMatchSoultion.Count();
    field->events->onMatchSoultion.Invoke(nullptr);
    EXPECT_FALSE(goal->IsComplete());
    EXPECT_EQ(goal->GetCounterValue(), "1");
    field->events->onMatchSoultion.Invoke(nullptr);
    EXPECT_TRUE(goal->IsComplete());
    EXPECT_EQ(field->events->onMatchSoultion.Count(), listeners - 1);
    field->events->onMatchSoultion.Invoke(nullptr);
    EXPECT_EQ(goal->count, 0);

    auto done = std::make_shared<CombinationsGoal>();
    done->count = -1;
    field->AddContent(done);
    EXPECT_TRUE(done->IsComplete());
    EXPECT_EQ(done->GetCounterValue(), "0");
}

TEST_F(StarAndCombinationsGoalTest, GoalsRoundTripTheirKeys) {
    auto stars = std::make_shared<StarGoal>();
    stars->starCount = 2;
    stars->iconName = "StarIcon";
    stars->failReason = "Reach two stars";
    const auto text = Korvane::Serialization::Serializator::ToRaw(stars);
    StarGoal back;
    Korvane::Serialization::Serializator::FromTextData(back, text);
    EXPECT_EQ(back.starCount, 2) << text;
    EXPECT_EQ(back.iconName, "StarIcon");
    EXPECT_EQ(back.failReason, "Reach two stars");
}

} // namespace
