/*
 * Checks how an action node answers a push on its trigger port: it starts a separate routine on
 * the coroutine core of the level space in its context, or on the global core when the context
 * holds no space. NoteNode notes its start and, after a set number of frames, its output. The last
 * test covers picking the field out of a push's arguments.
 */
#include "game/levelscripts/graph/ActionNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "framework/core/routines/GlobalCoroutine.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

class ActionNodeTest : public LevelScriptFixture {};

TEST_F(ActionNodeTest, EveryTriggerRunsAnotherRoutineOnTheLevelSpacesCore) {
    OpenField();
    GraphBuilder builder;
    auto node = builder.Add<NoteNode>();
    node->name = "n";
    node->framesBeforeOutput = 2;
    node->notes = notes;
    node->context = space->context();
    const std::size_t before = space->coroutine->Count();
    node->OnPortPushed(node->outputPort, node->triggerPort, {});
    node->OnPortPushed(node->outputPort, node->triggerPort, {});
    // The second argument is the port that receives the push, so swapping the two aims this one at
    // Output.
    node->OnPortPushed(node->triggerPort, node->outputPort, {});
    EXPECT_EQ(*notes, (std::vector<std::string>{"n start", "n start"})) << "a push on Output is ignored";
    EXPECT_EQ(space->coroutine->Count(), before + 2);
    Frame();
    Frame();
    EXPECT_EQ(*notes, (std::vector<std::string>{"n start", "n start", "n out", "n out"})) << "side by side";
}

TEST_F(ActionNodeTest, WithoutASpaceInTheContextTheGlobalCoreRunsTheNode) {
    GraphBuilder builder;
    auto node = builder.Add<NoteNode>();
    node->name = "n";
    // The one-frame wait keeps the routine on the core while Count is read.
    node->framesBeforeOutput = 1;
    node->notes = notes;
    const std::size_t before = Korvane::Coroutines::GlobalCoroutine::GetCore().Count();
    node->OnPortPushed(node->outputPort, node->triggerPort, {});
    EXPECT_EQ(Korvane::Coroutines::GlobalCoroutine::GetCore().Count(), before + 1);
}

TEST_F(ActionNodeTest, TheFieldIsTheFirstFieldAmongTheArguments) {
    OpenField();
    // The lookup has to pass over a value of another type and a null pointer of the right type
    // before it reaches the field.
    const Arguments args{std::any(7), std::any(std::shared_ptr<KMatchThree::Field>()), std::any(field)};
    EXPECT_EQ(LevelScriptNode::FindField(args), field);
    EXPECT_EQ(LevelScriptNode::FindLiveField(args), field);
    field->Kill();
    EXPECT_EQ(LevelScriptNode::FindField(args), field);
    EXPECT_EQ(LevelScriptNode::FindLiveField(args), nullptr) << "a killed field counts as none";
    EXPECT_EQ(LevelScriptNode::FindField({}), nullptr);
}

} // namespace
