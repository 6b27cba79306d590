/*
 * Plays whole turns of a level on a test play mode and checks the order and timing of its tasks,
 * the ways a level ends, and the services around them: lent boards, hints, the debug listing and
 * serialization. A test arranges goals, moves and the static PuzzleRun switches first, then starts
 * the processor and steps frames; the fixture's trace records the name of each task as it starts.
 * From a settled start the trace reads gravity, matching, wait, and the wait task is where the
 * level decides between offering a move, completing, failing and idling. Later entries come from
 * what a test queues or from OnNextTurn.
 */
#include "game/gameplay/pipeline/LevelGameplay.h"

#include "tests/game/gameplay/GameplayFixture.h"

#include "framework/debug/panel/DebugPanel.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/tasks/GravityTask.h"
#include "game/gameplay/tasks/LevelFailedTask.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace GameplayTest;
using Strings = std::vector<std::string>;

class LevelGameplayTest : public GameplayFixture {
public:
    /// A matching that takes and gives back one pool ticket on its first pass only.
    void MatchOnceWithTicket() {
        // The first pass takes a ticket, holds it over one frame and gives it back, which marks
        // the pool as used and sends the cycle back to gravity. The second pass sees a count of 2
        // and returns an empty routine, so the cascade stops after one round. The board is passed
        // as a parameter because the inner lambda is a temporary: a parameter is copied into the
        // coroutine's frame, while a capture would be gone when the routine resumes.
        gameplay->matching = [this]() -> Korvane::Enumerator {
            if (gameplay->matchings > 1) return {};
            return [](std::shared_ptr<KMatchThree::Field> board) -> Korvane::Enumerator {
                auto ticket = MatchingPool::Get(board->fieldContext)->Use();
                co_yield nullptr;
                ticket->Dispose();
            }(field);
        };
    }
};

// Which task follows which, from the processor's start, in one table.
TEST_F(LevelGameplayTest, TasksFollowEachOtherAsTheTurnCycleSays) {
    // The arrange step runs before play starts, so it can set switches that the first tasks read.
    // The act step runs once the level has settled into its wait; an empty function means the row
    // ends there.
    struct Case {
        const char* name;
        std::function<void(LevelGameplayTest&)> arrange;
        std::function<void(LevelGameplayTest&)> act;
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"start: gravity, matching, then the wait for a move",
         [](auto&) {},
         {},
         {"GravityTask", "MatchingTask", "WaitTask"}},
        {"a used pool leads back to gravity, which cascades",
         [](auto& test) { test.MatchOnceWithTicket(); },
         {},
         {"GravityTask", "MatchingTask", "GravityTask", "MatchingTask", "WaitTask"}},
        {"reactions follow an unused matching once enabled",
         [](auto&) { PuzzleRun::enableReaction = true; },
         {},
         {"GravityTask", "MatchingTask", "ReactionTask", "WaitTask"}},
        {"a skipped show: gravity queues the wait last",
         [](auto&) { PuzzleRun::skipClear = true; },
         {},
         {"GravityTask", "WaitTask"}},
        {"goals reached: level complete, then the wait that serves the end",
         [](auto& test) { test.Goal()->complete = true; },
         {},
         {"GravityTask", "MatchingTask", "WaitTask", "LevelCompleteTask", "WaitTask"}},
        {"no move left with a continue at hand: the pipeline idles",
         [](auto& test) {
             // The goal has to exist: a level with no goals and no moves left counts as complete,
             // which would give a different trace.
             test.Goal();
             test.Moves(0);
         },
         {},
         {"GravityTask", "MatchingTask", "WaitTask"}},
        {"no move left after a refused continue: level failed",
         [](auto& test) {
             test.Goal();
             test.Moves(0);
             // A count below zero means the offer to continue was refused. Without this line the
             // same board would idle after the wait, as in the row above.
             PuzzleRun::continueCount = -1;
         },
         {},
         {"GravityTask", "MatchingTask", "WaitTask", "LevelFailedTask"}},
        {"a failed goal with moves left ends like running out",
         [](auto& test) {
             // No move limit is set, so the failed goal alone has to lead to the failure task.
             test.Goal()->failed = true;
             PuzzleRun::continueCount = -1;
         },
         {},
         {"GravityTask", "MatchingTask", "WaitTask", "LevelFailedTask"}},
        {"no potential move and no reshuffle: level failed",
         [](auto& test) { test.gameplay->potentialTurns = false; },
         {},
         {"GravityTask", "MatchingTask", "WaitTask", "LevelFailedTask"}},
        {"the player's move: matching last, then the next turn",
         [](auto&) {},
         [](auto& test) { test.gameplay->OnNextTurn(); },
         {"GravityTask", "MatchingTask", "WaitTask", "MatchingTask", "WaitTask"}},
        {"what the external task queued runs instead of matching",
         [](auto&) {},
         [](auto& test) {
             const auto task = test.gameplay->NewExternalTask();
             // The routine takes its pointers as parameters, not captures, since the lambda object
             // is destroyed while the routine is still suspended. It queues gravity before it
             // disposes the borrowed task: when the wait gets the board back it must already find
             // a queued task, otherwise it would go on waiting for the player's move.
             test.gameplay->field()->coroutine->Run([](std::shared_ptr<ExternalTask> borrowed,
                                                       std::shared_ptr<TestPlayMode> owner) -> Korvane::Enumerator {
                 Korvane::Enumerator access = borrowed->WaitAccess();
                 co_yield access;
                 owner->NextTask<GravityTask>();
                 borrowed->Dispose();
             }(task, test.gameplay));
         },
         {"GravityTask", "MatchingTask", "WaitTask", "GravityTask", "MatchingTask", "WaitTask"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The test framework has set the fixture up once before the body, so each row first tears
        // down what it finds and then builds a fresh level. The last row's level is torn down by
        // the framework. Skipping this would leak the trace and the static switches from one row
        // into the next.
        TearDown();
        SetUp();
        row.arrange(*this);
        Play(20);
        if (row.act) {
            row.act(*this);
            Frames(20);
        }
        EXPECT_EQ(trace, row.expected);
    }
}

// The fast simulation waits for nothing: a task that ends in its first step (a board with nothing to
// fall, an empty reaction queue, the level's completion) hands the board on within the frame, and
// the wait for a move starts a frame sooner. The order of the tasks stays; the general simulation
// keeps every frame (its numbers here are the ones it had before the fast one stopped waiting).
TEST_F(LevelGameplayTest, TheFastSimulationHandsATaskThatEndedAtOnceOnWithinTheFrame) {
    using Starts = std::vector<std::pair<std::string, int>>;
    // Each start pairs a task's name with the frame in which it began; 0 means inside Start
    // itself, before the first frame. A waitingFrom of -1 means the board was not offered within
    // the frames watched.
    struct Case {
        const char* name;
        bool fast;
        bool goalsReached;
        Starts expected;
        int waitingFrom;
    };
    // In the general simulation gravity takes until frame 6, then each hand-over costs a frame: 7,
    // 8, and the board is offered at 10. In the fast one gravity and matching both start at 0,
    // reaction and wait both at 1, and the board is offered at 2. With the goals reached, the
    // final wait serves the end of the level, so no move is offered.
    const std::vector<Case> cases = {
        {"general, reactions",
         false,
         false,
         {{"GravityTask", 0}, {"MatchingTask", 6}, {"ReactionTask", 7}, {"WaitTask", 8}},
         10},
        {"fast, reactions",
         true,
         false,
         {{"GravityTask", 0}, {"MatchingTask", 0}, {"ReactionTask", 1}, {"WaitTask", 1}},
         2},
        {"general, goals reached",
         false,
         true,
         {{"GravityTask", 0},
          {"MatchingTask", 6},
          {"ReactionTask", 7},
          {"WaitTask", 8},
          {"LevelCompleteTask", 9},
          {"WaitTask", 10}},
         -1},
        {"fast, goals reached",
         true,
         true,
         {{"GravityTask", 0},
          {"MatchingTask", 0},
          {"ReactionTask", 1},
          {"WaitTask", 1},
          {"LevelCompleteTask", 1},
          {"WaitTask", 1}},
         -1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        // The simulation has to be in place before Start, because the first tasks already run
        // inside that call.
        if (row.fast) field->SetSimulation(std::make_shared<FastForwardSimulation>());
        if (row.goalsReached) Goal()->complete = true;
        PuzzleRun::enableReaction = true;
        int frame = 0;
        int waitingFrom = -1;
        Starts starts;
        // The callback holds the frame counter by reference, so the loop below must advance this
        // same variable and not declare its own.
        field->events->onStartTask.Add([&starts, &frame](const std::shared_ptr<LevelGameplayTask>& task) {
            starts.emplace_back(task->ToString(), frame);
        });
        Enter();
        gameplay->Start();
        for (frame = 1; frame <= 12; ++frame) {
            Frame();
            // Only the first frame is kept; later frames in which the wait is still open must not
            // overwrite it.
            if (waitingFrom < 0 && gameplay->IsWaitingForPlayerTurn()) waitingFrom = frame;
        }
        EXPECT_EQ(starts, row.expected);
        EXPECT_EQ(waitingFrom, row.waitingFrom);
    }
}

// Once play has begun, a fast wait with no external task to serve offers the board for the next move in
// the pass it starts; before the first move, and in the general simulation, its empty pass stays. An
// external task that waits is still served before the board is offered.
TEST_F(LevelGameplayTest, AfterTheFirstMoveTheFastWaitOffersTheBoardInThePassItStarts) {
    // The turns field is the number of moves taken as already made when play starts, and external
    // says whether a borrowed task is pending by then.
    struct Case {
        const char* name;
        bool fast;
        int turns;
        bool external;
        int waitStart;
        int waitingFrom;
    };
    // The wait starts in frame 1 in the fast rows. After a move it offers the board in that same
    // frame; before the first move its empty pass delays the offer to frame 2. The general row
    // starts the wait at 8 and offers at 10 even after a move. With an external task pending, no
    // offer comes while the board is lent.
    const std::vector<Case> cases = {
        {"fast, after a move", true, 1, false, 1, 1},
        {"fast, before the first move", true, 0, false, 1, 2},
        {"general, after a move", false, 1, false, 8, 10},
        {"fast, after a move, an external task waits", true, 1, true, 1, -1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        if (row.fast) field->SetSimulation(std::make_shared<FastForwardSimulation>());
        PuzzleRun::enableReaction = true;
        int frame = 0;
        int waitStart = -1;
        int waitingFrom = -1;
        field->events->onStartTask.Add([&waitStart, &frame](const std::shared_ptr<LevelGameplayTask>& task) {
            if (waitStart < 0 && task->ToString() == "WaitTask") waitStart = frame;
        });
        Enter();
        // Writing the counter directly imitates a level in progress without playing a move, which
        // would add tasks and shift the frames being measured.
        gameplay->turns = row.turns;
        // The external task is created before Start, so it is already pending when the first wait
        // begins.
        const auto external = row.external ? gameplay->NewExternalTask() : nullptr;
        gameplay->Start();
        for (frame = 1; frame <= 12; ++frame) {
            Frame();
            if (waitingFrom < 0 && gameplay->IsWaitingForPlayerTurn()) waitingFrom = frame;
        }
        EXPECT_EQ(waitStart, row.waitStart);
        EXPECT_EQ(waitingFrom, row.waitingFrom);
        if (!external) continue;
        EXPECT_EQ(external->state, ExternalTask::State::Started) << "the borrowed board is not offered";
        external->Dispose();
        Frames(3);
        EXPECT_TRUE(gameplay->IsWaitingForPlayerTurn()) << "the board handed back is offered";
    }
}

TEST_F(LevelGameplayTest, TheFirstTaskIsGravityWhateverWasQueuedBeforeTheStart) {
    Enter();
    // Both tasks are queued ahead of the start and must vanish: Start clears the queue and puts
    // gravity first. The second Start call must not add another processor, which would show as
    // doubled entries in the trace.
    gameplay->NextTask<TaskA>();
    gameplay->NewTask<WaitTask>();
    gameplay->Start();
    gameplay->Start();
    Frames(20);
    EXPECT_EQ(trace, (Strings{"GravityTask", "MatchingTask", "WaitTask"})) << "one processor, queue cleared";
    EXPECT_TRUE(gameplay->IsPlaying());
    EXPECT_TRUE(gameplay->IsWaitingForPlayerTurn());
}

TEST_F(LevelGameplayTest, TwoNextTasksRunInTheReverseOrderOfTheCalls) {
    Play(20);
    // Each NextTask call puts its task at the front of the queue, so TaskB, queued second,
    // overtakes TaskA.
    gameplay->NextTask<TaskA>();
    gameplay->NextTask<TaskB>();
    Frames(20);
    EXPECT_EQ(trace, (Strings{"GravityTask", "MatchingTask", "WaitTask", "TaskB", "TaskA"}))
        << "the wait ends on a queued task and appends no matching";
    EXPECT_FALSE(gameplay->IsWaitingForPlayerTurn());
    EXPECT_EQ(gameplay->GetCurrentTask(), nullptr) << "the processor idles on an empty queue";
}

TEST_F(LevelGameplayTest, PooledTasksAreReusedByClass) {
    Play(20);
    gameplay->OnNextTurn();
    Frames(20);
    ASSERT_EQ(trace.size(), 5u);
    int waits = 0;
    // Five task starts were served by three objects, since matching and wait each ran twice. A new
    // object for the second wait would raise both counts.
    for (const auto& task : gameplay->completeTasks) waits += std::dynamic_pointer_cast<WaitTask>(task) ? 1 : 0;
    EXPECT_EQ(waits, 1) << "the second wait is the first object again";
    EXPECT_EQ(gameplay->completeTasks.size(), 3u);
}

TEST_F(LevelGameplayTest, WaitForTaskEndsOnceTheTaskIsCurrent) {
    Enter();
    bool matched = false;
    bool waited = false;
    // Both waiting routines begin before the processor does, so they also cover the time in which
    // there is no current task. The flags are passed by pointer because they live in the test
    // body, which outlasts the routines' work here.
    field->coroutine->Run([](std::shared_ptr<TestPlayMode> owner, bool* done) -> Korvane::Enumerator {
        Korvane::Enumerator wait = owner->WaitForMatchingTask();
        co_yield wait;
        *done = owner->GetCurrentTask() && owner->GetCurrentTask()->ToString() == "MatchingTask";
    }(gameplay, &matched));
    field->coroutine->Run([](std::shared_ptr<TestPlayMode> owner, bool* done) -> Korvane::Enumerator {
        Korvane::Enumerator wait = owner->WaitForTask<WaitTask>();
        co_yield wait;
        *done = true;
    }(gameplay, &waited));
    EXPECT_FALSE(matched);
    gameplay->Start();
    Frames(20);
    EXPECT_TRUE(matched);
    EXPECT_TRUE(waited);
}

TEST_F(LevelGameplayTest, ALevelWithoutGoalsCompletesOnlyWhenNoMoveIsAllowed) {
    // Two moves and no goal: after the first move one is left and the level goes on, after the
    // second none is left. With no goal to miss, running out counts as success.
    const auto moves = Moves(2);
    Play(20);
    gameplay->OnNextTurn();
    Frames(20);
    EXPECT_FALSE(gameplay->IsLevelComplete()) << "a move is still allowed";
    gameplay->OnNextTurn();
    Frames(20);
    EXPECT_EQ(moves->movesLeft, 0);
    EXPECT_TRUE(gameplay->IsLevelComplete());
    EXPECT_TRUE(gameplay->HasState(LevelGameplay::State::GoalsComplete));
    EXPECT_TRUE(PuzzleRun::IsReachTherGoal);
    EXPECT_EQ(gameplay->Turns(), 2);
}

TEST_F(LevelGameplayTest, GoalsReachedOnTheLastMoveCompleteTheLevel) {
    const auto moves = Moves(1);
    // The goal turns complete at the very moment the last move is spent, so one wait finds both
    // endings true. With the continue refused as well, a failure check placed first would fail
    // this level.
    Goal()->completeWhen = [moves] { return moves->movesLeft == 0; };
    PuzzleRun::continueCount = -1;
    bool unlocked = false;
    bool burnt = false;
    // The first callback unlocks the life on success and the second burns it on failure, so
    // exactly one of the flags may change.
    LevelServicesLink::InstallLives([&] { unlocked = true; }, [&] { burnt = true; });
    Play(20);
    gameplay->OnNextTurn();
    Frames(20);
    EXPECT_TRUE(gameplay->IsLevelComplete());
    EXPECT_FALSE(gameplay->IsLevelFailed()) << "the goal check comes first";
    EXPECT_TRUE(unlocked);
    EXPECT_FALSE(burnt);
}

TEST_F(LevelGameplayTest, ARefusedContinueFailsTheLevelWithTheGoalsReason) {
    Moves(1);
    const auto goal = Goal();
    // The goal is neither complete nor failed; it only supplies the text that the level reports
    // when it runs out of moves.
    goal->failReason = "Collect the shells";
    bool burnt = false;
    int failures = 0;
    LevelServicesLink::InstallLives({}, [&] { burnt = true; });
    field->events->onLevelFailed.Add([&] { ++failures; });
    Play(20);
    gameplay->OnNextTurn();
    Frames(20);
    EXPECT_FALSE(gameplay->IsLevelFailed()) << "a continue is still on offer";
    EXPECT_EQ(gameplay->GetCurrentTask(), nullptr);
    // The continue page's refusal: the count drops below 0 and a wait task is queued.
    PuzzleRun::continueCount = -1;
    // The processor is idle with an empty queue, so nothing would look at the refusal by itself.
    // The queued wait evaluates the level again and now leads to failure.
    gameplay->NextTask<WaitTask>();
    Frames(20);
    EXPECT_TRUE(gameplay->IsLevelFailed());
    EXPECT_TRUE(burnt);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(gameplay->failReasonText(), "Collect the shells");
    // A second failure changes nothing.
    gameplay->NextTask<LevelFailedTask>();
    // The task does run again, but the level has already failed, so the event is not raised a
    // second time.
    Frames(20);
    EXPECT_EQ(failures, 1);
}

TEST_F(LevelGameplayTest, GoalStateQueries) {
    Enter();
    const auto first = Goal();
    const auto second = Goal();
    EXPECT_FALSE(gameplay->AreGoalsComplete());
    // One failed goal is enough to fail, while completion needs both goals.
    second->failed = true;
    EXPECT_TRUE(gameplay->IsGoalFailed());
    first->complete = true;
    second->complete = true;
    // This query does more than read: once it finds the goals complete it remembers the answer.
    // That is why the next line reports no failure although the second goal's failed flag is still
    // set, and why clearing the first goal afterwards changes nothing.
    EXPECT_TRUE(gameplay->AreGoalsComplete());
    EXPECT_FALSE(gameplay->IsGoalFailed()) << "goals found complete no longer fail";
    first->complete = false;
    EXPECT_TRUE(gameplay->AreGoalsComplete()) << "found complete once, complete for good";
}

TEST_F(LevelGameplayTest, AMoveCountsInThePlayLogAndTheLimitationsButABonusMoveOnlyInTheLimitations) {
    const auto moves = Moves(5);
    int logged = 0;
    int told = 0;
    int successes = 0;
    LevelServicesLink::InstallPlayLog([&] { ++logged; });
    gameplay->onNextTurn = [&] { ++told; };
    Enter();
    field->events->onMoveSuccess.Add([&] { ++successes; });
    gameplay->OnNextTurn();
    // The bonus move goes through the same counting as a normal one, except for the play log: five
    // moves drop to three and two turns are counted, but only one is logged.
    gameplay->OnNextTurnBonus();
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(gameplay->Turns(), 2);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(moves->movesLeft, 3);
}

TEST_F(LevelGameplayTest, AnExternalTaskDisposedBeforeItStartsEndsAtOnce) {
    Play(20);
    ASSERT_TRUE(gameplay->IsWaitingForPlayerTurn());
    // The task is created and disposed with no frame between, so the wait has no chance to hand it
    // the board.
    const auto early = gameplay->NewExternalTask();
    early->Dispose();
    Frames(20);
    EXPECT_EQ(early->state, ExternalTask::State::None);
    EXPECT_TRUE(gameplay->externalTasks.empty());
    EXPECT_TRUE(gameplay->IsWaitingForPlayerTurn()) << "the wait goes on waiting for the move";
    gameplay->OnNextTurn();
    Frames(20);
    EXPECT_EQ(trace.back(), "WaitTask");
    // Three starts from the opening plus matching and wait for the move make five. A sixth would
    // mean that the disposed task had interrupted the wait.
    EXPECT_EQ(trace.size(), 5u);
}

TEST_F(LevelGameplayTest, AnExternalTaskHoldsTheBoardUntilDisposed) {
    Play(20);
    const auto task = gameplay->NewExternalTask();
    // The wait needs frames to notice the new task and lend it the board; the state does not
    // change inside NewExternalTask.
    Frames(2);
    EXPECT_EQ(task->state, ExternalTask::State::Started);
    EXPECT_FALSE(gameplay->IsWaitingForPlayerTurn()) << "no move is awaited while the board is lent";
    Frames(20);
    EXPECT_EQ(task->state, ExternalTask::State::Started);
    // Twenty further frames did not end the loan, so only the disposal returns the board to the
    // wait.
    task->Dispose();
    Frames(20);
    EXPECT_EQ(task->state, ExternalTask::State::None);
    EXPECT_TRUE(gameplay->IsWaitingForPlayerTurn());
}

TEST_F(LevelGameplayTest, TheHintShowsAfterTheDelayUnlessLockedAndHidesWhenAnotherTaskStarts) {
    gameplay->hintDelay = 1;
    Play(20);
    // After 50 frames in total the delay of 1 has not run out; after 80 it has, and the hint shows
    // once.
    Frames(30);
    EXPECT_EQ(gameplay->hintsShown, 0);
    Frames(30);
    EXPECT_EQ(gameplay->hintsShown, 1);
    gameplay->OnNextTurn();
    Frames(20);
    EXPECT_EQ(gameplay->hintsHidden, 1);
    int locker = 0;
    // The address of a local serves as the lock's identity; its value does not matter.
    gameplay->hintLockers.push_back(&locker);
    // The hint falls due during these frames while the locker is present. Removing it afterwards
    // does not bring the hint back in the next 80 frames, because the wait has already skipped it.
    Frames(80);
    gameplay->hintLockers.clear();
    Frames(80);
    EXPECT_EQ(gameplay->hintsShown, 1) << "a locked hint is skipped for the whole wait";
}

TEST_F(LevelGameplayTest, APausedHintShowsAFullDelayAfterTheResume) {
    gameplay->hintDelay = 0.5f;
    Play(20);
    gameplay->pauseHint = true;
    // The pause begins before the delay has run out and lasts longer than the delay itself, so a
    // clock that kept running would show the hint here.
    Frames(60);
    EXPECT_EQ(gameplay->hintsShown, 0);
    gameplay->pauseHint = false;
    // After the resume 25 frames are too few and 45 are enough, so the delay is counted from zero
    // again and the time before the pause is not credited.
    Frames(25);
    EXPECT_EQ(gameplay->hintsShown, 0);
    Frames(20);
    EXPECT_EQ(gameplay->hintsShown, 1);
}

TEST_F(LevelGameplayTest, TheDebugListingWritesTheGameplayGroupWhileAPanelListens) {
    // The panel is shared by the whole process, so entries are cleared before the test and again
    // at its end.
    Korvane::DebugTools::DebugPanel::Clear();
    // The panel holds its views weakly: the listening view lasts as long as this test.
    const auto view = std::make_shared<int>(0);
    Korvane::DebugTools::DebugPanel::AddListener(view);
    score->stars = {50, 100, 200};
    // With 120 points the thresholds 50 and 100 are reached and 200 is not, hence True, True,
    // False in the listing.
    score->AddScore(120);
    Play(20);
    Frames(1);
    const auto current = Korvane::DebugTools::DebugPanel::Find("Current Task", "Gameplay");
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Text(), "WaitTask");
    EXPECT_EQ(Korvane::DebugTools::DebugPanel::Find("Score", "Gameplay")->Text(), "120 (True, True, False)");
    EXPECT_EQ(Korvane::DebugTools::DebugPanel::Find("External Tasks", "Gameplay")->Text(), "0");
    Korvane::DebugTools::DebugPanel::Clear();
}

TEST_F(LevelGameplayTest, EnteringMakesTheSlotRegistryAndTakesTheScore) {
    gameplay->slotRenderer = "SlotsBody";
    Enter();
    ASSERT_TRUE(gameplay->slots);
    // Entering also publishes the registry as an argument of the field's context, so both ways of
    // reaching it must give the same object.
    EXPECT_EQ(field->fieldContext->GetArgument<Slots>(), gameplay->slots);
    EXPECT_EQ(gameplay->score, score);
    gameplay->AddScore(30);
    EXPECT_EQ(score->value, 30);
}

TEST_F(LevelGameplayTest, ThePrototypeKeysRoundTrip) {
    gameplay->ID("SwapMode");
    gameplay->hintDelay = 4.5f;
    gameplay->SetNullSlotBlockingType(BlockingType::Hole);
    gameplay->slotRenderer = "Slots";
    gameplay->scoreEffect("ScorePopup");
    gameplay->slotHighlighter("Highlight");
    gameplay->shuffleText.text = "Shuffle!";
    gameplay->shuffleFailReason.localized = true;
    gameplay->shuffleFailReason.key = "Fail/shuffle";
    const std::string text = BoardTest::Text(*gameplay);
    EXPECT_LT(text.find("\"hintDelay\""), text.find("\"shuffleFailReason\""));
    // The reader needs a whole object; text that comes as bare members is wrapped in braces first.
    Korvane::Serialization::Reader reader(text.front() == '{' ? text : "{" + text + "}");
    TestPlayMode copy;
    copy.Deserialize(reader);
    EXPECT_EQ(copy.hintDelay, 4.5f);
    EXPECT_EQ(copy.nullSlotBlockingType(), BlockingType::Hole);
    EXPECT_EQ(copy.scoreEffect(), "ScorePopup");
    EXPECT_EQ(copy.slotHighlighter(), "Highlight");
    EXPECT_EQ(copy.shuffleText.text, "Shuffle!");
    // Only the localized text contributes a key. The shuffle text is plain, so it is not listed.
    EXPECT_EQ(copy.GetLocalizationKeys(), Strings{"Fail/shuffle"});
    TestPlayMode defaults;
    // An empty object leaves the key out, so the default delay of 10 has to hold.
    defaults.Deserialize(Korvane::Serialization::Reader("{}"));
    EXPECT_EQ(defaults.hintDelay, 10.0f);
}

} // namespace
