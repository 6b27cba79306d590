/*
 * Checks goals that finish on a star rating, on a number of matches or on collected colours. In
 * the first tests a goal is configured, then added to the field, where it starts to listen; the
 * test raises the score or invokes the match event and reads completion and the counter back. The
 * last two tests use goals that never join the field and compare them before and after
 * serialization and cloning.
 */
#include "game/levelscripts/goals/ColorCollectionGoal.h"
#include "game/levelscripts/goals/CombinationsGoal.h"
#include "game/levelscripts/goals/GoalTypes.h"
#include "game/levelscripts/goals/StarGoal.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace LevelScriptTest;

class StarAndCombinationsGoalTest : public LevelScriptFixture {
protected:
    void SetUp() override {
        LevelScriptFixture::SetUp();
        RegisterGoalTypes();
        OpenPlay();
    }
    // The star number is set before the goal joins the field, because joining is when it picks up
    // the run's score. The caller keeps the returned pointer to read the goal's state later.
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
    // 60 points earn one of the two stars, so the goal stays open. The 300 added next bring the
    // total to 360, enough for the second star, and the counter ends at 2 - 2 = 0.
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
    // 10000 points give three stars, so the goal for a fourth is left with 4 - 3 = 1 on its
    // counter and stays open.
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
    // Read after the goal has joined, so its own handler is included and the number has to drop by
    // exactly one when the goal completes.
    const auto listeners = field->events->onMatchSoultion.Count();
    field->events->onMatchSoultion.Invoke(nullptr);
    EXPECT_FALSE(goal->IsComplete());
    EXPECT_EQ(goal->GetCounterValue(), "1");
    field->events->onMatchSoultion.Invoke(nullptr);
    EXPECT_TRUE(goal->IsComplete());
    EXPECT_EQ(field->events->onMatchSoultion.Count(), listeners - 1);
    // A match after completion must not take the count on to -1.
    field->events->onMatchSoultion.Invoke(nullptr);
    EXPECT_EQ(goal->count, 0);

    auto done = std::make_shared<CombinationsGoal>();
    // A count that starts below zero is complete without any match, and the counter text is held
    // at 0 instead of showing -1.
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

// Every level start copies its goals: the copy must be the one the text gives, counts and colours (which come from
// the design's variables, not the text) left at the new goal's own.
TEST_F(StarAndCombinationsGoalTest, ColourAndCombinationGoalsCloneFieldByFieldAsThroughTheirText) {
    namespace Extensions = Korvane::Serialization::ISerializableExtensions;
    using Clones = std::pair<std::shared_ptr<LevelGoal>, std::shared_ptr<LevelGoal>>;
    // Clones one goal by both routes and requires the same dynamic type and the same text. Equal
    // text says nothing about members that are not written to it, so both clones are returned for
    // the caller to compare those directly.
    const auto same = [](const LevelGoal& goal, const std::string& what) -> Clones {
        EXPECT_TRUE(Korvane::Serialization::FieldCopy::TryCopy(goal)) << what << " is copied field by field";
        const auto fieldwise = Extensions::CloneObject(goal);
        const auto throughText = Extensions::CloneThroughText(goal);
        // The ASSERT macros only work in functions returning void, so here a failed clone is
        // recorded with ADD_FAILURE and an empty pair is returned before typeid would dereference
        // a null pointer.
        if (!fieldwise || !throughText) {
            ADD_FAILURE() << what << " cannot be cloned";
            return {};
        }
        EXPECT_EQ(typeid(*fieldwise), typeid(*throughText)) << what;
        EXPECT_EQ(Korvane::Serialization::Serializator::ToRaw(fieldwise),
                  Korvane::Serialization::Serializator::ToRaw(throughText))
            << what;
        return {std::dynamic_pointer_cast<LevelGoal>(fieldwise), std::dynamic_pointer_cast<LevelGoal>(throughText)};
    };
    const auto colour = std::make_shared<ColorCollectionGoal>();
    const auto combinations = std::make_shared<CombinationsGoal>();
    const std::vector<std::shared_ptr<LevelGoal>> goals = {colour, combinations};
    for (const auto& goal : goals) same(*goal, std::string(typeid(*goal).name()) + " as made");
    // The quotes have to survive writing and reading for the two clones to give equal text.
    colour->ID("Red \"quoted\"");
    colour->failReason = "Collect the reds";
    colour->collectingEffect = "Fly";
    colour->count = 7;
    colour->colorInfo = ItemColorInfo::ByID(3);
    combinations->ID("Matches");
    combinations->failReason = "Make matches";
    combinations->iconName = "MatchIcon";
    combinations->count = 3;
    for (const auto& goal : goals) {
        const auto [copied, read] = same(*goal, std::string(typeid(*goal).name()) + " changed");
        ASSERT_TRUE(copied && read);
        // The pointer cast chooses the branch, while the reference casts throw std::bad_cast if a
        // clone has another type. Values are compared clone against clone, not with the 7 and 3
        // set on the sources.
        if (const auto* copiedColour = dynamic_cast<const ColorCollectionGoal*>(copied.get())) {
            const auto& readColour = dynamic_cast<const ColorCollectionGoal&>(*read);
            EXPECT_EQ(copiedColour->count, readColour.count);
            EXPECT_EQ(copiedColour->colorInfo.ID, readColour.colorInfo.ID);
            EXPECT_EQ(copiedColour->colorInfo.type, readColour.colorInfo.type);
        } else {
            EXPECT_EQ(dynamic_cast<const CombinationsGoal&>(*copied).count,
                      dynamic_cast<const CombinationsGoal&>(*read).count);
        }
    }
}

} // namespace
