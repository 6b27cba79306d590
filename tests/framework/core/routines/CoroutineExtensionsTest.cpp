#include "tests/framework/core/CoreFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/routines/CoroutineThread.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using CoreTesting::NewTrace;
using CoreTesting::Steps;
using CoreTesting::Trace;
using Korvane::Enumerator;
using Korvane::Coroutines::CoroutineCore;
using Korvane::Coroutines::CoroutineExtensions;
using Korvane::Coroutines::CoroutineOptions;
using Korvane::Coroutines::CoroutineThread;

class CoroutineExtensionsTest : public CoreTesting::CoreFixture {
protected:
    void Pass() {
        ++pass;
        core.Update(CoroutineCore::Loop::Update);
    }
    CoroutineCore core;
    int pass = 0;
    Trace trace = NewTrace();
};

/// Ends after its steps and notes the pass in which it ended.
Enumerator Timed(int steps, const int* pass, std::shared_ptr<int> endedIn) {
    for (int step = 1; step < steps; ++step) co_yield nullptr;
    *endedIn = *pass;
}

TEST_F(CoroutineExtensionsTest, ParallelEndsInTheSecondPassAfterItsLastRoutineCompleted) {
    auto one = std::make_shared<int>(-1);
    auto three = std::make_shared<int>(-1);
    auto five = std::make_shared<int>(-1);
    auto parallelEndedIn = std::make_shared<int>(-1);
    auto awaiting = [](std::vector<Enumerator> group, const int* pass, std::shared_ptr<int> endedIn) -> Enumerator {
        co_yield CoroutineExtensions::Parallel(std::move(group));
        *endedIn = *pass;
    };
    core.Run(awaiting(CoroutineExtensions::With(Timed(1, &pass, one), Timed(3, &pass, three), Timed(5, &pass, five)),
                      &pass, parallelEndedIn));
    while (pass < 10 && *parallelEndedIn < 0) Pass();

    // In the starting step every routine takes two steps: its own immediate one and Parallel's.
    EXPECT_EQ(*one, 0);
    EXPECT_EQ(*three, 1);
    EXPECT_EQ(*five, 3);
    EXPECT_EQ(*parallelEndedIn, 5);
}

TEST_F(CoroutineExtensionsTest, ParallelOfNothingEndsAtOnce) {
    const auto routine = core.Run(CoroutineExtensions::Parallel({}));
    EXPECT_TRUE(routine->IsComplete());
}

TEST_F(CoroutineExtensionsTest, ContinueWithAwaitsTheFirstThenCallsTheActionOnce) {
    auto taken = std::make_shared<int>(0);
    int calls = 0;
    core.Run(CoroutineExtensions::ContinueWith(Steps(3, taken), std::function<void()>([&] {
                                                   ++calls;
                                                   EXPECT_EQ(*taken, 3);
                                               })));
    for (int index = 0; index < 5; ++index) Pass();
    EXPECT_EQ(calls, 1);

    const auto withoutAction = core.Run(CoroutineExtensions::ContinueWith(Steps(1, taken), std::function<void()>{}));
    Pass();
    EXPECT_TRUE(withoutAction->IsComplete());
}

TEST_F(CoroutineExtensionsTest, ConsistentlyAndContinueWithAwaitOneAfterAnother) {
    auto first = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    auto third = std::make_shared<int>(0);
    Enumerator secondThenThird = CoroutineExtensions::ContinueWith(Steps(2, second), Steps(2, third));
    core.Run(CoroutineExtensions::CoroutineConsistently(CoroutineExtensions::With(Steps(2, first), secondThenThird)));
    EXPECT_EQ(std::vector<int>({*first, *second, *third}), std::vector<int>({1, 0, 0}));
    Pass();
    EXPECT_EQ(std::vector<int>({*first, *second, *third}), std::vector<int>({2, 1, 0}));
    Pass();
    EXPECT_EQ(std::vector<int>({*first, *second, *third}), std::vector<int>({2, 2, 1}));
}

TEST_F(CoroutineExtensionsTest, ACoroutineThreadRunsItsRoutinesStrictlyOneAfterAnother) {
    auto thread = std::make_shared<CoroutineThread>("queue");
    auto first = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    auto third = std::make_shared<int>(0);
    thread->AddInQueue(Steps(3, first));
    EXPECT_EQ(*first, 1) << "queued with Immediate: the first step is taken before AddInQueue returns";
    thread->AddInQueue(Steps(2, second), CoroutineOptions::Run);
    thread->AddInQueue(Steps(1, third), CoroutineOptions::Run);
    EXPECT_EQ(thread->Count(), 3u);
    core.Run(thread);

    std::vector<std::vector<int>> seen;
    EXPECT_EQ(*first, 2) << "the routine running the queue steps it at once too";
    for (int index = 0; index < 4; ++index) {
        Pass();
        seen.push_back({*first, *second, *third});
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 2, 1}}));
    EXPECT_EQ(thread->Count(), 0u);
}

TEST_F(CoroutineExtensionsTest, RunInMainThreadOnTheMainThreadRunsTheActionBeforeReturning) {
    bool ran = false;
    CoroutineExtensions::RunInMainThread([&] { ran = true; }, &core, false);
    EXPECT_TRUE(ran);
}

TEST_F(CoroutineExtensionsTest, RunInMainThreadFromAWorkerRunsOnTheMainThreadAndReleasesTheWorker) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> workerDone{false};
    std::thread::id ranOn;
    Korvane::Coroutines::GlobalCoroutine::Instance(); // hooks the global core into the frame, on the main thread
    std::thread worker([&] {
        CoroutineExtensions::RunInMainThread([&] { ranOn = std::this_thread::get_id(); });
        CoroutineExtensions::RunInMainThread([] { throw std::runtime_error("handed-over action failed"); });
        workerDone = true;
    });
    // The worker sleeps on the wall clock until the main thread's pass has run its action.
    for (int frame = 0; frame < 10000 && !workerDone; ++frame) {
        Engine::PlayerLoop::RunFrame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker.join();
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "handed-over action failed"));
}

TEST_F(CoroutineExtensionsTest, RunInMainThreadWithARoutineRunsItWholeInOnePassAndSurvivesItsFailure) {
    std::atomic<int> workerStage{0};
    auto steps = std::make_shared<int>(0);
    auto failing = []() -> Enumerator {
        co_yield nullptr;
        throw std::runtime_error("handed-over routine failed");
    };
    std::thread worker([&] {
        CoroutineExtensions::RunInMainThread(Steps(4, steps), &core);
        workerStage = 1;
        CoroutineExtensions::RunInMainThread(failing(), &core);
        workerStage = 2;
    });
    bool sawPartRun = false;
    for (int index = 0; index < 10000 && workerStage < 2; ++index) {
        Pass();
        sawPartRun = sawPartRun || (*steps != 0 && *steps != 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker.join();
    EXPECT_EQ(*steps, 4);
    EXPECT_FALSE(sawPartRun) << "the whole logic runs within one pass";
    EXPECT_EQ(workerStage, 2) << "a failing routine still releases the worker";
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "handed-over routine failed"));
}

// The worker's action or routine is queued on the core, and the core is cleared before its next pass.
TEST_F(CoroutineExtensionsTest, RunInMainThreadReleasesTheWorkerWhenTheCoreDropsTheQueuedWork) {
    for (const bool routine : {false, true}) {
        auto returned = std::make_shared<std::atomic<bool>>(false);
        auto ran = std::make_shared<std::atomic<bool>>(false);
        CoroutineCore* target = &core;
        std::thread worker([target, returned, ran, routine] {
            if (routine) {
                auto mark = [](std::shared_ptr<std::atomic<bool>> flag) -> Enumerator {
                    *flag = true;
                    co_return;
                };
                CoroutineExtensions::RunInMainThread(mark(ran), target);
            } else {
                CoroutineExtensions::RunInMainThread([ran] { *ran = true; }, target, true);
            }
            *returned = true;
        });
        // Whenever the work arrives, the next clear drops it; the worker must come back all the same.
        for (int attempt = 0; attempt < 5000 && !*returned; ++attempt) {
            core.Clear();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const bool released = *returned;
        if (released)
            worker.join();
        else
            worker.detach();
        EXPECT_TRUE(released) << (routine ? "routine" : "action");
        EXPECT_FALSE(*ran) << (routine ? "routine" : "action");
    }
}

TEST_F(CoroutineExtensionsTest, RunInMainThreadWithARoutineOnTheMainThreadIsLoggedAndRunAnyway) {
    auto steps = std::make_shared<int>(0);
    CoroutineExtensions::RunInMainThread(Steps(3, steps), &core);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "It is already the main thread"));
    Pass();
    EXPECT_EQ(*steps, 3);
}

} // namespace
