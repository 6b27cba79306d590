/*
 * Drives a LevelCompleteNode by hand on a running board and checks when the level ends, whether
 * the bonus spends the moves left, and what the clear panel, the pages and analytics receive. A
 * test builds its level with Level(), registers a clear panel, pushes the field into the node and
 * then steps frames, since all but the forced ending need the pipeline to run on. The panel has to
 * be registered before the push, because Force kills the field inside it. Booster, skip and
 * tutorial flags are static and carry over between levels, so the tests set them back where it
 * matters.
 */
#include "game/levelscripts/completion/LevelCompleteNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "framework/analytics/Analytic.h"
#include "framework/ui/buttons/Button.h"
#include "game/gameplay/bonus/CompleteBonus.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/levelscripts/completion/ILevelClearPanel.h"
#include "game/levelscripts/limitations/LevelMovements.h"
#include "game/levelscripts/space/PuzzleSpace.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

// A bonus that turns one move into nothing per pass, and is complete once no move is left.
class MoveBonus final : public CompleteBonus {
public:
    // Without a play mode it counts as complete, so a bonus that has nothing to work on cannot
    // keep the level open.
    bool IsComplete() const override {
        const auto mode = std::dynamic_pointer_cast<LevelGameplay>(gameplay());
        return !mode || !mode->AllowToMove();
    }
    // One run is one pass and takes one move through OnNextTurnBonus. With 3 moves left the bonus
    // is run three times, the count going 3, 2, 1, 0, before IsComplete turns true.
    Korvane::Enumerator Logic() override {
        ++passes;
        skippedWhenRun.push_back(IsSkip);
        if (const auto mode = std::dynamic_pointer_cast<LevelGameplay>(gameplay())) mode->OnNextTurnBonus();
        co_return;
    }
    // Static, so that tests can read the passes without holding the bonus the node runs. Whoever
    // needs a fresh count clears them first.
    static inline int passes = 0;
    static inline std::vector<bool> skippedWhenRun;
};

// The level-clear panel of the tests: keeps what it was given.
class TestClearPanel final : public Korvane::Behaviour, public ILevelClearPanel {
public:
    void SetInfo(const std::shared_ptr<LevelScriptBase>& level, const std::shared_ptr<Score>& points) override {
        script = level;
        score = points;
        // Counted rather than flagged, so that Ended() also fails when the panel is filled twice.
        ++calls;
    }
    std::shared_ptr<LevelScriptBase> script;
    std::shared_ptr<Score> score;
    int calls = 0;
};

// Keeps the analytics events with their segments.
class EventSink final : public Korvane::Analytics::IAnalyticSink {
public:
    bool TracksAllEvents() const override { return true; }
    // Goes through the other overload with no segments, which keeps both lists the same length:
    // segments[i] belongs to events[i].
    void Event(std::string_view name) override { Event(name, {}); }
    void Event(std::string_view name, const std::vector<Korvane::Analytics::Segment>& segments) override {
        events.emplace_back(name);
        this->segments.push_back(segments);
    }
    std::vector<std::string> events;
    std::vector<std::vector<Korvane::Analytics::Segment>> segments;
};

class LevelCompleteNodeTest : public LevelScriptFixture {
protected:
    void SetUp() override {
        LevelScriptFixture::SetUp();
        Korvane::TypeRegistry::Instance().Register<MoveBonus, CompleteBonus>("Test.MoveBonus");
        MoveBonus::passes = 0;
        MoveBonus::skippedWhenRun.clear();
        LevelBooster::enableUseBooster = false;
        auto bonus = std::make_shared<MoveBonus>();
        // The same ID that OnCreate gives to a new node, so "Bombs" resolves to the test's bonus.
        bonus->ID("Bombs");
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{bonus});
    }
    void TearDown() override {
        LevelBooster::enableUseBooster = false;
        Korvane::Analytics::Analytic::Reset();
        LevelScriptFixture::TearDown();
    }

    /// A level numbered so, at rest and waiting for the player, with its clear panel and complete node.
    std::shared_ptr<LevelCompleteNode> Level(int number, LevelCompleteNode::CompleteType type, std::string bonus = "") {
        // Levels are made in loops, so the spaces of the previous one go first. The builder is
        // kept, though: later calls reuse the same script with a new order and add another node to
        // the same graph.
        Korvane::Spaces::Space::DestroyAll();
        Pages({"Field", "LevelComplete", "GoalsAreReached"});
        OpenPlay();
        script = builder.script;
        script->order = number;
        space->context()->SetArgument<LevelScriptBase>(script);
        auto node = builder.Add<LevelCompleteNode>();
        node->completeType = type;
        node->bonusID = std::move(bonus);
        // The graph is not launched here, so the node gets its context directly.
        node->context = space->context();
        return node;
    }
    // Hides the base fixture's Trigger, which takes the arguments from the caller; this one sends
    // the current field, without which the node does nothing.
    void Trigger(LevelCompleteNode& node) {
        node.OnPortPushed(node.triggerPort, node.triggerPort, LevelScriptNode::With(field));
    }
    // Reads the panel without a null check, so a test must register one first. It also has to be a
    // new one per level, as the call count is not reset.
    bool Ended() const { return field->isKilled() && panel->calls == 1; }

    GraphBuilder builder;
    std::shared_ptr<LevelScriptOrdered> script;
    std::shared_ptr<TestClearPanel> panel = nullptr;
};

TEST_F(LevelCompleteNodeTest, EachCompleteTypeEndsTheLevelOnItsOwnCondition) {
    using Type = LevelCompleteNode::CompleteType;
    const struct {
        Type type;
        const char* name;
    } cases[] = {{Type::ReachGoals, "ReachGoals"}, {Type::NoMoves, "NoMoves"}, {Type::Force, "Force"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto node = Level(1, entry.type);
        panel = Registered<TestClearPanel>(ILevelClearPanel::behaviourID);
        auto goal = std::make_shared<ScriptGoal>();
        field->AddContent(goal);
        // Drops the tasks from opening the board, so that the front entry is the first task
        // started after the push.
        trace.clear();
        Trigger(*node);
        EXPECT_TRUE(LevelBooster::enableUseBooster) << "the board rested: the chosen boosters may come on";
        EXPECT_EQ(field->isKilled(), entry.type == Type::Force) << "Force ends the level inside the push";
        if (entry.type != Type::Force) {
            Frames(6);
            ASSERT_FALSE(trace.empty());
            EXPECT_EQ(trace.front(), "MatchingTask") << "a matching is queued so the pipeline comes back to a new wait";
            EXPECT_FALSE(field->isKilled()) << "not won yet";
            // The goal is completed in the ReachGoals case alone. NoMoves and Force must therefore
            // win with a goal that is still open.
            if (entry.type == Type::ReachGoals) goal->complete = true;
            if (entry.type == Type::NoMoves) field->events->onShuffleIsNotPossible.Invoke();
            // Another matching moves the pipeline out of its present wait, so it can come to a new
            // one after the condition has changed.
            gameplay->NextTask<MatchingTask>();
            Frames(8);
        }
        EXPECT_TRUE(field->complete);
        EXPECT_TRUE(Ended());
        EXPECT_EQ(panel->script, script);
        EXPECT_EQ(panel->score, score);
        Frames(3);
        EXPECT_EQ(CurrentPage(), "LevelComplete");
        // The next case registers a new panel under the same behaviour ID, so the finished one
        // leaves first and a single panel answers to it.
        Korvane::Behaviour::Unregister(panel);
    }
}

TEST_F(LevelCompleteNodeTest, WithoutALimitationNoBonusRunsAndWithOneItConvertsEveryMoveLeft) {
    for (const bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        MoveBonus::passes = 0;
        auto node = Level(1, LevelCompleteNode::CompleteType::Force, "Bombs");
        panel = Registered<TestClearPanel>(ILevelClearPanel::behaviourID);
        std::shared_ptr<LevelMovements> moves;
        if (limited) {
            moves = std::make_shared<LevelMovements>();
            moves->movesLeft = 3;
            space->AddItem(moves);
        }
        Trigger(*node);
        // A generous number of frames for three passes and the ending; the push itself does not
        // finish the bonus.
        Frames(120);
        EXPECT_TRUE(Ended());
        EXPECT_EQ(MoveBonus::passes, limited ? 3 : 0);
        if (limited) {
            EXPECT_EQ(moves->movesLeft, 0);
        }
        Korvane::Behaviour::Unregister(panel);
    }
}

TEST_F(LevelCompleteNodeTest, AnUnknownBonusGoesStraightToTheClearPanel) {
    auto node = Level(5, LevelCompleteNode::CompleteType::Force, "NoSuchBonus");
    panel = Registered<TestClearPanel>(ILevelClearPanel::behaviourID);
    auto moves = std::make_shared<LevelMovements>();
    space->AddItem(moves);
    Trigger(*node);
    // Four frames are enough here because no bonus is run in between. The limitation keeps its
    // initial 15 moves, which the test never sets.
    Frames(4);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(moves->movesLeft, 15) << "no bonus took a move";
}

TEST_F(LevelCompleteNodeTest, TheFastForwardButtonShowsFromLevelThreeOnAndSkipsTheBonus) {
    // The two levels on either side of the threshold: 2 must not show the button, 3 must.
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        MoveBonus::skippedWhenRun.clear();
        auto node = Level(level, LevelCompleteNode::CompleteType::Force, "Bombs");
        panel = Registered<TestClearPanel>(ILevelClearPanel::behaviourID);
        auto button = Registered<Korvane::Button>(LevelCompleteNode::fastForwardID);
        node->OnLauch();
        EXPECT_FALSE(button->gameObject()->activeSelf()) << "hidden at launch";
        auto moves = std::make_shared<LevelMovements>();
        // Many moves keep the bonus at work while the loop below watches for the button.
        moves->movesLeft = 20;
        space->AddItem(moves);
        Trigger(*node);
        bool shown = false;
        for (int frame = 0; frame < 20 && !shown; ++frame) {
            Frame();
            shown = button->gameObject()->activeSelf();
        }
        EXPECT_EQ(shown, level >= 3);
        if (shown) {
            button->onClick.Invoke();
            EXPECT_FALSE(button->gameObject()->activeSelf()) << "pressing hides it";
            EXPECT_TRUE(PuzzleSpace::skipClear);
        }
        // Cuts the remaining moves to one, so the bonus finishes within the frames below instead
        // of working through the rest.
        moves->movesLeft = 1;
        Frames(60);
        EXPECT_TRUE(Ended());
        EXPECT_FALSE(button->gameObject()->activeSelf());
        if (shown) {
            ASSERT_FALSE(MoveBonus::skippedWhenRun.empty());
            // Looks at the last pass, since those made before the press have recorded false.
            EXPECT_TRUE(MoveBonus::skippedWhenRun.back()) << "the running bonus reads its skip flag";
        }
        // The flag is static and would otherwise still be raised for the next level.
        PuzzleSpace::skipClear = false;
        Korvane::Behaviour::Unregister(panel);
        Korvane::Behaviour::Unregister(button);
    }
}

TEST_F(LevelCompleteNodeTest, TheTutorialEndIsReportedOnlyWhenATutorialBeganAndNothingHappensWithoutAField) {
    for (const bool began : {false, true}) {
        auto node = Level(7, LevelCompleteNode::CompleteType::Force);
        auto sink = std::make_shared<EventSink>();
        Korvane::Analytics::Analytic::AddSink(sink);
        PuzzleSpace::logTutorialEvent = began;
        Trigger(*node);
        // No frame has run since the push, so the report has to be made inside it.
        EXPECT_EQ(sink->events.size(), began ? 1u : 0u);
        if (began) {
            EXPECT_EQ(sink->events[0], "tutorial_complete");
            EXPECT_EQ(sink->segments[0], std::vector{Korvane::Analytics::Segment::New("Level", 7LL)});
        }
        Korvane::Analytics::Analytic::RemoveSink(sink);
    }
    auto node = Level(1, LevelCompleteNode::CompleteType::Force);
    // The earlier pushes raised this flag. Lowering it lets the last check show that a push
    // without a field leaves it alone.
    LevelBooster::enableUseBooster = false;
    node->OnPortPushed(node->triggerPort, node->triggerPort, {});
    Frames(4);
    EXPECT_FALSE(field->isKilled());
    EXPECT_FALSE(LevelBooster::enableUseBooster);
}

TEST_F(LevelCompleteNodeTest, TheBonusAndTheTypeAreItsKeysAndANewNodeTakesTheDefaultBonus) {
    LevelCompleteNode node;
    EXPECT_EQ(node.bonusID, "");
    node.OnCreate();
    EXPECT_EQ(node.bonusID, "Bombs");
    node.completeType = LevelCompleteNode::CompleteType::NoMoves;
    const std::string text = BoardTest::Text(node);
    LevelCompleteNode copy;
    // Text gives the members without their outer braces, so they are added to make an object the
    // reader can take.
    copy.Deserialize(Korvane::Serialization::Reader("{" + text + "}"));
    EXPECT_EQ(copy.bonusID, "Bombs");
    EXPECT_EQ(copy.completeType, LevelCompleteNode::CompleteType::NoMoves);
    EXPECT_LT(text.find("\"bonus\""), text.find("\"completeType\""));
}

} // namespace
