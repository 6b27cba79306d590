/*
 * Checks the getter and setter pair behind an editable debug value, and the range variant that
 * adds bounds. Either function may be null: a missing setter ignores the value, and a missing
 * getter yields the type's default, such as an empty string.
 */
#include "framework/debug/variables/DebugVariable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Korvane::DebugTools::DebugVariable;
using Korvane::DebugTools::DebugVariableRange;

TEST(DebugVariableTest, GetAndSetGoThroughThePairAndAMissingHalfIsHarmless) {
    int stored = 3;
    const DebugVariable<int> both([&] { return stored; }, [&](int value) { stored = value; });
    both.Set(7);
    EXPECT_EQ(both.Get(), 7);
    EXPECT_EQ(both.GetVariableType(), typeid(int));

    const DebugVariable<std::string> none(nullptr, nullptr);
    none.Set("ignored");
    EXPECT_EQ(none.Get(), "");
}

TEST(DebugVariableTest, ARangeHoldsItsBoundsInOrder) {
    struct Case {
        int min;
        int max;
        int expectedMin;
        int expectedMax;
    };
    // Swapped bounds are put in order, so 10 and -10 give a minimum of -10; equal bounds are kept
    // as they are.
    for (const Case& c : std::vector<Case>{{10, -10, -10, 10}, {-10, 10, -10, 10}, {4, 4, 4, 4}}) {
        const DebugVariableRange<int> range(nullptr, nullptr, c.min, c.max);
        EXPECT_EQ(range.Min(), c.expectedMin) << c.min << " " << c.max;
        EXPECT_EQ(range.Max(), c.expectedMax) << c.min << " " << c.max;
    }
    const DebugVariableRange<float> volume([] { return 0.5f; }, nullptr, 1.0f, 0.0f);
    EXPECT_EQ(volume.Min(), 0.0f);
    EXPECT_EQ(volume.Max(), 1.0f);
    EXPECT_EQ(volume.Get(), 0.5f);
}

} // namespace
