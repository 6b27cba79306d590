/*
 * Checks what the pipeline sets up when it enters the level space, and how the shown score follows
 * the real one. On entry it puts an event hub and then a score into the context, handing the score
 * its star thresholds, and passes those thresholds to the score bar and the star notch. From then
 * on the shown value moves towards the score once per frame, so views and thresholds must be in
 * place before the pipeline is added.
 */
#include "game/levelscripts/pipeline/LevelScriptPipeline.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/Behaviour.h"
#include "game/board/events/LevelScriptEvents.h"
#include "game/board/levels/LevelStars.h"
#include "game/gameplay/score/Score.h"
#include "game/levelscripts/views/FieldScoreBar.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

class LevelScriptPipelineTest : public LevelScriptFixture {
protected:
    // The ID is set before registering, as the view is looked up by it. The view is also kept in
    // the list so that TearDown can unregister it.
    template <class B> std::shared_ptr<B> View(const char* id) {
        auto view = std::make_shared<B>();
        view->contextTag({id, false});
        Engine::GameObject::Create(id)->AddComponent(view);
        Korvane::Behaviour::Register(view);
        views.push_back(view);
        return view;
    }
    void TearDown() override {
        for (const auto& view : views) Korvane::Behaviour::Unregister(view);
        LevelScriptFixture::TearDown();
    }
    std::vector<std::shared_ptr<Korvane::IBehaviour>> views;
};

TEST_F(LevelScriptPipelineTest, EnteringTheSpaceMakesTheRunsEventHubAndTheScoreWithTheScriptsStars) {
    OpenField();
    auto pipeline = std::make_shared<LevelScriptPipeline>();
    EXPECT_EQ(pipeline->stars->First, 50);
    pipeline->stars->First = 10;
    pipeline->stars->Second = 20;
    pipeline->stars->Third = 30;
    space->AddItem(pipeline);
    const auto events = space->context()->GetArgument<KMatchThree::LevelScriptEvents>();
    ASSERT_TRUE(events);
    const auto score = space->context()->Get<Score>();
    ASSERT_TRUE(score);
    EXPECT_EQ(score, pipeline->score);
    EXPECT_EQ(score->events, events) << "the score finds the hub made before it";
    EXPECT_EQ(score->stars.First, 10);
    EXPECT_EQ(score->stars.Second, 20);
    EXPECT_EQ(score->stars.Third, 30);
}

TEST_F(LevelScriptPipelineTest, TheScoreShownCountsUpToTheScoreFrameByFrame) {
    OpenField();
    auto bar = View<FieldScoreBar>(FieldScoreBar::behaviourID);
    auto notch = View<FieldStarNotch>(FieldStarNotch::behaviourID);
    auto pipeline = std::make_shared<LevelScriptPipeline>();
    pipeline->stars->Third = 900;
    space->AddItem(pipeline);
    EXPECT_TRUE(pipeline->initPosition);
    EXPECT_EQ(bar->starPositions, (std::array<std::int32_t, 3>{50, 100, 900}));
    EXPECT_EQ(notch->thresholds, (std::array<std::int32_t, 3>{50, 100, 900}));
    EXPECT_EQ(bar->fillValue, 0);

    pipeline->score->AddScore(1000);
    std::vector<int> shown;
    // The limit of 100 frames ends the loop even if the shown value never reaches 1000.
    for (int frame = 0; frame < 100 && bar->fillValue != 1000; ++frame) {
        Frame();
        shown.push_back(bar->fillValue);
        EXPECT_EQ(notch->shownValue, bar->fillValue);
    }
    ASSERT_GE(shown.size(), 3u);
    // The steps shrink with the gap. A twentieth of the gap rounded down, plus one, gives these
    // figures: 1000 gives 51, 949 gives 48, 901 gives 46. The plus one lets the value arrive
    // instead of stalling once the gap is under 20.
    EXPECT_EQ((std::vector<int>{shown[0], shown[1], shown[2]}), (std::vector<int>{51, 99, 145}));
    EXPECT_EQ(shown.size(), 87u) << "1000 is reached exactly, in the last of 87 frames";
    EXPECT_EQ(shown.back(), 1000);

    pipeline->score->AddScore(1);
    Frame();
    EXPECT_EQ(bar->fillValue, 1001) << "a value 1 away is reached in one frame";
}

} // namespace
