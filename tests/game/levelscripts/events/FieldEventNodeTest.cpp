/*
 * Checks how OnFieldStartNode turns a field's onLevelStart event into a push at its output. Each
 * test feeds fields into the node through OnPortPushed, fires the event by hand, and reads the
 * result from the notes that a connected NoteNode writes and from registeredField.
 */
#include "game/levelscripts/events/FieldEventNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

class FieldEventNodeTest : public LevelScriptFixture {};

TEST_F(FieldEventNodeTest, AFieldIsSubscribedToOnceAndPushedWhenItsGameplayStarts) {
    OpenField();
    GraphBuilder builder;
    auto onStart = builder.Add<OnFieldStartNode>();
    auto after = builder.Add<NoteNode>();
    after->name = "after";
    after->notes = notes;
    builder.Connect(onStart->outputPort, after->triggerPort);
    int earlier = 0;
    field->events->onLevelStart.Add([&] { ++earlier; });

    onStart->OnPortPushed(after->outputPort, onStart->eventsPort, LevelScriptNode::With(field));
    onStart->OnPortPushed(after->outputPort, onStart->eventsPort, LevelScriptNode::With(field));
    // Neither a push at the output port nor one without a field at the events port may register
    // anything, so the count below stays at 1.
    onStart->OnPortPushed(after->outputPort, onStart->outputPort, LevelScriptNode::With(field));
    onStart->OnPortPushed(after->outputPort, onStart->eventsPort, {});
    EXPECT_EQ(onStart->registeredField.size(), 1u);
    field->events->onLevelStart.Invoke();
    EXPECT_EQ(earlier, 1) << "the handlers already there stay";
    EXPECT_EQ(*notes, (std::vector<std::string>{"after start", "after out"})) << "one push for one start";
}

TEST_F(FieldEventNodeTest, AFieldThatStartedBeforeItArrivesNeverFiresAndADeadFieldIsIgnored) {
    OpenField();
    GraphBuilder builder;
    auto onStart = builder.Add<OnFieldStartNode>();
    auto after = builder.Add<NoteNode>();
    after->name = "after";
    after->notes = notes;
    builder.Connect(onStart->outputPort, after->triggerPort);
    // The event fires before the node holds the field; subscribing afterwards does not replay it.
    field->events->onLevelStart.Invoke();
    onStart->OnPortPushed(after->outputPort, onStart->eventsPort, LevelScriptNode::With(field));
    EXPECT_TRUE(notes->empty());

    auto dead = KMatchThree::Field::Create(std::make_shared<Level>(), space);
    space->AddItem(dead);
    dead->Kill();
    onStart->OnPortPushed(after->outputPort, onStart->eventsPort, LevelScriptNode::With(dead));
    // The 1 is the live field from above; the killed one would make it 2.
    EXPECT_EQ(onStart->registeredField.size(), 1u);
}

} // namespace
