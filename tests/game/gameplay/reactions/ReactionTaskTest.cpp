/*
 * Checks how reactions are queued for a moment of the game and how the reaction task works through
 * that queue. The first tests call Fill by hand and read the waiting names without running
 * anything. The pipeline tests enter the level, add reactions, let the gameplay reach its wait for
 * a move and then start a ReactionTask. They compare two records: the log, to which each reaction
 * adds its name when it runs, and the trace of tasks that the gameplay went through.
 */
#include "game/gameplay/tasks/ReactionTask.h"
#include "game/board/run/PuzzleRun.h"

#include "tests/game/gameplay/GameplayFixture.h"

#include "game/board/reactions/Reactions.h"
#include "game/gameplay/tasks/GravityTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace GameplayTest;
using Strings = std::vector<std::string>;

// A reaction of the tests: it logs its runs and reports what it is told.
class LoggedReaction final : public Reaction {
public:
    std::int32_t GetPriority() const override { return priority; }
    // One reaction can answer to several moments, as the flags are combined with the | operator.
    Type GetReactionType() const override { return kinds; }
    Korvane::Enumerator React() override {
        // The shared pointer lives in the coroutine's frame, so the reaction outlasts its routine
        // even if the field drops it meanwhile. The object must be owned by a shared pointer, or
        // shared_from_this throws.
        const auto self = std::static_pointer_cast<LoggedReaction>(shared_from_this());
        // Logged before the first yield, so a second entry means that the routine was started anew
        // and not just resumed.
        self->log->push_back(self->name);
        co_yield nullptr;
        // Read after the yield, so a test can change the result up to that frame. With no result
        // the routine simply ends and reports nothing.
        if (self->result) {
            Korvane::Enumerator reported = ReactorResultValue::Of(*self->result);
            co_yield reported;
        }
    }
    std::string name;
    std::int32_t priority = 1;
    Type kinds = Type::Move;
    std::optional<Reactor::Result> result;
    // Add points this at the fixture's log. It is null in a reaction made in any other way, and
    // such a reaction must not be run.
    std::shared_ptr<Strings> log;
};

class ReactionTaskTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // The name registered here is the one by which the last test asks Emit for the class.
        Korvane::TypeRegistry::Instance().Register<LoggedReaction, Reaction>("Test.LoggedReaction");
    }
    std::shared_ptr<LoggedReaction> Add(std::string name, std::int32_t priority, Reaction::Type kinds,
                                        std::optional<Reactor::Result> result = std::nullopt) {
        auto reaction = std::make_shared<LoggedReaction>();
        reaction->name = std::move(name);
        reaction->priority = priority;
        reaction->kinds = kinds;
        reaction->result = result;
        reaction->log = log;
        // The reaction joins the field when its kinds and priority are set, because the queue is
        // chosen and sorted by them.
        field->AddContent(reaction);
        return reaction;
    }
    std::shared_ptr<Reactions> Queue() { return Reactions::Get(field); }
    /// Starts the pipeline, lets it reach the wait for a move and forgets the tasks so far.
    void WaitForTheMove() {
        // Reaching the wait also queues the Move reactions, so a test has to add its reactions
        // before calling this. Clearing the trace makes the next ReactionTask its first entry.
        gameplay->Start();
        Frames(10);
        ASSERT_TRUE(gameplay->IsWaitingForPlayerTurn());
        trace.clear();
    }
    Strings Queued() {
        Strings names;
        // The cast is unchecked: each queued reaction has to be a LoggedReaction.
        for (const auto& reactor : Queue()->reactors)
            names.push_back(std::static_pointer_cast<LoggedReaction>(reactor->reaction)->name);
        return names;
    }
    std::shared_ptr<Strings> log = std::make_shared<Strings>();
};

TEST_F(ReactionTaskTest, FillQueuesTheReactionsOfTheMomentOnceEachInPriorityOrder) {
    Add("late", 3, Reaction::Type::Move);
    Add("generator", 2, Reaction::Type::Match | Reaction::Type::Gravity);
    Add("early", 1, Reaction::Type::Move);
    Queue()->Fill(Reaction::Type::Move);
    EXPECT_EQ(Queued(), (Strings{"early", "late"}));
    // Match brings in "generator", which lands between priorities 1 and 3 although it was queued
    // last. Gravity would queue it again and Move the other two, but all three are waiting
    // already.
    Queue()->Fill(Reaction::Type::Match);
    Queue()->Fill(Reaction::Type::Gravity);
    Queue()->Fill(Reaction::Type::Move);
    EXPECT_EQ(Queued(), (Strings{"early", "generator", "late"})) << "a waiting reaction is not queued twice";
    EXPECT_TRUE(log->empty()) << "filling starts nothing";
}

// The queue keeps the context's reactions between fills: one that enters or leaves the context
// after a fill counts from the next, and equal priorities keep the context's order.
TEST_F(ReactionTaskTest, FillSeesReactionsThatEnterOrLeaveTheContextAfterAnEarlierFill) {
    Add("first", 1, Reaction::Type::Move);
    Queue()->Fill(Reaction::Type::Move);
    EXPECT_EQ(Queued(), (Strings{"first"}));
    // Fill adds to what is waiting, so the queue is emptied to show just what the next Fill picks.
    Queue()->reactors.clear();
    const auto second = Add("second", 1, Reaction::Type::Move);
    Add("third", 1, Reaction::Type::Move);
    Queue()->Fill(Reaction::Type::Move);
    EXPECT_EQ(Queued(), (Strings{"first", "second", "third"}));
    Queue()->reactors.clear();
    field->fieldContext->Remove(second);
    Queue()->Fill(Reaction::Type::Move);
    EXPECT_EQ(Queued(), (Strings{"first", "third"}));
}

TEST_F(ReactionTaskTest, FillFollowsTheReactionsTheFieldGainsAndLosesAfterTheFirstFill) {
    const auto first = Add("first", 1, Reaction::Type::Move);
    Queue()->Fill(Reaction::Type::Move);
    EXPECT_EQ(Queued(), (Strings{"first"}));
    Queue()->reactors.clear();
    Add("second", 1, Reaction::Type::Move);
    field->fieldContext->Remove(first);
    Queue()->Fill(Reaction::Type::Move);
    EXPECT_EQ(Queued(), (Strings{"second"})) << "a reaction taken from the field is not queued";
    Queue()->reactors.clear();
    Add("third", 1, Reaction::Type::Move);
    // Coming back counts as entering anew: "first" now stands behind "second" and "third", which
    // were in the context before its return.
    field->fieldContext->Add(first);
    Queue()->Fill(Reaction::Type::Move);
    EXPECT_EQ(Queued(), (Strings{"second", "third", "first"})) << "equal priorities keep the field's order";
}

TEST_F(ReactionTaskTest, TheTaskRunsReactionsInOrderAndStopsAtTheFirstThatAsksForGravity) {
    PuzzleRun::enableReaction = true;
    Enter();
    Add("late", 3, Reaction::Type::Move);
    Add("quiet", 1, Reaction::Type::Move);
    // Its result ends the task while "late" is still waiting.
    Add("mover", 2, Reaction::Type::Move, Reactor::Result::CompleteToGravity);
    WaitForTheMove();
    EXPECT_EQ(Queued(), (Strings{"quiet", "mover", "late"})) << "the wait queued the move reactions";
    gameplay->NextTask<ReactionTask>();
    Frames(30);
    EXPECT_EQ(*log, (Strings{"quiet", "mover", "late"}));
    // The first ReactionTask runs "quiet" and "mover", then gravity and matching follow, and the
    // second runs "late" and goes on to the wait. The log names "mover" once, so CompleteToGravity
    // takes it off the queue.
    EXPECT_EQ(trace, (Strings{"ReactionTask", "GravityTask", "MatchingTask", "ReactionTask", "WaitTask"}))
        << "the reaction left waiting ran at the next reaction task";
    EXPECT_EQ(Queued(), (Strings{"quiet", "mover", "late"})) << "the wait queued the move reactions again";
}

TEST_F(ReactionTaskTest, ARepeatingReactionStaysFirstWithAFreshRoutineAndAnEmptyQueueGoesToTheWait) {
    PuzzleRun::enableReaction = true;
    Enter();
    const auto repeater = Add("repeater", 1, Reaction::Type::Move, Reactor::Result::GravityToRepeate);
    WaitForTheMove();
    gameplay->NextTask<ReactionTask>();
    // Three frames are enough for the first run and the step to gravity, but too few for the
    // second run, so the queue can be checked in between.
    Frames(3);
    EXPECT_EQ(*log, (Strings{"repeater"}));
    ASSERT_EQ(Queued(), (Strings{"repeater"}));
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[1], "GravityTask");
    // The second run now reports nothing, which lets the repeater leave the queue. With its old
    // result it would ask for gravity and another turn again.
    repeater->result.reset();
    Frames(30);
    EXPECT_EQ(*log, (Strings{"repeater", "repeater"})) << "the routine ran again from its start";
    EXPECT_EQ(trace.back(), "WaitTask");
}

TEST_F(ReactionTaskTest, EmitGivesTheFieldsOneReactionPerClassAndNoneForAnUnknownClass) {
    // Nothing was added to the field in this test, so Emit itself has to create the reaction; the
    // call by name must then find that same object.
    const auto first = Reactions::Emit<LoggedReaction>(field);
    ASSERT_TRUE(first);
    EXPECT_EQ(Reactions::Emit(field, "Test.LoggedReaction"), first);
    EXPECT_EQ(field->fieldContext->GetAll<Reaction>().size(), 1u);
    EXPECT_FALSE(Reactions::Emit(field, "Test.NoSuchReaction"));
    EXPECT_FALSE(Reactions::Emit(field, "KMatchThree.Core.Slot")) << "a class that is no reaction";
}

} // namespace
