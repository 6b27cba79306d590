/*
 * Checks a node that holds a field back until a number of successful moves has been made. The
 * moves arrive through the field's event, but the node compares its count only in the frame step,
 * so a push follows the last move by a frame. A count of zero or less and a skipped tutorial both
 * bypass the wait.
 */
#include "game/levelscripts/field/WaitTurnNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

class WaitTurnNodeTest : public LevelScriptFixture {};

TEST_F(WaitTurnNodeTest, ACountOfZeroOrLessPassesTheFieldOnInsideThePush) {
    OpenField();
    for (const int count : {0, -3}) {
        // The received list is shared by the nodes of a test, so each round starts it empty.
        received->clear();
        GraphBuilder builder;
        auto node = NodeWithOutput<WaitTurnNode>(builder);
        node->turnsCount = count;
        Trigger(*node, LevelScriptNode::With(field));
        ASSERT_EQ(received->size(), 1u) << count;
        EXPECT_EQ(LevelScriptNode::FindField(received->front()), field);
    }
    EXPECT_TRUE(field->events->onMoveSuccess.Empty()) << "no handler was left behind";
}

TEST_F(WaitTurnNodeTest, WaitsForThatManySuccessfulMovesAndLeavesNoHandler) {
    OpenField();
    GraphBuilder builder;
    auto node = NodeWithOutput<WaitTurnNode>(builder);
    node->turnsCount = 2;
    Trigger(*node, LevelScriptNode::With(field));
    // One move of two: the frame after it must not push.
    field->events->onMoveSuccess.Invoke();
    Frame();
    EXPECT_TRUE(received->empty());
    field->events->onMoveSuccess.Invoke();
    EXPECT_TRUE(received->empty()) << "the count is checked once a frame";
    Frame();
    EXPECT_EQ(received->size(), 1u);
    EXPECT_TRUE(field->events->onMoveSuccess.Empty());
}

TEST_F(WaitTurnNodeTest, ASkippedTutorialEndsEveryWaitAndLaterOnesPassAtOnce) {
    OpenField();
    GraphBuilder builder;
    auto waiting = NodeWithOutput<WaitTurnNode>(builder);
    waiting->turnsCount = 5;
    Trigger(*waiting, LevelScriptNode::With(field));
    // The flag is static, so it reaches a node that is already waiting, here with none of its five
    // moves made.
    PuzzleSpace::skipTutorial = true;
    Frame();
    EXPECT_EQ(received->size(), 1u);
    auto later = NodeWithOutput<WaitTurnNode>(builder);
    later->turnsCount = 5;
    Trigger(*later, LevelScriptNode::With(field));
    EXPECT_EQ(received->size(), 2u);
    EXPECT_TRUE(field->events->onMoveSuccess.Empty());
}

TEST_F(WaitTurnNodeTest, WithoutALiveFieldNothingIsPushedAndTheCountIsItsKey) {
    OpenField();
    GraphBuilder builder;
    auto node = NodeWithOutput<WaitTurnNode>(builder);
    node->turnsCount = 0;
    Trigger(*node, {});
    // A dead field counts as no field, even with a count of zero that would otherwise pass at
    // once.
    field->Kill();
    Trigger(*node, LevelScriptNode::With(field));
    EXPECT_TRUE(received->empty());

    EXPECT_EQ(WaitTurnNode().turnsCount, 1);
    node->turnsCount = 4;
    const std::string text = BoardTest::Text(*node);
    // The text key is count, although the member is turnsCount.
    EXPECT_NE(text.find("\"count\":\"4\""), std::string::npos) << text;
    WaitTurnNode copy;
    // The written text has no outer braces, so they are added before it is read back.
    Korvane::Serialization::Reader reader("{" + text + "}");
    copy.Deserialize(reader);
    EXPECT_EQ(copy.turnsCount, 4);
}

} // namespace
