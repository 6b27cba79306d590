/*
 * Exercises an event whose handlers are used up by being run, so that a second invocation finds
 * nothing left to call. The tests log calls to a vector to show that the queue stays live:
 * handlers may add to it, throw out of it or invoke the event again while it is being worked
 * through.
 */
#include "framework/core/events/SingleCallEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(SingleCallEventTest, EachHandlerRunsOnceInOrderOnTheFirstInvocationOnly) {
    std::vector<std::string> calls;
    Korvane::SingleCallEvent<int, std::string> event;
    event + [&](int number, std::string text) { calls.push_back("A" + std::to_string(number) + text); } +
        [&](int number, std::string text) { calls.push_back("B" + std::to_string(number) + text); };
    event.Invoke(1, "x");
    event.Invoke(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"A1x", "B1x"}));
}

TEST(SingleCallEventTest, HandlersAddedDuringAnInvocationRunInItAndAThrowerKeepsTheRestQueued) {
    std::vector<std::string> calls;
    Korvane::SingleCallEvent<> event;
    event += [&] {
        calls.push_back("first");
        event += [&] { calls.push_back("added"); };
    };
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));

    Korvane::SingleCallEvent<int> failing;
    failing.Add([](int) { throw std::runtime_error("handler failed"); });
    failing.Add([&](int) { calls.push_back("after thrower"); });
    EXPECT_THROW(failing.Invoke(0), std::runtime_error);
    // The thrower has left the queue although it failed, so only the handler behind it waits. Were
    // it kept, the next Invoke would throw again and never get past it.
    EXPECT_EQ(failing.Count(), 1u);
    failing.Add([&](int) { calls.push_back("queued after the throw"); });
    EXPECT_EQ(failing.Count(), 2u);
    failing.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "after thrower", "queued after the throw"}));
    EXPECT_EQ(failing.Count(), 0u);
    failing.Invoke(0);
    EXPECT_EQ(calls.size(), 4u);
}

TEST(SingleCallEventTest, AHandlerThatInvokesTheEventAgainRunsTheRestOfTheQueueOnceInOrder) {
    std::vector<std::string> calls;
    Korvane::SingleCallEvent<> event;
    event += [&] {
        calls.push_back("outer");
        event += [&] { calls.push_back("added"); };
        event.Invoke();
    };
    event += [&] { calls.push_back("second"); };
    event.Invoke();
    // The nested Invoke takes up "second" and then "added", which was queued behind it. The outer
    // run finds an empty queue when it resumes.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "second", "added"}));
    EXPECT_EQ(event.Count(), 0u);
}

} // namespace
