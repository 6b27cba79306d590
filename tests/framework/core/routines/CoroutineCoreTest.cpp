/*
 * Exercises CoroutineCore by handing it small coroutines, driving passes with Update and comparing
 * the shared trace of their steps with the expected order. With default options Run takes the
 * first step inside the call, so many tests clear the trace before the pass they examine; with the
 * Run option alone that step waits for a pass. The later tests deal with parked logics, which are
 * asked through a callback before they are resumed, and with groups that step many of them from
 * one routine. Those play one script twice, grouped and as separate routines, and require equal
 * results.
 */
#include "tests/framework/core/CoreFixture.h"

#include "engine/platform/AsyncOperation.h"
#include "engine/platform/WallClock.h"
#include "framework/core/routines/CoroutineCore.h"

#include <map>
#include <stdexcept>

namespace {

using CoreTesting::NewTrace;
using CoreTesting::Recorder;
using CoreTesting::Trace;
using Korvane::Enumerator;
using Korvane::Coroutines::CoroutineCore;
using Korvane::Coroutines::CoroutineOptions;
using Loop = CoroutineCore::Loop;

class CoroutineCoreTest : public CoreTesting::CoreFixture {
protected:
    // Drives the Update loop only; routines started for another loop need their own core.Update
    // call.
    void Pass() { core.Update(Loop::Update); }
    // Takes the logic's first step by hand and hands it on parked: to the group where there is one, else
    // to the core as a routine of its own. Gives where it parked.
    Korvane::Park StartParked(Enumerator& logic, const std::shared_ptr<CoroutineCore::ParkedGroup>& group) {
        Korvane::Park parked;
        // Fills parked when the first step yielded a park and tells whether the logic goes on. The
        // step has been taken once this returns, so the logic must be handed over as already
        // started and not through Run, which would step it again.
        const bool more = CoroutineCore::Routine::TakeFirstStep(logic, parked);
        EXPECT_TRUE(more);
        if (group)
            group->Add(logic, parked);
        else
            core.RunStarted(logic, more, parked);
        // Callers look at its turn or sleep pointer to make sure that the logic really parked and
        // did not yield a plain wait.
        return parked;
    }
    CoroutineCore core;
    Trace trace = NewTrace();
};

// With waitsOnePass false the body runs off its end in the first step, which gives a nested
// routine that is finished before its parent has waited for it at all.
Enumerator Child(Trace trace, bool waitsOnePass) {
    trace->push_back("child 1");
    if (waitsOnePass) {
        co_yield nullptr;
        trace->push_back("child 2");
    }
}

Enumerator Parent(Trace trace, bool childWaits) {
    trace->push_back("parent 1");
    co_yield Child(trace, childWaits);
    trace->push_back("parent 2");
}

// Six routines of the Update loop are started in a mixed order and must step as -7, -3, 0, 0, 2,
// 5. The two of order 0 can only be told apart by when they were started. A seventh belongs to
// another loop and must stay silent until that loop's pass.
TEST_F(CoroutineCoreTest, APassStepsNegativeOrdersThenZeroesInInsertionOrderThenPositiveOrders) {
    core.Run(Recorder(trace, "5"), CoroutineOptions::Default, Loop::Update, 5);
    core.Run(Recorder(trace, "-3"), CoroutineOptions::Default, Loop::Update, -3);
    core.Run(Recorder(trace, "first 0"), CoroutineOptions::Default, Loop::Update, 0);
    core.Run(Recorder(trace, "-7"), CoroutineOptions::Default, Loop::Update, -7);
    core.Run(Recorder(trace, "second 0"), CoroutineOptions::Default, Loop::Update, 0);
    core.Run(Recorder(trace, "2"), CoroutineOptions::Default, Loop::Update, 2);
    core.Run(Recorder(trace, "late loop"), CoroutineOptions::Default, Loop::LateUpdate, 0);
    // Each Run above already wrote one line for its immediate first step; only the lines of the
    // pass are of interest.
    trace->clear();

    Pass();

    EXPECT_EQ(*trace, (std::vector<std::string>{"-7", "-3", "first 0", "second 0", "2", "5"}));
    trace->clear();
    core.Update(Loop::LateUpdate);
    EXPECT_EQ(*trace, (std::vector<std::string>{"late loop"}));
}

TEST_F(CoroutineCoreTest, TheFirstStepIsTakenInsideTheCallThatStartsTheRoutine) {
    core.Run(Recorder(trace, "a"));
    EXPECT_EQ(*trace, (std::vector<std::string>{"a"}));

    core.Run(Recorder(trace, "b"), CoroutineOptions::Run);
    EXPECT_EQ(trace->size(), 1u) << "without Immediate the first step waits for a pass";
}

TEST_F(CoroutineCoreTest, ARoutineStartedInsideAStepStepsAtOnceAndNextInTheFollowingPass) {
    // Coroutine lambdas here get what they need as parameters, which are copied into the
    // coroutine's frame. Captures would stay in the closure object and be reached through it.
    auto starter = [](CoroutineCore* target, Trace trace) -> Enumerator {
        trace->push_back("starter");
        co_yield nullptr;
        target->Run(Recorder(trace, "started"));
        trace->push_back("starter after run");
        // Keeps the starter alive but silent, so a line in the second pass can only come from the
        // routine it started.
        for (;;) co_yield nullptr;
    };
    core.Run(starter(&core, trace));
    trace->clear();

    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"started", "starter after run"}));
    trace->clear();
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"started"}));
}

// The child's first step is taken together with the parent's, inside Run. In the pass the child
// writes its second line and ends, and the parent goes on without waiting for another pass.
TEST_F(CoroutineCoreTest, ANestedRoutineEndingInAPassContinuesItsParentInThatSamePass) {
    core.Run(Parent(trace, true));
    EXPECT_EQ(*trace, (std::vector<std::string>{"parent 1", "child 1"}));

    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"parent 1", "child 1", "child 2", "parent 2"}));
    EXPECT_EQ(core.Count(), 0u) << "the parent ended in that pass too and was removed at its end";
}

// Differs from the test above in that the child has nothing left to wait for. The parent has still
// yielded, so the call that starts it does not resume it; that takes one pass.
TEST_F(CoroutineCoreTest, ANestedRoutineEndingInItsImmediateStepResumesTheParentInTheNextPass) {
    const auto routine = core.Run(Parent(trace, false));
    EXPECT_EQ(*trace, (std::vector<std::string>{"parent 1", "child 1"}));
    EXPECT_FALSE(routine->IsComplete());

    Pass();
    EXPECT_EQ(trace->back(), "parent 2");
    EXPECT_TRUE(routine->IsComplete());
    EXPECT_EQ(core.Count(), 0u);
}

TEST_F(CoroutineCoreTest, StopOutsideAPassRemovesAtOnceAndInsideAPassAtItsEnd) {
    const Enumerator first = Recorder(trace, "first");
    core.Run(first);
    // The logic itself is the key: the test keeps a handle to the Enumerator it passed to Run and
    // stops by it.
    core.Stop(first);
    EXPECT_EQ(core.Count(), 0u);

    Enumerator victim = Recorder(trace, "victim");
    // Calls Stop again in every step. In the second pass the victim has already left the core, and
    // the repeated call must change nothing.
    auto stopper = [](CoroutineCore* target, Enumerator victim, Trace trace) -> Enumerator {
        for (;;) {
            trace->push_back("stopper");
            target->Stop(victim);
            co_yield nullptr;
        }
    };
    // Started without its immediate step, so that its first Stop happens inside a pass, and
    // started before the victim, so that the victim is still ahead in the walk when it is stopped.
    const auto stopperRoutine = core.Run(stopper(&core, victim, trace), CoroutineOptions::Run);
    core.Run(victim);
    trace->clear();

    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"stopper", "victim"})) << "stopped, but later in the walk: still steps";
    EXPECT_EQ(core.Count(), 1u);
    trace->clear();
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"stopper"}));

    core.Stop(stopperRoutine);
    EXPECT_EQ(core.Count(), 0u) << "a routine can be stopped by its own object";
}

// Routines "neg" (order -2), "a", "b", "c" (order 0, the stopper between a and b when its order is
// 0) and "pos" (order 1); in its first pass the stopper stops one of them, itself included, at once.
TEST_F(CoroutineCoreTest, StopAllInsideAPassRemovesAtOnceAndCostsNoOtherRoutineItsStep) {
    struct Case {
        std::int32_t stopperOrder;
        const char* victim;
        std::vector<std::string> expected;
    };
    // At each of the two stopper orders the victim is the stopper itself, a routine that has
    // already stepped, or one still to come. Only the last kind loses its step: "b" in the third
    // case and "pos" in the sixth. The others guard against a removal that shifts the walk and
    // skips a neighbour.
    const Case cases[] = {
        {0, "stopper", {"neg", "a", "stopper", "b", "c", "pos"}},
        {0, "a", {"neg", "a", "stopper", "b", "c", "pos"}},
        {0, "b", {"neg", "a", "stopper", "c", "pos"}},
        {-1, "stopper", {"neg", "stopper", "a", "b", "c", "pos"}},
        {-1, "neg", {"neg", "stopper", "a", "b", "c", "pos"}},
        {-1, "pos", {"neg", "stopper", "a", "b", "c"}},
    };
    auto stopper = [](CoroutineCore* target, std::shared_ptr<std::map<std::string, Enumerator>> logics,
                      std::string victim, Trace trace) -> Enumerator {
        trace->push_back("stopper");
        // The victim is looked up when the step runs and not when the coroutine is created,
        // because the stopper's own entry enters the table only after its logic exists.
        target->StopAll(logics->at(victim));
        // When the stopper has stopped itself, its current step still runs on to the yield below,
        // and it is not resumed after that.
        for (;;) {
            co_yield nullptr;
            trace->push_back("stopper");
        }
    };
    for (const Case& test : cases) {
        CoroutineCore local;
        auto logics = std::make_shared<std::map<std::string, Enumerator>>();
        // Stores the handle in the table under its label and starts the same logic, so that
        // StopAll can find the routine by it.
        const auto add = [&](const std::string& label, Enumerator logic, CoroutineOptions options, std::int32_t order) {
            (*logics)[label] = logic;
            local.Run(logic, options, Loop::Update, order);
        };
        add("neg", Recorder(trace, "neg"), CoroutineOptions::Run, -2);
        add("pos", Recorder(trace, "pos"), CoroutineOptions::Run, 1);
        add("a", Recorder(trace, "a"), CoroutineOptions::Run, 0);
        // At order 0 the place in the walk follows from when a routine is started, hence the start
        // between "a" and "b". At any other order the place follows from the order, so the stopper
        // can be added last.
        if (test.stopperOrder == 0)
            add("stopper", stopper(&local, logics, test.victim, trace), CoroutineOptions::Run, 0);
        add("b", Recorder(trace, "b"), CoroutineOptions::Run, 0);
        add("c", Recorder(trace, "c"), CoroutineOptions::Run, 0);
        if (test.stopperOrder != 0)
            add("stopper", stopper(&local, logics, test.victim, trace), CoroutineOptions::Run, test.stopperOrder);
        trace->clear();
        local.Update(Loop::Update);
        EXPECT_EQ(*trace, test.expected) << "stopper order " << test.stopperOrder << ", victim " << test.victim;
        // Six routines were added and one was stopped.
        EXPECT_EQ(local.Count(), 5u);
        local.Clear();
        logics->clear(); // the stopper's frame holds the table that holds the stopper
    }
}

// Stopping removes a routine without releasing those that wait for it. The waiter stays incomplete
// however many passes follow, so code that stops a routine must also deal with its waiters.
TEST_F(CoroutineCoreTest, ARoutineWaitingForAStoppedRoutineKeepsWaiting) {
    auto forever = []() -> Enumerator {
        for (;;) co_yield nullptr;
    };
    const auto waited = core.Run(forever());
    auto waiter = [](std::shared_ptr<CoroutineCore::Routine> waited, Trace trace) -> Enumerator {
        co_yield waited;
        trace->push_back("waiter resumed");
    };
    const auto waiting = core.Run(waiter(waited, trace));
    core.Stop(waited);
    for (int pass = 0; pass < 5; ++pass) Pass();
    EXPECT_FALSE(waiting->IsComplete());
    EXPECT_TRUE(trace->empty());
}

TEST_F(CoroutineCoreTest, WhileDisabledNothingRunsAndSingleCallsWaitForTheFirstEnabledPass) {
    core.Run(Recorder(trace, "routine"));
    core.SingleCall([this] { trace->push_back("single"); });
    trace->clear();
    // The queued call must survive the disabled pass: the pass neither runs nor drops it. Once
    // enabled again, single calls come before the routines.
    core.Enable(false);
    Pass();
    EXPECT_TRUE(trace->empty());

    core.Enable(true);
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"single", "routine"}));
    trace->clear();
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"routine"})) << "a single call runs once";
}

// A call queued while the queue is being run goes to its end and still runs in the same pass:
// "queued by first" comes after "third". The throwing call sits between the two, so its exception
// must not cut the queue short.
TEST_F(CoroutineCoreTest, SingleCallsRunInOrderAndAThrowingOneIsLoggedWithoutStoppingThePass) {
    core.SingleCall([this] {
        trace->push_back("first");
        core.SingleCall([this] { trace->push_back("queued by first"); });
    });
    core.SingleCall([] { throw std::runtime_error("single call failed"); });
    core.SingleCall([this] { trace->push_back("third"); });
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"first", "third", "queued by first"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "single call failed"));
}

TEST_F(CoroutineCoreTest, AnExceptionInTheThirdStepIsLoggedAndEndsOnlyThatRoutine) {
    // The steps fall at different times: the first inside Run, the second in the first pass, and
    // the throwing third in the second pass, after the trace has been cleared.
    auto failing = [](Trace trace) -> Enumerator {
        trace->push_back("failing 1");
        co_yield nullptr;
        trace->push_back("failing 2");
        co_yield nullptr;
        throw std::runtime_error("third step failed");
    };
    const auto routine = core.Run(failing(trace));
    core.Run(Recorder(trace, "after"));
    Pass();
    trace->clear();

    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"after"})) << "the routine after it in the walk still steps";
    EXPECT_TRUE(routine->IsComplete());
    EXPECT_EQ(core.Count(), 1u) << "removed at the end of that pass";
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "third step failed"));
}

TEST_F(CoroutineCoreTest, AnythingThrownIsCaughtEvenWhenItIsNoStandardException) {
    // The unreachable co_return is what makes this lambda a coroutine. Without it the exception
    // would be thrown while the argument for Run is still being evaluated, outside the core's
    // reach.
    auto failing = []() -> Enumerator {
        throw 42;
        co_return;
    };
    const auto routine = core.Run(failing());
    EXPECT_TRUE(routine->IsComplete());
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "unknown exception"));
}

// Two passes with the operation pending show that the routine really waits; once the operation is
// marked done, the next pass resumes it.
TEST_F(CoroutineCoreTest, AnEngineOperationIsAwaitedUntilItIsDone) {
    const auto operation = std::make_shared<Engine::AsyncOperation>();
    auto loader = [](std::shared_ptr<Engine::AsyncOperation> operation, Trace trace) -> Enumerator {
        co_yield operation;
        trace->push_back("loaded");
    };
    core.Run(loader(operation, trace));
    Pass();
    Pass();
    EXPECT_TRUE(trace->empty());
    operation->MarkDone();
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"loaded"}));
}

// No pass is driven here: the wait that costs the child a pass in the nesting test above is used
// up inside Run.
TEST_F(CoroutineCoreTest, CompleteRunsTheWholeLogicNestedRoutinesIncludedInItsFirstStep) {
    const auto routine = core.Run(Parent(trace, true), CoroutineOptions::Complete | CoroutineOptions::Immediate);
    EXPECT_EQ(*trace, (std::vector<std::string>{"parent 1", "child 1", "child 2", "parent 2"}));
    EXPECT_TRUE(routine->IsComplete());
}

// The nested routine takes six steps in all: one at creation, one in the first pass, which closes
// the gate for 50 ms, and the remaining four together in the second pass. The clock is moved by
// hand to 20 ms, well inside that span, so the result does not depend on real time.
TEST_F(CoroutineCoreTest, SkipFramesRepeatsANestedRoutineWithinOneStepUntilTheSharedGateOpens) {
    Engine::ManualWallClock clock;
    auto taken = std::make_shared<int>(0);
    auto parent = [](std::shared_ptr<int> taken, Trace trace) -> Enumerator {
        co_yield CoreTesting::Steps(6, taken);
        trace->push_back("parent resumed");
    };
    core.Run(parent(taken, trace), CoroutineOptions::Default | CoroutineOptions::SkipFrames);
    EXPECT_EQ(*taken, 1) << "the step at creation is a plain one";
    Pass();
    EXPECT_EQ(*taken, 2) << "the gate was open: one step, and the gate closes for 50 ms";
    clock.AdvanceSeconds(0.02);
    Pass();
    EXPECT_EQ(*taken, 6) << "gate closed: the nested routine runs on to its end within the step";
    EXPECT_EQ(*trace, (std::vector<std::string>{"parent resumed"}));
}

TEST_F(CoroutineCoreTest, ClearEndsEveryRoutineAndDropsQueuedWork) {
    const auto routine = core.Run(Recorder(trace, "a"));
    // Queued before the clear and never run, it shows that the queue is emptied along with the
    // routines.
    core.SingleCall([this] { trace->push_back("single"); });
    core.Clear();
    trace->clear();
    Pass();
    EXPECT_TRUE(routine->IsComplete());
    EXPECT_EQ(core.Count(), 0u);
    EXPECT_TRUE(trace->empty());
}

TEST_F(CoroutineCoreTest, ARoutineThatClearsItsOwnCoreEndsWithoutTouchingFreedMemory) {
    // The clear removes the routine whose body is executing at that moment. Its frame has to stay
    // alive up to the next yield, as the line written after the clear needs the trace held in that
    // frame.
    auto clearing = [](CoroutineCore* target, Trace trace) -> Enumerator {
        target->Clear();
        trace->push_back("still running after the clear");
        co_yield nullptr;
        trace->push_back("never resumed");
    };
    core.Run(clearing(&core, trace), CoroutineOptions::Run);
    Pass();
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"still running after the clear"}));
    EXPECT_EQ(core.Count(), 0u);
}

TEST_F(CoroutineCoreTest, ARoutineThatWaitsForItselfNeverCompletesAndDoesNotRecurse) {
    // The routine does not exist yet when its logic is created, so the logic gets an indirect
    // holder that is filled once Run has returned. The plain yield in the first step makes sure
    // that the holder is read only after that.
    auto holder = std::make_shared<std::shared_ptr<CoroutineCore::Routine>>();
    auto selfWaiting = [](std::shared_ptr<std::shared_ptr<CoroutineCore::Routine>> holder) -> Enumerator {
        co_yield nullptr;
        co_yield *holder;
    };
    *holder = core.Run(selfWaiting(holder));
    for (int pass = 0; pass < 3; ++pass) Pass();
    EXPECT_FALSE((*holder)->IsComplete());
    (*holder)->Destroy(); // breaks the routine's reference to itself
    // The coroutine's frame holds the holder and the holder holds the routine; emptying it breaks
    // that ring from the other side.
    holder->reset();
}

// The parent is held only by the core's list, and the nested routine's second step (inside a pass) ends
// the parent in one of three ways; every one must leave the running coroutines alive until they return.
TEST_F(CoroutineCoreTest, ANestedRoutineThatEndsItsParentFromItsStepFinishesThatStepSafely) {
    // The nested logic is a local of the parent's frame. Freeing the parent during the nested step
    // would therefore also free the coroutine that is executing, and this must wait until the step
    // has returned.
    enum class Ending { DestroyParent, StopAllParent, ClearCore };
    struct Case {
        Ending ending;
        const char* name;
    };
    const Case cases[] = {
        {Ending::DestroyParent, "destroy"}, {Ending::StopAllParent, "stop all"}, {Ending::ClearCore, "clear"}};
    using Holder = std::shared_ptr<std::weak_ptr<CoroutineCore::Routine>>;
    // The parent is reached through a weak pointer, so that this logic does not itself keep alive
    // the routine whose lifetime is being tested.
    auto nested = [](CoroutineCore* target, Holder parent, Ending ending, Trace trace) -> Enumerator {
        trace->push_back("nested 1");
        co_yield nullptr;
        if (ending == Ending::ClearCore) {
            target->Clear();
        } else if (const auto routine = parent->lock()) {
            // The locked pointer lives only as long as this branch. By the time "nested 2" is
            // written the test code holds no share in the parent, and what keeps the frames alive
            // must come from the core.
            if (ending == Ending::DestroyParent)
                routine->Destroy();
            else
                target->StopAll(routine);
        }
        trace->push_back("nested 2");
        co_yield nullptr;
        trace->push_back("nested never resumed");
    };
    // This lambda does capture, and its body reads nested through the closure object. That works
    // because parentBody is declared outside the loop and outlives each local core with its
    // routines.
    auto parentBody = [nested](CoroutineCore* target, Holder parent, Ending ending, Trace trace) -> Enumerator {
        Enumerator inner = nested(target, parent, ending, trace);
        co_yield inner;
        trace->push_back("parent never resumed");
    };
    for (const Case& test : cases) {
        CoroutineCore local;
        Trace steps = NewTrace();
        auto parent = std::make_shared<std::weak_ptr<CoroutineCore::Routine>>();
        *parent = local.Run(parentBody(&local, parent, test.ending, steps));
        // The first line was written inside Run. This pass resumes the nested logic, which ends
        // the parent and writes the second; the two passes after it must add nothing.
        local.Update(Loop::Update);
        local.Update(Loop::Update);
        local.Update(Loop::Update);
        EXPECT_EQ(*steps, (std::vector<std::string>{"nested 1", "nested 2"})) << test.name;
        EXPECT_EQ(local.Count(), 0u) << test.name;
        EXPECT_TRUE(parent->expired()) << test.name << ": the parent is freed once its step has returned";
    }
}

// One routine of each loop, started in turn twice; each pass steps only its own loop's, in start order,
// and a stop from a step of one loop reaches a routine of another.
TEST_F(CoroutineCoreTest, EachLoopsPassStepsOnlyItsOwnRoutinesAndStopsReachEveryLoop) {
    const Loop loops[] = {Loop::Update, Loop::FixedUpdate, Loop::LateUpdate};
    const char* names[] = {"update", "fixed", "late"};
    std::map<std::string, Enumerator> logics;
    for (int round = 0; round < 2; ++round)
        for (int index = 0; index < 3; ++index) {
            const std::string label = std::string(names[index]) + " " + std::to_string(round);
            logics[label] = Recorder(trace, label);
            // The second round has order -1 and so steps ahead of the first, although it was
            // started later: "update 1" comes before "update 0".
            core.Run(logics[label], CoroutineOptions::Run, loops[index], round == 0 ? 0 : -1);
        }
    auto stopper = [](CoroutineCore* target, Enumerator victim) -> Enumerator {
        target->Stop(victim);
        co_yield nullptr;
    };
    // Runs last in the late pass, after "fixed 0" has already stepped in that round. The stop
    // therefore shows only in the next round, where "fixed 0" is absent.
    core.Run(stopper(&core, logics["fixed 0"]), CoroutineOptions::Run, Loop::LateUpdate, 0);
    EXPECT_EQ(core.Count(), 7u);

    for (const Loop loop : loops) core.Update(loop);
    EXPECT_EQ(*trace, (std::vector<std::string>{"update 1", "update 0", "fixed 1", "fixed 0", "late 1", "late 0"}));
    EXPECT_EQ(core.Count(), 6u) << "the fixed routine was stopped at the end of the late pass";
    trace->clear();
    for (const Loop loop : loops) core.Update(loop);
    EXPECT_EQ(*trace, (std::vector<std::string>{"update 1", "update 0", "fixed 1", "late 1", "late 0"}));
    // Seven routines less the stopped one and the stopper, whose single yield lets it end when it
    // is resumed.
    EXPECT_EQ(core.Count(), 5u) << "the stopper ended in its second step";
}

/// An object whose member routine keeps it alive while the routine exists.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    explicit Owner(std::shared_ptr<int> steps) : steps(std::move(steps)) {}
    Enumerator Work() {
        for (;;) {
            ++*steps;
            // Writes into the object itself, so a routine that resumed after its object was freed
            // would touch dead memory. The shared counter alone would not reveal that, as it has
            // an owner outside the object.
            ++ownSteps;
            co_yield nullptr;
        }
    }

private:
    std::shared_ptr<int> steps;
    int ownSteps = 0;
};

TEST_F(CoroutineCoreTest, AMemberRoutineKeepsItsObjectAliveAfterEveryOtherOwnerLetsGo) {
    auto steps = std::make_shared<int>(0);
    auto owner = std::make_shared<Owner>(steps);
    const std::weak_ptr<Owner> watched = owner;
    core.Run(owner->Work());
    owner.reset();

    Pass();
    Pass();
    // One step was taken inside Run and one in each of the two passes, the latter after the test
    // had dropped its pointer.
    EXPECT_EQ(*steps, 3);
    EXPECT_FALSE(watched.expired());
    core.Clear();
    EXPECT_TRUE(watched.expired()) << "ending the routine releases its object";
}

TEST_F(CoroutineCoreTest, AMemberRoutineCreatedButNeverStepedStillHoldsItsObject) {
    auto owner = std::make_shared<Owner>(std::make_shared<int>(0));
    const std::weak_ptr<Owner> watched = owner;
    Enumerator routine = owner->Work();
    owner.reset();
    EXPECT_FALSE(watched.expired()) << "taken when the coroutine is created, before its body runs";
    core.Run(routine);
    Pass();
    // The test's own handle also keeps the coroutine's frame, and with it the object, alive. Both
    // this handle and the core's must go before the object can be released.
    routine = Enumerator();
    core.Clear();
    EXPECT_TRUE(watched.expired());
}

// What a parked body's answer reads and counts; the body records each time it is really resumed.
struct ParkGate {
    Korvane::Park::Turn answer = Korvane::Park::Turn::Idle;
    int asked = 0;
    // The core gets a bare function and an untyped pointer, so the subject must be exactly the
    // type that the cast names and must outlive the park.
    static Korvane::Park::Turn Ask(void* subject) {
        auto& gate = *static_cast<ParkGate*>(subject);
        ++gate.asked;
        return gate.answer;
    }
};

// The frame keeps a shared pointer to the gate because the park carries only a raw one. After each
// real step the body parks again, so the next resume needs a new answer.
Enumerator Parking(Trace trace, std::string label, std::shared_ptr<ParkGate> gate) {
    for (int step = 1;; ++step) {
        trace->push_back(label + " " + std::to_string(step));
        co_yield Korvane::Park{&ParkGate::Ask, gate.get()};
    }
}

TEST_F(CoroutineCoreTest, AParkedRoutineIsAskedInsteadOfResumedAndResumesInItsOwnPlaceInTheOrder) {
    const auto gate = std::make_shared<ParkGate>();
    core.Run(Parking(trace, "parked", gate));
    core.Run(Recorder(trace, "after"));
    trace->clear();

    Pass();
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"after", "after"}));
    // Two idle passes, two questions and no resumed body. The third question is answered with
    // Resume, and "parked 2" appears ahead of "after", where a plain routine in that place would
    // have stepped.
    EXPECT_EQ(gate->asked, 2);

    gate->answer = Korvane::Park::Turn::Resume;
    trace->clear();
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"parked 2", "after"}));
    EXPECT_EQ(gate->asked, 3);
}

TEST_F(CoroutineCoreTest, AParkedRoutineAnsweredEndCompletesWithoutItsBodyAndLeavesTheCore) {
    const auto gate = std::make_shared<ParkGate>();
    const auto routine = core.Run(Parking(trace, "parked", gate));
    gate->answer = Korvane::Park::Turn::End;
    trace->clear();

    Pass();
    EXPECT_TRUE(routine->IsComplete());
    EXPECT_EQ(core.Count(), 0u);
    Pass();
    EXPECT_TRUE(trace->empty());
    // Counts the one question that was answered with End; the second pass no longer finds the
    // routine in the core.
    EXPECT_EQ(gate->asked, 1);
}

TEST_F(CoroutineCoreTest, AParkedRoutineWhoseAnswerThrowsIsLoggedAndEndsWithoutCostingTheOthersTheirStep) {
    struct Failing {
        static Korvane::Park::Turn Ask(void*) { throw std::runtime_error("turn failed"); }
    };
    auto parking = [](Trace trace) -> Enumerator {
        trace->push_back("parking");
        // The subject may be null here because the callback never reads it.
        co_yield Korvane::Park{&Failing::Ask, nullptr};
        trace->push_back("parking never resumed");
    };
    const auto routine = core.Run(parking(trace));
    core.Run(Recorder(trace, "after"));
    trace->clear();

    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(routine->IsComplete());
    EXPECT_EQ(core.Count(), 1u) << "removed at the end of that pass";
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "turn failed"));
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"after", "after"})) << "the answer is not asked again";
}

// The answer steps the routine it answers for, as code reached from a turn may: that step must see the
// routine as already stepping, or the turn would ask itself again without end.
TEST_F(CoroutineCoreTest, AParkedTurnThatStepsItsOwnRoutineIsNotEnteredAgain) {
    struct Reentering {
        std::shared_ptr<CoroutineCore::Routine> routine;
        int asked = 0;
        static Korvane::Park::Turn Ask(void* subject) {
            auto& self = *static_cast<Reentering*>(subject);
            // A stop for the failing case: if the inner Update did ask again, the recursion would
            // end after a few rounds and the count below would be wrong, instead of the test
            // running out of stack.
            if (++self.asked > 3) return Korvane::Park::Turn::End;
            self.routine->Update();
            return Korvane::Park::Turn::Idle;
        }
    };
    auto reentering = std::make_shared<Reentering>();
    auto parking = [](Trace trace, std::shared_ptr<Reentering> subject) -> Enumerator {
        for (;;) {
            trace->push_back("parking");
            co_yield Korvane::Park{&Reentering::Ask, subject.get()};
        }
    };
    // The first step parks inside Run, before the routine member is assigned. The answer, which
    // uses that member, is first asked in the pass that follows.
    reentering->routine = core.Run(parking(trace, reentering));
    Pass();
    Pass();
    EXPECT_EQ(reentering->asked, 2) << "one answer per pass";
    EXPECT_EQ(*trace, (std::vector<std::string>{"parking"}));
    reentering->routine.reset(); // the body's frame holds the subject that holds the routine
    core.Clear();
}

TEST_F(CoroutineCoreTest, ABodyParkedInAnotherWayOrSteppedByHandSeesAPlainPass) {
    const auto gate = std::make_shared<ParkGate>();
    // As a nested routine, the park holds the parent with it.
    auto parent = [](Trace trace, std::shared_ptr<ParkGate> gate) -> Enumerator {
        co_yield Parking(trace, "nested", gate);
        trace->push_back("parent never resumed");
    };
    core.Run(parent(trace, gate));
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"nested 1"}));
    // The nested park is still asked once by the pass, and its Idle answer keeps both the nested
    // logic and its parent waiting.
    EXPECT_EQ(gate->asked, 1);

    // By hand, every step resumes the body and the answer is never asked.
    trace->clear();
    // MoveNext works on the logic alone and knows no core, so the body is resumed although the
    // gate would answer Idle, and the count of questions stays at 1.
    Enumerator byHand = Parking(trace, "by hand", gate);
    EXPECT_TRUE(byHand.MoveNext());
    EXPECT_TRUE(byHand.MoveNext());
    EXPECT_EQ(*trace, (std::vector<std::string>{"by hand 1", "by hand 2"}));
    EXPECT_EQ(gate->asked, 1);
}

Enumerator EndsAtOnce(Trace trace) {
    trace->push_back("only");
    co_return;
}

Enumerator ThrowsFirst(Trace trace) {
    trace->push_back("throwing");
    throw std::runtime_error("first step failed");
    co_return;
}

Korvane::Park::Turn ThrowingTurn(void*) { throw std::runtime_error("member turn failed"); }

Enumerator ParkedOnAThrowingTurn(Trace trace) {
    trace->push_back("failing");
    co_yield Korvane::Park{&ThrowingTurn, nullptr};
    trace->push_back("failing never resumed");
}

// The first yield puts the clear into a later step, one taken from a pass, so that the walk is
// under way when its list is emptied. The core is held by reference and must outlive the frame.
Enumerator ClearsItsCore(CoroutineCore& core, Trace trace) {
    co_yield nullptr;
    trace->push_back("clearing");
    core.Clear();
    co_yield nullptr;
    trace->push_back("clearing never resumed");
}

// Started by hand and then handed to the core, a logic goes on exactly as one the core started itself: at once
// complete when its first step ended it, waiting on what that step yielded, logged when it threw.
TEST_F(CoroutineCoreTest, ALogicWhoseFirstStepWasTakenByHandGoesOnAsARoutineStartedByTheCore) {
    struct Case {
        const char* name;
        // A maker and not a finished logic, because each case is played twice and a coroutine can
        // run only once. A plain function pointer is enough, since the lambdas in the table
        // capture nothing.
        Enumerator (*make)(Trace);
    };
    const Case cases[] = {
        {"a nested wait", [](Trace trace) { return Parent(trace, true); }},
        {"ends at once", &EndsAtOnce},
        {"throws first", &ThrowsFirst},
        {"a park",
         [](Trace trace) {
             static ParkGate gate{Korvane::Park::Turn::Resume};
             // The shared pointer owns nothing: built from an empty one, it only points at the
             // static gate, which is never freed through it. The gate always answers Resume, so
             // the body steps in each pass.
             return Parking(trace, "parked", std::shared_ptr<ParkGate>(std::shared_ptr<ParkGate>(), &gate));
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto play = [&](bool byHand) {
            core.Clear();
            trace->clear();
            core.Run(Recorder(trace, "before"));
            std::shared_ptr<CoroutineCore::Routine> routine;
            if (byHand) {
                Enumerator logic = each.make(trace);
                Korvane::Park parked;
                const bool more = CoroutineCore::Routine::TakeFirstStep(logic, parked);
                // Both the result of the hand-taken step and its park go along, as the core did
                // not see that step and has to learn from them whether the logic goes on and what
                // it waits for.
                routine = core.RunStarted(logic, more, parked);
            } else {
                routine = core.Run(each.make(trace));
            }
            // Collects completion and routine count after each of three passes, and then the whole
            // trace. Two equal lists thus mean the same steps and also the same pass of ending and
            // of removal.
            std::vector<std::string> seen;
            for (int pass = 0; pass < 3; ++pass) {
                Pass();
                seen.push_back(routine->IsComplete() ? "complete" : "running");
                seen.push_back(std::to_string(core.Count()));
            }
            seen.insert(seen.end(), trace->begin(), trace->end());
            return seen;
        };
        EXPECT_EQ(play(true), play(false));
    }
}

// A group steps each member as the member's own routine would be stepped at its place: asked while parked,
// resumed in the pass whose answer says so and from then on stepped in full, gone once ended or failed.
TEST_F(CoroutineCoreTest, AGroupOfParkedLogicsStepsEachAsItsOwnRoutineWouldAtItsPlace) {
    const auto play = [&](bool grouped) {
        core.Clear();
        trace->clear();
        std::vector<std::shared_ptr<ParkGate>> gates;
        for (int index = 0; index < 3; ++index) gates.push_back(std::make_shared<ParkGate>());
        std::vector<Enumerator> logics;
        for (int index = 0; index < 3; ++index)
            logics.push_back(Parking(trace, std::string(1, static_cast<char>('a' + index)), gates[index]));
        logics.push_back(ParkedOnAThrowingTurn(trace));
        core.Run(Recorder(trace, "before"));
        std::shared_ptr<CoroutineCore::ParkedGroup> group;
        std::shared_ptr<CoroutineCore::Routine> groupRoutine;
        if (grouped) {
            group = std::make_shared<CoroutineCore::ParkedGroup>();
            // The group is started while still empty and gets its members before the first pass.
            // Starting it between "before" and "after" gives the members the place that separate
            // routines would have.
            groupRoutine = core.RunGroup(group);
        }
        // The turn pointer is set only on a real park, so this also confirms that each logic
        // stopped at its park in the first step.
        for (Enumerator& logic : logics) EXPECT_TRUE(StartParked(logic, group).turn);
        core.Run(Recorder(trace, "after"));
        std::vector<std::string> seen;
        const auto pass = [&] {
            trace->clear();
            Pass();
            seen.insert(seen.end(), trace->begin(), trace->end());
            seen.push_back("|");
        };
        pass();
        gates[1]->answer = Korvane::Park::Turn::Resume;
        pass();
        gates[0]->answer = Korvane::Park::Turn::End;
        gates[2]->answer = Korvane::Park::Turn::Resume;
        pass();
        gates[1]->answer = Korvane::Park::Turn::End;
        gates[2]->answer = Korvane::Park::Turn::End;
        pass();
        pass();
        // The counts at the end are 3, 4 and 4: the first member is asked in passes one to three
        // and ended in the third, while the other two are asked once more and ended in the fourth.
        // The fifth pass asks nobody.
        seen.push_back(std::to_string(gates[0]->asked) + " " + std::to_string(gates[1]->asked) + " " +
                       std::to_string(gates[2]->asked));
        if (grouped) {
            EXPECT_TRUE(groupRoutine->IsComplete()) << "no member goes on";
            // What is left are the two recorders; the group's routine goes once its last member
            // has ended.
            EXPECT_EQ(core.Count(), 2u);
        }
        return seen;
    };
    const auto alone = play(false);
    EXPECT_EQ(play(true), alone);
    EXPECT_EQ(alone,
              (std::vector<std::string>{"before", "after", "|", "before", "b 2", "after", "|", "before", "b 3", "c 2",
                                        "after", "|", "before", "after", "|", "before", "after", "|", "3 4 4"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "member turn failed"));
}

// A member whose step clears the core ends the group in the middle of its pass: the members behind it take no
// turn, and nothing freed is touched.
TEST_F(CoroutineCoreTest, AGroupWhoseMemberClearsTheCoreStopsThereWithoutTouchingFreedMembers) {
    const auto gate = std::make_shared<ParkGate>();
    const auto group = std::make_shared<CoroutineCore::ParkedGroup>();
    const auto groupRoutine = core.RunGroup(group);
    // Both logics hang on the same gate, so its counter shows how far the walk got: the clearing
    // member's question makes it 1, and a turn for the member behind would make it 2.
    for (Enumerator logic : {ClearsItsCore(core, trace), Parking(trace, "behind", gate)}) {
        Korvane::Park parked;
        const bool more = CoroutineCore::Routine::TakeFirstStep(logic, parked);
        ASSERT_TRUE(more);
        // The clearing logic stops at a plain yield and so has no park of its own. It is given the
        // gate's by hand, since a group asks its members before resuming them.
        if (!parked.turn) parked = Korvane::Park{&ParkGate::Ask, gate.get()};
        group->Add(logic, parked);
    }
    gate->answer = Korvane::Park::Turn::Resume;
    trace->clear();
    Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"clearing"}));
    EXPECT_TRUE(groupRoutine->IsComplete());
    EXPECT_EQ(gate->asked, 1) << "only the clearing member's turn was asked";
    EXPECT_EQ(core.Count(), 0u);
}

// A parked logic whose subject notes that its turns would answer Idle: a gate that, once asked, rests again at the
// shared count and may wake another gate; its body records each real step.
struct SleepyGate : ParkGate {
    Korvane::Park::Sleep sleep;
    SleepyGate* wakes = nullptr;
    static Korvane::Park::Turn Ask(void* subject) {
        auto& gate = *static_cast<SleepyGate*>(subject);
        // Goes to sleep again before answering, noting the present value of the shared count. The
        // note holds while asleep is set and the count still has that value, so even a gate that
        // answers Resume is asked only once per waking.
        gate.sleep = Korvane::Park::Sleep{true, *gate.sleep.count, gate.sleep.count};
        if (gate.wakes) gate.wakes->sleep.asleep = false;
        return ParkGate::Ask(subject);
    }
};

Enumerator Sleeping(Trace trace, std::string label, std::shared_ptr<SleepyGate> gate) {
    for (int step = 1;; ++step) {
        trace->push_back(label + " " + std::to_string(step));
        // The third pointer leads to the note inside the gate, so others can wake the logic by
        // writing there, without its body being resumed.
        co_yield Korvane::Park{&SleepyGate::Ask, gate.get(), &gate->sleep};
    }
}

// While its note holds, a member's turn is not asked, whatever the answer would be; woken by a member ahead of
// it in the same pass, it takes its turn there, and woken by one behind it, in the next pass; a move of the
// shared count wakes every sleeper. A group and routines of their own behave alike.
TEST_F(CoroutineCoreTest, ASleepingParkedLogicIsAskedOnlyOnceWokenAndThenAtItsOwnPlaceInTheOrder) {
    std::uint64_t count = 7;
    const auto play = [&](bool grouped) {
        core.Clear();
        trace->clear();
        std::vector<std::shared_ptr<SleepyGate>> gates;
        for (int index = 0; index < 3; ++index) {
            gates.push_back(std::make_shared<SleepyGate>());
            // Starts awake, so the first pass asks each gate once, and that question is what puts
            // it to sleep. The noted value is read afresh because the other play has already moved
            // the count.
            gates.back()->sleep = Korvane::Park::Sleep{false, count, &count};
        }
        std::shared_ptr<CoroutineCore::ParkedGroup> group;
        if (grouped) {
            group = std::make_shared<CoroutineCore::ParkedGroup>();
            core.RunGroup(group);
        }
        for (int index = 0; index < 3; ++index) {
            Enumerator logic = Sleeping(trace, std::string(1, static_cast<char>('a' + index)), gates[index]);
            EXPECT_TRUE(StartParked(logic, group).sleep);
        }
        std::vector<std::string> seen;
        const auto pass = [&] {
            trace->clear();
            Pass();
            seen.insert(seen.end(), trace->begin(), trace->end());
            seen.push_back(std::to_string(gates[0]->asked) + std::to_string(gates[1]->asked) +
                           std::to_string(gates[2]->asked));
        };
        pass();
        // Ready to resume but still asleep: the second pass must leave the counts at "111", as the
        // answer is not looked at while the note holds.
        gates[1]->answer = Korvane::Park::Turn::Resume;
        pass();
        // Woken by hand, the first member wakes the second, ahead of the walk, which wakes the first, behind it.
        gates[0]->sleep.asleep = false;
        gates[0]->wakes = gates[1].get();
        gates[1]->wakes = gates[0].get();
        pass();
        // Without this, the first member's turn in the next pass would wake the second again and
        // give an extra "b" step.
        gates[0]->wakes = nullptr;
        gates[1]->wakes = nullptr;
        pass();
        ++count;
        pass();
        return seen;
    };
    const auto alone = play(false);
    EXPECT_EQ(play(true), alone);
    // Third pass: the first member is asked and wakes the second, which steps at once and wakes
    // the first, now behind the walk, giving "221". The fourth pass asks the first alone, "321".
    // The moved count then wakes all three, "432", and the second steps again.
    EXPECT_EQ(alone, (std::vector<std::string>{"111", "111", "b 2", "221", "321", "b 3", "432"}));
}

// Many members, most of them asleep, over more passes: wakes by hand and from members ahead of and behind the walk,
// members ending in the middle of a pass (which moves every member after them), one going on in a routine of its
// own, and a move of the shared count. Every member is asked in exactly the passes its own routine would be.
TEST_F(CoroutineCoreTest, AGroupOfSleepersAsksEachWokenMemberInThePassItsOwnRoutineWould) {
    using Turn = Korvane::Park::Turn;
    constexpr int size = 70;
    // What happens around one pass: gates woken before it, pairs in which the first gate wakes the
    // second when asked, gates set to answer End, one gate set to answer Resume (-1 for none), and
    // whether the shared count moves.
    struct Script {
        std::vector<int> byHand;
        std::vector<std::pair<int, int>> wakes;
        std::vector<int> ends;
        int resumes = -1;
        bool moveCount = false;
    };
    std::vector<Script> script(10);
    // Index 2 is the third pass; passes without an entry change nothing. Here 3 wakes 66 ahead of
    // it, 65 ends between the two and shifts the members behind it, and 69 wakes 2, whose turn has
    // passed and which is asked in the next pass.
    script[2] = {{3, 65, 69}, {{3, 66}, {69, 2}}, {65}};
    script[3] = {{10, 64}, {{64, 66}}, {10}};
    script[4] = {{20, 30}, {{30, 50}, {50, 21}}, {20}};
    // No hand wakes anyone but 68, which resumes its body here. From then on it must still keep to
    // its sleep note.
    script[5] = {{68}, {}, {}, 68};
    // The moved count wakes every sleeper, so the eight gates set to End are all asked and leave
    // in this one pass.
    script[6] = {{}, {}, {0, 9, 18, 27, 36, 45, 54, 63}, -1, true};
    script[8] = {{69, 40}, {{69, 1}, {40, 41}}, {69}};
    std::uint64_t count = 3;
    const auto play = [&](bool grouped) {
        core.Clear();
        trace->clear();
        std::vector<std::shared_ptr<SleepyGate>> gates;
        std::shared_ptr<CoroutineCore::ParkedGroup> group;
        if (grouped) {
            group = std::make_shared<CoroutineCore::ParkedGroup>();
            core.RunGroup(group);
        }
        for (int index = 0; index < size; ++index) {
            gates.push_back(std::make_shared<SleepyGate>());
            gates.back()->sleep = Korvane::Park::Sleep{false, count, &count};
            Enumerator logic = Sleeping(trace, std::to_string(index), gates.back());
            EXPECT_TRUE(StartParked(logic, group).sleep);
        }
        std::vector<std::vector<int>> asked;
        std::vector<std::string> steps;
        for (const Script& pass : script) {
            for (const int gate : pass.byHand) gates[gate]->sleep.asleep = false;
            // The links are set for one pass only; they are cleared after it, so a gate asked
            // later does not repeat an old wake.
            for (const auto& [from, to] : pass.wakes) gates[from]->wakes = gates[to].get();
            for (const int gate : pass.ends) gates[gate]->answer = Turn::End;
            if (pass.resumes >= 0) gates[pass.resumes]->answer = Turn::Resume;
            if (pass.moveCount) ++count;
            trace->clear();
            Pass();
            steps.insert(steps.end(), trace->begin(), trace->end());
            steps.push_back("|");
            asked.emplace_back();
            for (const auto& gate : gates) {
                // The counter is a running total, also for gates that have ended, whose number
                // simply stops growing.
                asked.back().push_back(gate->asked);
                gate->wakes = nullptr;
            }
        }
        return std::pair{asked, steps};
    };
    const auto [asked, steps] = play(false);
    // Takes the difference between two running totals, which gives the questions asked in that
    // single pass; the first pass has no predecessor to subtract.
    const auto askedIn = [&asked](std::size_t pass, int gate) {
        return asked[pass][gate] - (pass == 0 ? 0 : asked[pass - 1][gate]);
    };
    // The routines of their own are the reference: check that the script reaches what it means to.
    EXPECT_EQ(askedIn(0, 12), 1);
    EXPECT_EQ(askedIn(1, 12), 0);
    EXPECT_EQ(askedIn(2, 66), 1) << "woken ahead of the walk";
    // Packs two passes into one number: 1 means not asked in the earlier and asked once in the
    // later, while 10 would mean that the wake took effect too early.
    EXPECT_EQ(askedIn(2, 2) * 10 + askedIn(3, 2), 1) << "woken behind the walk";
    EXPECT_EQ(askedIn(4, 21) * 10 + askedIn(5, 21), 1)
        << "woken behind the walk, after a member before it ended in the same pass";
    EXPECT_EQ(askedIn(6, 33), 1) << "the count moved";
    EXPECT_EQ(askedIn(7, 33), 0);
    EXPECT_EQ(askedIn(8, 41), 1);
    EXPECT_EQ(askedIn(8, 1) * 10 + askedIn(9, 1), 1);
    // Plays the same script grouped. Comparing pass by pass names the first pass in which a member
    // was asked too early, too late or twice.
    const auto [groupAsked, groupSteps] = play(true);
    for (std::size_t pass = 0; pass < asked.size(); ++pass)
        EXPECT_EQ(groupAsked[pass], asked[pass]) << "asked counts after pass " << pass;
    EXPECT_EQ(groupSteps, steps);
}

} // namespace
