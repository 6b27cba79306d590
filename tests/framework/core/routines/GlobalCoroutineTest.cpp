/*
 * Runs single frames and checks at which point of a frame the global coroutine core steps its
 * routines, and that a first use from another thread leaves the core outside the frame until the
 * main thread asks for the instance.
 */
#include "tests/framework/core/CoreFixture.h"

#include "engine/loop/Time.h"

#include <thread>

namespace {

using CoreTesting::NewTrace;
using CoreTesting::Recorder;
using Korvane::Coroutines::CoroutineCore;
using Korvane::Coroutines::CoroutineOptions;
using Korvane::Coroutines::GlobalCoroutine;

using GlobalCoroutineTest = CoreTesting::CoreFixture;

TEST_F(GlobalCoroutineTest, EachLoopIsSteppedByItsFramePhase) {
    Engine::Time::SetFixedDeltaTime(0.02f);
    const auto trace = NewTrace();
    GlobalCoroutine::Run(Recorder(trace, "late"), CoroutineOptions::Run, CoroutineCore::Loop::LateUpdate);
    GlobalCoroutine::Run(Recorder(trace, "update"), CoroutineOptions::Run, CoroutineCore::Loop::Update);
    GlobalCoroutine::Run(Recorder(trace, "fixed"), CoroutineOptions::Run, CoroutineCore::Loop::FixedUpdate);
    EXPECT_TRUE(GlobalCoroutine::Instance().IsInitialized());

    // A frame of 0.05 s holds two fixed steps of 0.02 s, so "fixed" comes twice. The order is that
    // of the frame phases, the reverse of the order of the three Run calls.
    Engine::PlayerLoop::RunFrame(0.05f);
    EXPECT_EQ(*trace, (std::vector<std::string>{"fixed", "fixed", "update", "late"}));
}

TEST_F(GlobalCoroutineTest, AnotherThreadReachesTheCoreButOnlyTheMainThreadHooksItIntoTheFrame) {
    bool ran = false;
    std::thread worker([&] { GlobalCoroutine::GetCore().SingleCall([&] { ran = true; }); });
    worker.join();
    Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_FALSE(ran) << "a first use on another thread installs no frame callbacks";

    // The call the worker queued is not lost: it waits in the core and runs in the first frame
    // after this.
    EXPECT_TRUE(GlobalCoroutine::Instance().IsInitialized());
    Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(ran);
}

} // namespace
