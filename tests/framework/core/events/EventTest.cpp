/*
 * Exercises an event's handler list while that list is being changed, copied or left by an
 * exception. The handlers log to a shared vector of strings, so the expected vectors state both
 * which handlers ran and in what order. Handlers capture the event and their tokens by reference,
 * and so act on the live event rather than on a copy.
 */
#include "framework/core/events/Event.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvane::Event;

// Handlers that change the list while it is being raised: the running invocation keeps the list it
// began with, and the next one sees the changes.
TEST(EventTest, ChangesMadeByHandlersDuringAnInvocationShowFromTheNextOne) {
    std::vector<std::string> calls;
    Event<int> event;
    // Both tokens must exist before the handlers that capture them by reference. They get their
    // real values from the Add calls below, ahead of the first Invoke that reads them.
    Event<int>::Token second = 0;
    Event<int>::Token self = 0;
    event.Add([&](int round) {
        calls.push_back("first" + std::to_string(round));
        if (round == 1) {
            event.Remove(second);
            event.Add([&](int later) { calls.push_back("added" + std::to_string(later)); });
        }
    });
    second = event.Add([&](int round) { calls.push_back("second" + std::to_string(round)); });
    self = event.Add([&](int round) {
        calls.push_back("once" + std::to_string(round));
        event.Remove(self);
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "once1"}));
    // Three handlers, less "second" and "once", plus the one added in round 1, make two.
    EXPECT_EQ(event.Count(), 2u);
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "added2"}));
}

TEST(EventTest, ANestedInvocationSeesTheChangesOfTheOuterOneAndClearingLetsTheRunningOneFinish) {
    std::vector<std::string> calls;
    Event<> event;
    bool nested = false;
    event.Add([&] {
        calls.push_back("outer");
        if (nested) return;
        nested = true;
        event.Add([&] { calls.push_back("new"); });
        event.Invoke();
        event.Clear();
    });
    event.Add([&] { calls.push_back("last"); });
    event.Invoke();
    // The outer run began with "outer" and "last". The nested run logs "outer" (which returns
    // early because of the flag), "last" and "new"; then Clear empties the event, and the outer
    // run still reaches its own "last".
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "outer", "last", "new", "last"}));
    EXPECT_TRUE(event.Empty());
    event.Invoke();
    EXPECT_EQ(calls.size(), 5u);
}

TEST(EventTest, ACopyKeepsItsOwnHandlersWhateverTheOriginalDoes) {
    std::vector<std::string> calls;
    Event<> original;
    const auto token = original.Add([&] { calls.push_back("shared"); });
    Event<> copy = original;
    original.Remove(token);
    original.Add([&] { calls.push_back("original only"); });
    copy.Invoke();
    original.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"shared", "original only"}));
    EXPECT_EQ(copy.Count(), 1u);
}

TEST(EventTest, AThrowingHandlerLeavesInvokeButNotInvokeIsolatedAndTheListStaysWhole) {
    std::vector<std::string> calls;
    Event<> event;
    event.Add([&] {
        calls.push_back("thrower");
        event.Add([&] { calls.push_back("added by thrower"); });
        throw std::runtime_error("handler failed");
    });
    event.Add([&] { calls.push_back("after"); });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"thrower"}));
    calls.clear();
    std::vector<std::string> errors;
    event.InvokeIsolated([&](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            errors.push_back(caught.what());
        }
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"thrower", "after", "added by thrower"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"handler failed"}));
    // The two original handlers, plus one added by the thrower in each of the two invocations.
    EXPECT_EQ(event.Count(), 4u);
}

} // namespace
