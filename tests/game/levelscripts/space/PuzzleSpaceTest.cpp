/*
 * Plays whole level scripts through the static calls of PuzzleSpace and checks the current space,
 * the moves left, the page shown and what the installed hooks were told. Script builds a level
 * graph, StartAndPlay starts it and steps frames until its board waits, and Turn spends one move.
 * Much of the work takes effect frames after the call, so the tests poll with FramesUntil or let a
 * fixed number of frames pass. Hooks and PuzzleRun are shared static state, which the fixture
 * clears around each test.
 */
#include "game/levelscripts/space/PuzzleSpace.h"

#include "tests/game/board/FieldFixture.h"
#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "framework/core/camera/CameraOperator.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/debug/panel/DebugPanel.h"
#include "game/board/placement/FieldRectController.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/levelscripts/field/BuildLevelNode.h"
#include "game/levelscripts/field/ILevelEntryPanel.h"
#include "game/levelscripts/launch/OnLaunchNode.h"
#include "game/levelscripts/limitations/LevelMovements.h"
#include "game/levelscripts/pipeline/LevelScriptPipeline.h"
#include "game/levelscripts/run/PlayLogLink.h"
#include "game/levelscripts/space/PuzzleSpaceLink.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

// The level-entry panel of the tests: keeps the level it was given.
class EntryPanel final : public Korvane::Behaviour, public ILevelEntryPanel {
public:
    void SetLevel(const std::shared_ptr<LevelScriptBase>& level, bool, bool) override { script = level; }
    // Stays null until a level is handed over, which is how a test sees that nothing was.
    std::shared_ptr<LevelScriptBase> script;
};

// A lose-life warning that the player answers a frame later.
Korvane::Enumerator Answered(std::function<void(bool)> done, bool passed) {
    // Gives up one frame before answering, so the caller has to cope with a late answer. Both
    // parameters are taken by value and live in the coroutine's frame, so they outlast the hook
    // call that created it.
    co_yield nullptr;
    done(passed);
}

// A level run from its script: a start node, a build node with a small design, two move limitations
// of two moves each, and the pages a run shows.
class PuzzleSpaceTest : public FieldTest::FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        RegisterLevelScriptTestTypes();
        auto prototypes = FieldPrototypes();
        auto mode = std::make_shared<ScriptPlayMode>();
        mode->ID("Script");
        mode->hintDelay = 0;
        prototypes.push_back(mode);
        auto goal = std::make_shared<ScriptGoal>();
        goal->ID("Goal");
        prototypes.push_back(goal);
        auto moves = std::make_shared<LevelMovements>();
        moves->ID("Moves");
        prototypes.push_back(moves);
        // Script later looks up "Goal" and "Moves" by ID and names "Script" as its play mode, so
        // all three prototypes must be in the list before the catalogue is written.
        WriteCatalogue(prototypes);
        InstallPages({"Loading", "Field", "ShowGoal", "LevelContinue", "LevelFailed", "LevelSelected", "Lobby"});
        PuzzleRun::Reset();
        // This flag is meant to outlive a run, so it is cleared by hand beside the reset;
        // otherwise one test's value would reach the next.
        PuzzleRun::swapHelpEnd = false;
    }
    void TearDown() override {
        // The hooks capture locals of the test body by reference. Those are gone by now, so empty
        // hook sets replace them before anything else is torn down.
        PuzzleSpaceLink::Install({});
        PlayLogLink::Install({});
        for (const auto& behaviour : registered) Korvane::Behaviour::Unregister(behaviour);
        Korvane::DebugTools::DebugPanel::Clear();
        PuzzleRun::Reset();
        PuzzleRun::swapHelpEnd = false;
        Korvane::UI::Page::Reset();
        FieldFixture::TearDown();
    }

    /// A numbered level whose graph builds a 3 x 3 board played by the tests' play mode.
    static std::shared_ptr<LevelScriptOrdered> Script(int order, int movesEach = 2) {
        GraphBuilder graph;
        graph.script->order = order;
        graph.script->ID = std::to_string(order);
        auto colors = std::make_shared<FixedSizeColorSettings>();
        // A shared count of colours for the whole script; the 3 x 3 grid below is filled from it.
        colors->count = 4;
        graph.script->colorSettings = colors;
        auto start = graph.Add<LevelStartNode>();
        auto build = graph.Add<BuildLevelNode>();
        build->level = Grid(3, 3);
        build->level->gamePlay = "Script";
        // A goal never reached: a level without goals is won once its moves run out.
        build->level->extensions.push_back(std::make_shared<ContentInfo>(LevelContent::GetItem<LevelGoal>("Goal")));
        graph.Connect(start->outputPort, build->triggerPort);
        const auto prototype = LevelContent::GetItem<LevelMovements>("Moves");
        // Both limitations share one prototype but each gets its own CountVariable, so they count
        // separately. With the default of 2 the level starts at {2, 2}.
        for (int limitation = 0; limitation < 2; ++limitation) {
            auto count = std::make_shared<CountVariable>();
            count->count = movesEach;
            graph.script->extensions.push_back(
                std::make_shared<ContentInfo>(prototype, std::vector<std::shared_ptr<ContentInfoVariable>>{count}));
        }
        return graph.script;
    }

    /// Steps frames until the test holds (at most 300).
    template <class Test> static bool FramesUntil(Test test) {
        // The test runs before each frame, so a condition that already holds costs no frame. After
        // the 300th frame it is tried once more below, so the effect of that last frame still
        // counts.
        for (int frame = 0; frame < 300; ++frame) {
            if (test()) return true;
            Frame();
        }
        return test();
    }
    static std::shared_ptr<ScriptPlayMode> PlayModeOf(const std::shared_ptr<PuzzleSpace>& level) {
        // A space can be polled at any stage of its start: no space, no field yet and a field
        // without its context all give null, which callers read as not ready.
        if (!level) return nullptr;
        const auto fields = level->context()->GetAll<KMatchThree::Field>();
        if (fields.empty() || !fields.front()->fieldContext) return nullptr;
        return fields.front()->fieldContext->Get<ScriptPlayMode>();
    }
    /// Starts the script and steps until its board waits for the player.
    std::shared_ptr<PuzzleSpace> StartAndPlay(const std::shared_ptr<LevelScriptBase>& level) {
        PuzzleSpace::Start(level);
        const bool waiting = FramesUntil([] {
            const auto mode = PlayModeOf(PuzzleSpace::Current());
            return mode && mode->IsWaitingForPlayerTurn();
        });
        // A fatal assertion cannot be used in a function that returns a value, so a timeout is
        // recorded here and the current space, possibly null, is still returned.
        EXPECT_TRUE(waiting) << "the board came to rest";
        return PuzzleSpace::Current();
    }
    /// One turn of the player; steps until the pipeline has moved past the wait.
    static void Turn(const std::shared_ptr<PuzzleSpace>& level) {
        const auto mode = PlayModeOf(level);
        // On failure this leaves only Turn; the calling test goes on.
        ASSERT_TRUE(mode);
        mode->OnNextTurn();
        FramesUntil([&] { return !mode->IsWaitingForPlayerTurn(); });
        // Leaving the wait is only the beginning of the turn's consequences. The extra frames let
        // the moves be counted and a page such as the continue offer appear.
        Frames(30);
    }
    static std::vector<std::int32_t> MovesLeft(const std::shared_ptr<PuzzleSpace>& level) {
        // One entry for each limitation in the level's context, so a change that reached only one
        // of the two would show.
        std::vector<std::int32_t> moves;
        for (const auto& limitation : level->context()->GetAll<LevelMovements>())
            moves.push_back(limitation->movesLeft);
        return moves;
    }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }

    // Behaviours a test registered itself; TearDown unregisters them, so a test must add each one
    // here.
    std::vector<std::shared_ptr<Korvane::IBehaviour>> registered;
};

// Follows one level through its whole life. The order matters, as each part builds on the moves,
// the continue count and the hook records left by the one before.
TEST_F(PuzzleSpaceTest, ALevelStartsRunsOutOfMovesContinuesRestartsAndClosesWithTheOldSpaceDestroyedEachTime) {
    std::vector<std::int32_t> playing;
    std::vector<std::pair<std::int32_t, std::int32_t>> started;
    std::vector<bool> continues;
    PuzzleSpaceLink::Hooks links;
    links.setPlayingLevel = [&](std::int32_t order) { playing.push_back(order); };
    // Hooks go in before the start because starting already reports to them: both the playing
    // level and the log hold level 4 once the board waits.
    PuzzleSpaceLink::Install(links);
    PlayLogLink::Hooks log;
    log.addContinue = [&](bool free) { continues.push_back(free); };
    log.startLevel = [&](std::int32_t order, std::int32_t difficulty) { started.emplace_back(order, difficulty); };
    PlayLogLink::Install(log);
    const auto script = Script(4);
    // Both flags are raised beforehand so that the start can be seen to clear one and keep the
    // other.
    PuzzleRun::enableReaction = true;
    PuzzleRun::swapHelpEnd = true;

    auto first = StartAndPlay(script);
    ASSERT_TRUE(first);
    EXPECT_FALSE(PuzzleRun::enableReaction) << "the start resets the run state";
    EXPECT_TRUE(PuzzleRun::swapHelpEnd) << "the swap help lasts for the application's life";
    EXPECT_EQ(first->context()->GetArgument<LevelScriptBase>(), script);
    EXPECT_FALSE(first->nextScript) << "the launch took the script";
    EXPECT_EQ(PuzzleSpace::GetCurrentLevelNumber(), 4);
    EXPECT_TRUE(first->context()->Get<LevelScriptPipeline>());
    EXPECT_TRUE(first->scriptEvents);
    EXPECT_TRUE(first->context()->Get<FieldRectController>());
    EXPECT_TRUE(first->context()->Get<Korvane::Spaces::SpaceCamera>());
    const auto cameraOperator = first->context()->Get<Korvane::Spaces::CameraOperator>();
    ASSERT_TRUE(cameraOperator);
    // Joined with "or", so a single permitted camera movement is enough to fail.
    EXPECT_FALSE(cameraOperator->allowToMove || cameraOperator->allowToZoom || cameraOperator->allowToRotate);
    EXPECT_EQ(MovesLeft(first), (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(CurrentPage(), "Field");
    EXPECT_TRUE(Korvane::DebugTools::DebugPanel::Find("Destroy Space", "Gameplay"));
    EXPECT_EQ(playing, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(started, (std::vector<std::pair<std::int32_t, std::int32_t>>{{4, 0}}));

    // Each turn costs both limitations a move: {2, 2}, then {1, 1}, then {0, 0}.
    Turn(first);
    Turn(first);
    EXPECT_EQ(MovesLeft(first), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(CurrentPage(), "LevelContinue") << "out of moves, the continue offer shows";

    // The arguments are whether the continue was granted, whether it was free, and the moves to
    // add.
    PuzzleSpace::Continue(true, false, 5);
    EXPECT_EQ(MovesLeft(first), (std::vector<std::int32_t>{5, 5})) << "every limitation gets the moves";
    EXPECT_EQ(PuzzleRun::continueCount, 1) << "a paid continue counts";
    EXPECT_EQ(continues, (std::vector<bool>{false}));
    EXPECT_TRUE(FramesUntil([&] { return PlayModeOf(first)->IsWaitingForPlayerTurn(); }));
    EXPECT_EQ(CurrentPage(), "Field") << "the offer's page went back";
    PuzzleSpace::Continue(true, true, 1);
    EXPECT_EQ(PuzzleRun::continueCount, 1) << "a free continue does not count";
    // Moves are added to what is left, not set: 5 + 1 = 6.
    EXPECT_EQ(MovesLeft(first), (std::vector<std::int32_t>{6, 6}));

    // Watches the old space without owning it, for the check at the end of the test.
    const std::weak_ptr<PuzzleSpace> weakFirst = first;
    PuzzleSpace::Restart();
    const bool restarted = FramesUntil([&] {
        const auto mode = PlayModeOf(PuzzleSpace::Current());
        // The old board could satisfy the wait by itself, so the space must differ as well. Since
        // first still owns the old space, the new one cannot share its address.
        return PuzzleSpace::Current() != first && mode && mode->IsWaitingForPlayerTurn();
    });
    ASSERT_TRUE(restarted);
    EXPECT_TRUE(first->IsDestroyed());
    const auto second = PuzzleSpace::Current();
    EXPECT_EQ(PuzzleRun::continueCount, 0);
    EXPECT_EQ(MovesLeft(second), (std::vector<std::int32_t>{2, 2})) << "the same level from its start";
    EXPECT_EQ(PuzzleSpace::GetCurrentLevelNumber(), 4);
    EXPECT_EQ(Korvane::Spaces::Space::all().size(), 2u) << "the fixture's space and the new level space";

    PuzzleSpace::Close();
    // One report each for the start, the restart and the close, which reports 0 for no level.
    EXPECT_EQ(playing, (std::vector<std::int32_t>{4, 4, 0}));
    EXPECT_TRUE(FramesUntil([] { return CurrentPage() == "Lobby"; }));
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(PuzzleSpace::Current());
    EXPECT_EQ(PuzzleSpace::GetCurrentLevelNumber(), 0);
    // The test's own pointer has to go first, or it would keep the space alive and the check could
    // not hold.
    first.reset();
    EXPECT_TRUE(weakFirst.expired()) << "nothing holds a destroyed level space";
}

TEST_F(PuzzleSpaceTest, StartingWhileALevelRunsDestroysItAndTheNewSpaceLaunchesTheNewScript) {
    const auto first = StartAndPlay(Script(1));
    const auto other = Script(2);
    // The first board is already waiting, so this would return at once with the first space if the
    // start left it current. The checks below therefore show that starting replaces it.
    const auto second = StartAndPlay(other);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_NE(first, second);
    EXPECT_EQ(second->context()->GetArgument<LevelScriptBase>(), other);
    EXPECT_EQ(PuzzleSpace::GetCurrentLevelNumber(), 2);
}

TEST_F(PuzzleSpaceTest, ARefusedContinueFailsTheLevelAtTheNextWait) {
    const auto level = StartAndPlay(Script(1, 2));
    Turn(level);
    Turn(level);
    ASSERT_EQ(CurrentPage(), "LevelContinue");
    PuzzleSpace::Continue(false, false, 0);
    // A refusal is marked by -1, which sets it apart from 0, a run not yet continued.
    EXPECT_EQ(PuzzleRun::continueCount, -1);
    EXPECT_TRUE(FramesUntil([] { return CurrentPage() == "LevelFailed"; }));
    EXPECT_EQ(MovesLeft(level), (std::vector<std::int32_t>{0, 0}));
}

TEST_F(PuzzleSpaceTest, WithoutALevelSpaceContinueRestartAndNextLevelDoNothing) {
    // Taken before the calls, so the later comparison holds whatever page the fixture begins on.
    const std::string page = CurrentPage();
    PuzzleSpace::Continue(true, false, 5);
    PuzzleSpace::Restart();
    PuzzleSpace::NextLevel();
    // Gives deferred work time to show itself before the checks that nothing happened.
    Frames(20);
    EXPECT_EQ(PuzzleRun::continueCount, 0);
    EXPECT_FALSE(PuzzleSpace::Current());
    EXPECT_FALSE(PuzzleSpace::HasNextLevel());
    EXPECT_EQ(CurrentPage(), page);
    PuzzleSpace::Close();
    EXPECT_TRUE(FramesUntil([] { return CurrentPage() == "Lobby"; })) << "a close works without a level space";
}

TEST_F(PuzzleSpaceTest, NextLevelHandsTheNextLevelToTheEntryPanelAndOnTheLastLevelDoesNothing) {
    const auto panel = std::make_shared<EntryPanel>();
    panel->contextTag({ILevelEntryPanel::behaviourID, false});
    Engine::GameObject::Create("Entry")->AddComponent(panel);
    // The panel must be tagged and registered before NextLevel runs, since the level reaches it as
    // a registered behaviour and not through an argument.
    Korvane::Behaviour::Register(panel);
    registered.push_back(panel);
    const auto following = Script(8);
    PuzzleSpaceLink::Hooks links;
    // Only order 8 is known here, so level 7 has a successor and level 8 is the last.
    links.getLevel = [&](std::int32_t order) { return order == 8 ? following : std::shared_ptr<LevelScriptOrdered>(); };
    PuzzleSpaceLink::Install(links);

    const auto last = StartAndPlay(Script(8));
    EXPECT_FALSE(PuzzleSpace::HasNextLevel());
    PuzzleSpace::NextLevel();
    Frames(20);
    EXPECT_FALSE(last->IsDestroyed()) << "the last level stays as it is";
    EXPECT_FALSE(panel->script);

    // Level 8 is still running at this point, so this start also replaces it.
    const auto level = StartAndPlay(Script(7));
    ASSERT_EQ(PuzzleSpace::GetNextLevel(), following);
    PuzzleSpace::NextLevel();
    // Waits for both the page and the end of the old space, as either may come first.
    EXPECT_TRUE(FramesUntil([] { return CurrentPage() == "LevelSelected" && !PuzzleSpace::Current(); }));
    EXPECT_EQ(panel->script, following);
    EXPECT_TRUE(level->IsDestroyed());
}

TEST_F(PuzzleSpaceTest, ARestartWhoseLifeWarningDidNotPassLeavesTheLevelRunning) {
    bool warned = false;
    PuzzleSpaceLink::Hooks links;
    links.loseLifeWarning = [&warned](std::function<void(bool)> done) {
        warned = true;
        return Answered(std::move(done), false);
    };
    PuzzleSpaceLink::Install(links);
    const auto level = StartAndPlay(Script(3));
    PuzzleSpace::Restart();
    // The answer arrives a frame after the question, so the checks wait well past it.
    Frames(20);
    EXPECT_TRUE(warned);
    EXPECT_EQ(PuzzleSpace::Current(), level);
    EXPECT_FALSE(level->IsDestroyed());
}

// The meta game's stake (a life) decides whether a run starts: refused, nothing starts and a restart leaves the
// running level as it was; leaving asks the lose-life warning and closes only when it passed.
TEST_F(PuzzleSpaceTest, ARunStartsOnlyWithItsStakeAndALevelIsLeftOnlyPastTheWarning) {
    // Both answers are captured by reference and read each time a hook is called, so changing them
    // here alters the next answer without installing the hooks again.
    bool stake = false, leave = false;
    int asked = 0;
    PuzzleSpaceLink::Hooks links;
    links.beginRun = [&] {
        ++asked;
        return stake;
    };
    links.loseLifeWarning = [&leave](std::function<void(bool)> done) { return Answered(std::move(done), leave); };
    PuzzleSpaceLink::Install(links);

    PuzzleSpace::TryToStart(Script(3));
    Frames(20);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(PuzzleSpace::Current()) << "no stake, no run";

    stake = true;
    PuzzleSpace::TryToStart(Script(3));
    // StartAndPlay is not used because it calls Start directly, while this test needs the stake to
    // be asked through TryToStart.
    ASSERT_TRUE(FramesUntil([] {
        const auto mode = PlayModeOf(PuzzleSpace::Current());
        return mode && mode->IsWaitingForPlayerTurn();
    }));
    const auto level = PuzzleSpace::Current();
    EXPECT_EQ(asked, 2);

    stake = false;
    // The warning would pass, so only the refused stake can be what keeps the level running
    // through the restart.
    leave = true;
    PuzzleSpace::Restart();
    Frames(20);
    EXPECT_EQ(asked, 3) << "the restart asks for the new run's stake once";
    EXPECT_EQ(PuzzleSpace::Current(), level);
    EXPECT_FALSE(level->IsDestroyed());

    leave = false;
    PuzzleSpace::Leave();
    Frames(20);
    EXPECT_EQ(PuzzleSpace::Current(), level) << "the player kept playing";

    leave = true;
    PuzzleSpace::Leave();
    // The same call as before, now with a passing answer, so the warning's result alone decides
    // whether the level closes.
    EXPECT_TRUE(FramesUntil([] { return !PuzzleSpace::Current() && CurrentPage() == "Lobby"; }));
    EXPECT_TRUE(level->IsDestroyed());
    EXPECT_EQ(asked, 3) << "leaving starts no run";
}

} // namespace
