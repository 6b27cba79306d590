/*
 * Checks the order in which a script's launch nodes run and that such a node cannot be triggered
 * from the graph. Launch gives the nodes their context and then lets the launch nodes push one
 * after another, each push running down its chain until a node waits for a frame.
 */
#include "game/levelscripts/launch/OnLaunchNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

class OnLaunchNodeTest : public LevelScriptFixture {};

TEST_F(OnLaunchNodeTest, TheFirstLaunchChainReachesItsFirstWaitBeforeTheSecondLaunchPushes) {
    OpenField();
    GraphBuilder builder;
    auto first = builder.Add<LevelStartNode>();
    auto second = builder.Add<OnLaunchNode>();
    auto a = builder.Add<NoteNode>();
    auto b = builder.Add<NoteNode>();
    auto c = builder.Add<NoteNode>();
    a->name = "a";
    b->name = "b";
    b->framesBeforeOutput = 1;
    c->name = "c";
    // The nodes write to one shared list, so it shows the order across both chains and not just
    // within one.
    for (const auto& node : {a, b, c}) node->notes = notes;
    builder.Connect(first->outputPort, a->triggerPort);
    builder.Connect(a->outputPort, b->triggerPort);
    builder.Connect(second->outputPort, c->triggerPort);

    builder.script->Launch(space->context());
    EXPECT_EQ(space->context()->GetArgument<LevelScriptBase>(), builder.script);
    EXPECT_EQ(c->context, space->context()) << "every node has the context before the first launch";
    EXPECT_EQ(*notes, (std::vector<std::string>{"a start", "a out", "b start", "c start", "c out"}))
        << "a push runs the chain at once, up to b's first wait, before the second launch node pushes";
    // b waits a single frame, so one step of the core is enough to finish it.
    Frame();
    EXPECT_EQ(notes->back(), "b out") << "the waiting routine goes on on the level space's core";
}

TEST_F(OnLaunchNodeTest, PushesArrivingAtALaunchNodeAreIgnored) {
    GraphBuilder builder;
    auto start = builder.Add<LevelStartNode>();
    auto back = builder.Add<NoteNode>();
    back->name = "back";
    back->notes = notes;
    builder.Connect(start->outputPort, back->triggerPort);
    // This closes a loop from start to back and round to start. If the launch node passed the push
    // on, "back start" would be noted a second time.
    builder.Connect(back->outputPort, start->outputPort);
    start->OnLauch();
    EXPECT_EQ(*notes, (std::vector<std::string>{"back start", "back out"}))
        << "the launch node does not push again when the chain comes back to it";
    EXPECT_EQ(start->IconName(), "Exception");
}

} // namespace
