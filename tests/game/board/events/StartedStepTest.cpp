#include "game/board/events/StartedStep.h"

#include "framework/core/routines/CoroutineCore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Korvane::Enumerator;
using Korvane::Coroutines::CoroutineCore;
using Log = std::vector<std::string>;

// A child that logs each of its steps with the pass it runs in, and takes the given number of passes.
Enumerator Child(std::shared_ptr<Log> log, std::shared_ptr<int> pass, int passes, bool nestsAnEndedOne) {
    log->push_back("child " + std::to_string(*pass));
    if (nestsAnEndedOne) {
        Enumerator ended = [](std::shared_ptr<Log> inner) -> Enumerator {
            inner->push_back("nested");
            co_return;
        }(log);
        co_yield ended;
    }
    for (int step = 0; step < passes; ++step) {
        co_yield nullptr;
        log->push_back("child " + std::to_string(*pass));
    }
}

Enumerator Parent(std::shared_ptr<Log> log, std::shared_ptr<int> pass, int passes, bool nestsAnEndedOne, bool started) {
    Enumerator child = Child(log, pass, passes, nestsAnEndedOne);
    if (started) child = KMatchThree::Core::StartedStep(std::move(child));
    if (child) co_yield child;
    log->push_back("parent " + std::to_string(*pass));
}

Log Passes(int passes, bool nestsAnEndedOne, bool started) {
    auto log = std::make_shared<Log>();
    auto pass = std::make_shared<int>(0);
    CoroutineCore core;
    core.Run(Parent(log, pass, passes, nestsAnEndedOne, started));
    for (*pass = 1; *pass <= passes + 3; ++*pass) core.Update(CoroutineCore::Loop::Update);
    return *log;
}

// Started at once, a child steps in the same passes as a yielded one; only a child that ends in its
// first step lets the parent go on in that step instead of a pass later.
TEST(StartedStepTest, TheChildStepsAsAYieldedOneAndOnlyAnEndedOneSavesThePass) {
    struct Case {
        const char* name;
        int passes;
        bool nestsAnEndedOne;
        Log yielded;
        Log started;
    };
    const std::vector<Case> cases = {
        {"ends in its first step", 0, false, {"child 0", "parent 1"}, {"child 0", "parent 0"}},
        {"takes one pass", 1, false, {"child 0", "child 1", "parent 1"}, {"child 0", "child 1", "parent 1"}},
        {"takes three passes",
         3,
         false,
         {"child 0", "child 1", "child 2", "child 3", "parent 3"},
         {"child 0", "child 1", "child 2", "child 3", "parent 3"}},
        {"waits a pass for a nested routine that ended at once",
         0,
         true,
         {"child 0", "nested", "parent 1"},
         {"child 0", "nested", "parent 1"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Passes(row.passes, row.nestsAnEndedOne, false), row.yielded);
        EXPECT_EQ(Passes(row.passes, row.nestsAnEndedOne, true), row.started);
    }
}

// Stepped by hand rather than yielded, the first step is the one already taken: it passes.
TEST(StartedStepTest, SteppedByHandItsFirstStepPassesAndTheLaterOnesStepTheChild) {
    auto log = std::make_shared<Log>();
    auto pass = std::make_shared<int>(0);
    Enumerator started = KMatchThree::Core::StartedStep(Child(log, pass, 2, false));
    ASSERT_TRUE(started);
    EXPECT_EQ(*log, (Log{"child 0"}));
    std::vector<bool> more;
    for (*pass = 1; *pass <= 4; ++*pass) more.push_back(started.MoveNext());
    EXPECT_EQ(*log, (Log{"child 0", "child 2", "child 3"}));
    EXPECT_EQ(more, (std::vector<bool>{true, true, false, false}));
}

TEST(StartedStepTest, NoneStaysNone) { EXPECT_FALSE(KMatchThree::Core::StartedStep(Enumerator())); }

} // namespace
