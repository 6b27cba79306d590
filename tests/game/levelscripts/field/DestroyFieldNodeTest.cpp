/*
 * Checks that DestroyFieldNode kills the field it receives and pushes on with empty arguments,
 * whether or not a field came in.
 */
#include "game/levelscripts/field/DestroyFieldNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

class DestroyFieldNodeTest : public LevelScriptFixture {};

TEST_F(DestroyFieldNodeTest, TheDestroyNodeKillsTheFieldAndPushesNoArgumentsEvenWithoutOne) {
    OpenField();
    GraphBuilder builder;
    auto node = NodeWithOutput<DestroyFieldNode>(builder);
    // A trigger without a field still leads to a push, hence two entries.
    Trigger(*node, {});
    Trigger(*node, LevelScriptNode::With(field));
    ASSERT_EQ(received->size(), 2u);
    EXPECT_TRUE(received->at(0).empty());
    EXPECT_TRUE(received->at(1).empty());
    EXPECT_TRUE(field->isKilled());
}

} // namespace
