/*
 * Drives a bounded history of visited values through its cursor. Next adds after the cursor, Back,
 * Forward and the jumps move it, and a move that cannot be made returns the default value and
 * leaves the cursor alone.
 */
#include "framework/core/extensions/History.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Korvane::Utilities::History;

// GetAll() is called twice, so both calls must give iterators into one and the same container.
std::vector<std::string> All(const History<std::string>& history) {
    return {history.GetAll().begin(), history.GetAll().end()};
}

TEST(HistoryTest, BoundedWithForwardEntriesForgotten) {
    History<std::string> history(2);
    history.Next("a");
    history.Next("b");
    history.Next("c");
    EXPECT_EQ(All(history), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(history.Current(), "c");
    EXPECT_EQ(history.Back(), "b");
    EXPECT_EQ(history.Back(), ""); // at the start: no move
    EXPECT_EQ(history.Current(), "b");
    EXPECT_TRUE(history.HasNext());
    // The cursor stands on b, so c is dropped before d is added; b therefore still fits in the
    // limit of 2.
    history.Next("d");
    EXPECT_EQ(All(history), (std::vector<std::string>{"b", "d"}));
    EXPECT_FALSE(history.HasNext());
    // An empty history already reports 2: Size() is the limit, and a requested 0 is raised.
    EXPECT_EQ(History<int>(0).Size(), 2);
}

TEST(HistoryTest, CursorMoves) {
    History<std::string> history(5);
    EXPECT_TRUE(history.IsEmpty());
    EXPECT_EQ(history.Current(), "");
    history.Next("");
    EXPECT_TRUE(history.IsEmpty()); // the default value is current while empty
    // The second c equals the current entry and adds nothing.
    for (const char* page : {"a", "b", "c", "c"}) history.Next(page);
    EXPECT_EQ(All(history), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(history.JumpTo("a"), "a");
    EXPECT_EQ(history.Index(), 0);
    EXPECT_EQ(history.Forward(), "b");
    EXPECT_EQ(history.JumpTo("zz"), "");
    EXPECT_EQ(history.Index(), 1);
    EXPECT_EQ(history.JumpTo(std::function<bool(const std::string&)>([](const std::string& s) { return s > "b"; })),
              "c");
    EXPECT_EQ(history.JumpToIndex(7), "");
    EXPECT_EQ(history.Index(), 2);
    EXPECT_EQ(history.JumpToIndex(0), "a");
    EXPECT_FALSE(history.HasPrevious());
    history.Clear();
    EXPECT_TRUE(history.IsEmpty());
    EXPECT_EQ(history.Index(), -1);
}

} // namespace
