/*
 * Drives BuildLevelNode from trigger to running board and on to a lost level. The fixture writes a
 * catalogue with a script play mode and a counting goal, and Builder places a node in the
 * fixture's script with a Receiver that stores each push in the shared received list. Building
 * takes frames, so the tests trigger, advance frames and then read received, the node's field and
 * the space. PlayLogLink hooks and a registered entry panel capture what a failure sends out.
 */
#include "game/levelscripts/field/BuildLevelNode.h"

#include "tests/game/board/FieldFixture.h"
#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "framework/debug/panel/DebugPanel.h"
#include "game/gameplay/tasks/GravityTask.h"
#include "game/levelscripts/events/FieldEventNode.h"
#include "game/levelscripts/field/GoalCounts.h"
#include "game/levelscripts/field/ILevelEntryPanel.h"
#include "game/levelscripts/launch/OnLaunchNode.h"
#include "game/levelscripts/run/PlayLogLink.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

// A goal that reports what remains.
class LeftGoal final : public LevelGoal, public IGoalCounter {
public:
    std::int32_t GetCounterIntValue() const override { return left; }
    std::int32_t left = 4;
};

// The level-entry panel of the tests: keeps what it was given.
class TestEntryPanel final : public Korvane::Behaviour, public ILevelEntryPanel {
public:
    void SetLevel(const std::shared_ptr<LevelScriptBase>& level, bool fail, bool episode) override {
        script = level;
        failPopup = fail;
        episodePopup = episode;
        ++calls;
    }
    std::shared_ptr<LevelScriptBase> script;
    bool failPopup = false;
    // Starts as the opposite of what the lost level test expects, as failPopup does, so a call
    // that never came would show.
    bool episodePopup = true;
    int calls = 0;
};

class BuildLevelNodeTest : public FieldTest::FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        // Registration comes before WriteCatalogue, since the catalogue holds an object of the
        // LeftGoal type registered here.
        RegisterLevelScriptTestTypes();
        Korvane::TypeRegistry::Instance().Register<LeftGoal, LevelGoal>("Test.LeftGoal");
        auto prototypes = FieldPrototypes();
        auto mode = std::make_shared<ScriptPlayMode>();
        mode->ID("Script");
        mode->hintDelay = 0;
        prototypes.push_back(mode);
        auto goal = std::make_shared<LeftGoal>();
        goal->ID("Left");
        prototypes.push_back(goal);
        WriteCatalogue(prototypes);
        InstallPages({"Field", "ShowGoal", "LevelFailed"});
        PuzzleRun::Reset();
        // Binds the builder to the fixture's script, so the nodes a test adds belong to the script
        // it later launches or saves.
        graph = GraphBuilder(script);
    }
    void TearDown() override {
        // The hooks, the behaviour registration, the debug panel and the pages outlive a test
        // object, so they are undone here before the base fixture goes. The installed hooks refer
        // to local vectors of the test body and must not stay for the next test.
        PlayLogLink::Install({});
        if (entryPanel) Korvane::Behaviour::Unregister(entryPanel);
        Korvane::DebugTools::DebugPanel::Clear();
        Korvane::UI::Page::Reset();
        FieldFixture::TearDown();
    }

    /// A design the tests' play mode plays.
    static std::shared_ptr<Level> Design(int size = 3) {
        auto design = Grid(size, size);
        // Must equal the ID given to the ScriptPlayMode in SetUp; with an ID the catalogue lacks,
        // the build fails, as a later test shows.
        design->gamePlay = "Script";
        return design;
    }
    /// A build node of the fixture's level script with a receiver behind its output.
    std::shared_ptr<BuildLevelNode> Builder(std::shared_ptr<Level> design) {
        auto node = graph.Add<BuildLevelNode>();
        node->level = std::move(design);
        // Most tests push at the node directly without launching the script, so the context is set
        // here.
        node->context = space->context();
        auto receiver = graph.Add<Receiver>();
        receiver->received = received;
        graph.Connect(node->outputPort, receiver->triggerPort);
        return node;
    }
    static void Trigger(BuildLevelNode& node, const Arguments& args) {
        node.OnPortPushed(node.outputPort, node.triggerPort, args);
    }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }

    GraphBuilder graph;
    std::shared_ptr<std::vector<Arguments>> received = std::make_shared<std::vector<Arguments>>();
    std::shared_ptr<TestEntryPanel> entryPanel;
};

TEST_F(BuildLevelNodeTest, TheLaunchBuildsTheBoardShowsItAndHandsTheFieldOnBeforePlayStarts) {
    auto start = graph.Add<LevelStartNode>();
    auto build = Builder(Design());
    auto onStart = graph.Add<OnFieldStartNode>();
    auto started = graph.Add<Receiver>();
    started->received = std::make_shared<std::vector<Arguments>>();
    graph.Connect(start->outputPort, build->triggerPort);
    graph.Connect(build->outputPort, onStart->eventsPort);
    graph.Connect(onStart->outputPort, started->triggerPort);

    script->Launch(space->context());
    // Stops in the frame that delivers the field, so the check on started below proves that the
    // gameplay's start reached the second receiver within that same frame.
    for (int frame = 0; frame < 200 && received->empty(); ++frame) Frame();
    ASSERT_EQ(received->size(), 1u);
    const auto built = LevelScriptNode::FindField(received->front());
    ASSERT_TRUE(built);
    EXPECT_EQ(built, build->field);
    EXPECT_TRUE(built->IsBuilt());
    EXPECT_EQ(CurrentPage(), "Field");
    EXPECT_EQ(started->received->size(), 1u) << "the start node had the field before the gameplay started";
    EXPECT_NE(built->level, build->level) << "the field plays a copy of the design";
    EXPECT_TRUE(Korvane::DebugTools::DebugPanel::Find("Hit All Chips", "Gameplay"));

    std::shared_ptr<KMatchThree::Field> pulled;
    auto asker = graph.Add<Receiver>();
    graph.Connect(asker->outputPort, build->outputPort);
    ASSERT_TRUE(asker->Pull(asker->outputPort, pulled));
    EXPECT_EQ(pulled, built) << "a pull at the output answers the field";
}

TEST_F(BuildLevelNodeTest, ASecondTriggerWhileTheFieldLivesDoesNothingAndAfterItsDeathBuildsAgain) {
    auto build = Builder(Design());
    Trigger(*build, {});
    Frames(60);
    ASSERT_EQ(received->size(), 1u);
    const auto first = build->field;
    // One trigger carries nothing and the other carries the living field itself; neither may start
    // a second build.
    Trigger(*build, {});
    Trigger(*build, LevelScriptNode::With(first));
    Frames(60);
    EXPECT_EQ(received->size(), 1u);
    EXPECT_EQ(build->field, first);
    EXPECT_EQ(space->context()->GetAll<KMatchThree::Field>().size(), 1u);

    // No frame passes between the kill and the trigger, so the node has to judge by the field's
    // state and not by a later cleanup.
    first->Kill();
    Trigger(*build, {});
    Frames(60);
    ASSERT_EQ(received->size(), 2u);
    EXPECT_NE(build->field, first);
}

TEST_F(BuildLevelNodeTest, ANextStageWaitsForTheOldBoardToRestRemovesItAndBuildsItsOwn) {
    auto first = Builder(Design(3));
    Trigger(*first, {});
    Frames(60);
    ASSERT_EQ(received->size(), 1u);
    const auto old = first->field;
    const auto mode = std::dynamic_pointer_cast<ScriptPlayMode>(old->fieldContext->Get<LevelGameplay>());
    ASSERT_TRUE(mode);
    // Puts the old board to work, so that the second node meets a field that is not waiting for
    // the player and has to hold back.
    mode->NextTask<GravityTask>();
    Frame();
    ASSERT_FALSE(mode->IsWaitingForPlayerTurn());

    auto second = Builder(Design(4));
    Trigger(*second, LevelScriptNode::With(old));
    EXPECT_TRUE(old->IsAlive()) << "the old board is still busy";
    Frames(200);
    EXPECT_TRUE(old->isKilled());
    ASSERT_EQ(received->size(), 2u);
    // The first design is 3 wide and the second 4, so the width tells whose design was built.
    EXPECT_EQ(second->field->level->width(), 4);
}

TEST_F(BuildLevelNodeTest, ALostLevelSendsTheFailedPlayLogAndShowsTheFailPopup) {
    auto design = Design();
    auto goalRecord = std::make_shared<ContentInfo>(LevelContent::GetItem<LevelContent>("Left"));
    // Adds the catalogue's Left goal to the design, which brings a LeftGoal with 4 remaining into
    // the field's context.
    design->extensions.push_back(goalRecord);
    auto score = std::make_shared<Score>();
    space->AddItem(score);
    score->value = 120;
    entryPanel = std::make_shared<TestEntryPanel>();
    entryPanel->contextTag({ILevelEntryPanel::behaviourID, false});
    Engine::GameObject::Create("Entry")->AddComponent(entryPanel);
    Korvane::Behaviour::Register(entryPanel);
    std::vector<PlayLogLink::Goals> atStart, atFailure;
    std::vector<std::array<int, 3>> sent;
    PlayLogLink::Hooks hooks;
    hooks.setLevelGoal = [&](const PlayLogLink::Goals& goals) { atStart.push_back(goals); };
    hooks.setRemainGoal = [&](const PlayLogLink::Goals& goals) { atFailure.push_back(goals); };
    hooks.sendPlayLog = [&](int result, int points, int stars) { sent.push_back({result, points, stars}); };
    PlayLogLink::Install(hooks);

    auto build = Builder(design);
    Trigger(*build, {});
    Frames(60);
    ASSERT_EQ(received->size(), 1u);
    ASSERT_EQ(atStart.size(), 1u);
    // One goal with 4 remaining fills the first place and the three unused places stay 0.
    EXPECT_EQ(atStart[0], (PlayLogLink::Goals{4, 0, 0, 0}));

    // From here the level is lost with one left: the remaining goal reads 1, and the log entry
    // holds result 0, the score's 120 points and 0 stars.
    build->field->fieldContext->Get<LeftGoal>()->left = 1;
    build->field->events->onLevelFailed.Invoke();
    ASSERT_EQ(atFailure.size(), 1u);
    EXPECT_EQ(atFailure[0], (PlayLogLink::Goals{1, 0, 0, 0}));
    EXPECT_EQ(sent, (std::vector<std::array<int, 3>>{{0, 120, 0}}));
    EXPECT_EQ(entryPanel->calls, 1);
    EXPECT_EQ(entryPanel->script, script);
    EXPECT_TRUE(entryPanel->failPopup);
    EXPECT_FALSE(entryPanel->episodePopup);
    Frames(30);
    EXPECT_EQ(CurrentPage(), "LevelFailed");
}

TEST_F(BuildLevelNodeTest, ABoardThatCannotBeBuiltEndsTheLevelAndHandsNothingOn) {
    auto design = Design();
    // No catalogue entry has this ID, so the build fails: the node keeps its field but killed, and
    // the space is destroyed.
    design->gamePlay = "NoSuchMode";
    auto build = Builder(design);
    Trigger(*build, {});
    Frames(30);
    EXPECT_TRUE(received->empty());
    EXPECT_TRUE(build->field->isKilled());
    EXPECT_TRUE(space->IsDestroyed());
}

TEST_F(BuildLevelNodeTest, TheDesignIsItsLevelKeyAndTheScriptReadsItBack) {
    auto start = graph.Add<LevelStartNode>();
    auto build = graph.Add<BuildLevelNode>();
    build->level = Design(2);
    graph.Connect(start->outputPort, build->triggerPort);
    const std::string text = Korvane::Serialization::Serializator::ToTextData(*script);
    auto copy = LevelScriptBase::Load<LevelScriptOrdered>(text, false);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->GetDesigns().size(), 1u);
    EXPECT_EQ(copy->GetDesigns()[0]->width(), 2);
    // The nodes keep their order through the text, which is why index 1 is the build node.
    ASSERT_EQ(copy->nodes.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<BuildLevelNode>(copy->nodes[1]));
    EXPECT_EQ(copy->connections.size(), 1u);
    EXPECT_NE(text.find("\"level\":{"), std::string::npos);
    EXPECT_EQ(copy->GetSupportedNodeTypes().front(), std::type_index(typeid(LevelScriptNode)));
    EXPECT_EQ(build->IconName(), "LevelIcon");
}

} // namespace
