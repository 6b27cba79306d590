/*
 * Checks that ClearFieldNode takes the board from the task pipeline, kills the field's chips, and
 * gives the board back before the field is pushed on. The trace of started tasks, the list of
 * external tasks and IsWaitingForPlayerTurn show who holds the board at each point.
 */
#include "game/levelscripts/field/ClearFieldNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "game/gameplay/tasks/ExternalTask.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace LevelScriptTest;

class ClearFieldNodeTest : public LevelScriptFixture {
protected:
    std::vector<std::shared_ptr<ScriptChip>> Chips(int count) {
        std::vector<std::shared_ptr<ScriptChip>> chips;
        for (int index = 0; index < count; ++index) {
            chips.push_back(std::make_shared<ScriptChip>());
            // The chips join the field as content without being placed in a slot.
            field->AddContent(chips.back());
        }
        return chips;
    }
};

TEST_F(ClearFieldNodeTest, EveryChipIsKilledWhileTheNodeHoldsTheBoardThenGravityRunsBeforeThePush) {
    OpenPlay();
    const auto chips = Chips(5);
    GraphBuilder builder;
    auto node = NodeWithOutput<ClearFieldNode>(builder);
    // Drops the tasks recorded so far, so that the first entry later is the node's gravity task.
    trace.clear();
    Trigger(*node, LevelScriptNode::With(field));
    Frames(3);
    EXPECT_TRUE(trace.empty()) << "the pipeline waits while the node owns the board";
    EXPECT_FALSE(gameplay->IsWaitingForPlayerTurn());
    for (const auto& chip : chips) EXPECT_TRUE(chip->isKilled()) << "no chip is skipped by the walk";
    EXPECT_TRUE(received->empty());

    Frames(25);
    ASSERT_EQ(received->size(), 1u) << "after 0.3 s and the gravity task's start";
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "GravityTask");
    EXPECT_TRUE(gameplay->externalTasks.empty());
    Frames(3);
    EXPECT_TRUE(gameplay->IsWaitingForPlayerTurn()) << "the board went back to the pipeline";
}

TEST_F(ClearFieldNodeTest, AStoppedClearGivesTheBoardBack) {
    OpenPlay();
    Chips(2);
    GraphBuilder builder;
    auto node = NodeWithOutput<ClearFieldNode>(builder);
    node->context = nullptr;
    auto logic = node->Logic(LevelScriptNode::With(field));
    // The test runs the routine itself so that it has the handles needed to stop it halfway.
    auto routine = space->coroutine->Run(logic);
    Frames(2);
    ASSERT_FALSE(gameplay->IsWaitingForPlayerTurn());
    space->coroutine->StopAll(logic);
    // Both handles are let go, since the external task is given back when the stopped routine is
    // destroyed.
    logic = Korvane::Enumerator();
    routine.reset();
    Frames(3);
    EXPECT_TRUE(gameplay->IsWaitingForPlayerTurn()) << "the external task was disposed with the routine";
    EXPECT_TRUE(received->empty());
}

TEST_F(ClearFieldNodeTest, WithoutALiveFieldNothingHappens) {
    OpenPlay();
    const auto chips = Chips(1);
    GraphBuilder builder;
    auto node = NodeWithOutput<ClearFieldNode>(builder);
    // Empty arguments carry no field, so the live field beside it must stay untouched.
    Trigger(*node, {});
    Frames(30);
    EXPECT_TRUE(received->empty());
    EXPECT_FALSE(chips[0]->isKilled());
    EXPECT_TRUE(gameplay->externalTasks.empty());
}

} // namespace
