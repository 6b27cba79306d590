/*
 * Checks when the two waiting nodes pass on the field they were triggered with: one once the
 * gameplay is waiting again, the other once the level is complete. A condition that already holds
 * is answered inside the trigger, otherwise the push comes in a later frame.
 */
#include "game/levelscripts/field/WaitTaskNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "game/gameplay/tasks/MatchingTask.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

class WaitTaskNodeTest : public LevelScriptFixture {};

TEST_F(WaitTaskNodeTest, TheWaitTaskNodePassesTheFieldOnOnceTheBoardRests) {
    OpenPlay();
    ASSERT_TRUE(Waiting());
    GraphBuilder builder;
    auto node = NodeWithOutput<WaitTaskNode>(builder);
    Trigger(*node, LevelScriptNode::With(field));
    EXPECT_EQ(received->size(), 1u) << "a board at rest passes inside the push";

    gameplay->NextTask<MatchingTask>();
    // The new task has to start before the trigger, or the node would still find the board at
    // rest.
    Frame();
    ASSERT_FALSE(WaitTaskNode::IsWaiting(gameplay));
    Trigger(*node, LevelScriptNode::With(field));
    EXPECT_EQ(received->size(), 1u);
    Frames(3);
    ASSERT_EQ(received->size(), 2u);
    EXPECT_EQ(LevelScriptNode::FindField(received->back()), field);
}

TEST_F(WaitTaskNodeTest, TheWaitGoalsNodePushesWhenTheLevelIsCompleteAndAtOnceWhenItAlreadyIs) {
    OpenPlay();
    GraphBuilder builder;
    auto node = NodeWithOutput<WaitGoalsReachedNode>(builder);
    Trigger(*node, LevelScriptNode::With(field));
    Frames(2);
    EXPECT_TRUE(received->empty());
    // The state is set by hand, so no real goal has to be reached.
    gameplay->SetState(LevelGameplay::State::LevelComplete, true);
    Frame();
    EXPECT_EQ(received->size(), 1u);
    Trigger(*node, LevelScriptNode::With(field));
    EXPECT_EQ(received->size(), 2u) << "already complete: pushed within the first step";
}

TEST_F(WaitTaskNodeTest, WithoutALiveFieldOrAGameplayNeitherNodePushes) {
    OpenField();
    GraphBuilder builder;
    auto task = NodeWithOutput<WaitTaskNode>(builder);
    auto goals = NodeWithOutput<WaitGoalsReachedNode>(builder);
    Trigger(*task, {});
    Trigger(*goals, {});
    // This field is alive but has no gameplay, so there is nothing to wait for.
    Trigger(*goals, LevelScriptNode::With(field));
    Frames(2);
    EXPECT_TRUE(received->empty());
    EXPECT_EQ(WaitTaskNode::GameplayOf(field), nullptr);
}

} // namespace
