/*
 * Checks a stepped integer walk that includes its end when a step lands on it, is empty when the
 * start lies past the end, and refuses steps of zero or less.
 */
#include "framework/core/extensions/ExtensionsEnumerator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Korvane::Extensions::Enumerator;

TEST(EnumeratorTest, ForSteps) {
    EXPECT_EQ(Enumerator::For(1, 5, 2).ToVector(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Enumerator::For(1, 6, 2).ToVector(), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(Enumerator::For(5, 1, 1).ToVector().empty());
    EXPECT_EQ(Enumerator::For(3, 3, 7).ToVector(), (std::vector<int>{3}));
    EXPECT_THROW(Enumerator::For(1, 5, 0), std::invalid_argument);
    EXPECT_THROW(Enumerator::For(1, 5, -1), std::invalid_argument);
    // Near the integer limit the walk ends instead of wrapping round for ever.
    EXPECT_EQ(Enumerator::For(2147483645, 2147483647, 2).ToVector(), (std::vector<int>{2147483645, 2147483647}));
    const auto walk = Enumerator::For(0, 2, 1);
    // Each ToVector starts over, so one walk can be read repeatedly.
    EXPECT_EQ(walk.ToVector(), walk.ToVector());
}

} // namespace
