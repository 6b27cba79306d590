/*
 * Checks that a pair ignores the order of its two values, and that the event alias calls its
 * handlers.
 */
#include "framework/core/values/Pair.h"
#include "framework/core/events/UtilityEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Korvane::Utilities::Pair;

TEST(PairTest, OrderDoesNotCount) {
    const Pair<std::string> xy("x", "y"), yx("y", "x");
    EXPECT_EQ(xy, yx);
    // Equal pairs must hash alike, or unordered containers would miss them.
    EXPECT_EQ(std::hash<Pair<std::string>>{}(xy), std::hash<Pair<std::string>>{}(yx));
    EXPECT_NE(xy, Pair<std::string>("x", "x"));
    EXPECT_EQ(xy.GetAnother("x"), "y");
    EXPECT_EQ(xy.GetAnother("y"), "x");
    // A value in neither place gets the first element, so call Contains beforehand if that
    // matters.
    EXPECT_EQ(xy.GetAnother("z"), "x");
    EXPECT_TRUE(xy.Contains("y"));
    EXPECT_FALSE(xy.Contains("z"));
}

TEST(UtilityEventTest, IsTheFrameworkEvent) {
    Korvane::Utilities::Event<int, std::string> event;
    int seen = 0;
    event.Add([&seen](int value, const std::string&) { seen = value; });
    event.Invoke(4, "x");
    EXPECT_EQ(seen, 4);
}

} // namespace
