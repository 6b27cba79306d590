/*
 * Steps NextShownScore a frame at a time and pins its integer rule: the distance to the target
 * divided by 20, plus 1, so 1000 gives 51 and the remaining 949 gives 48.
 */
#include "game/levelscripts/pipeline/ScoreCountUp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using KMatchThree::Core::NextShownScore;

TEST(ScoreCountUpTest, TheShownScoreRisesFromZeroToAThousandInShrinkingStepsAndReachesItExactly) {
    const std::vector<int> expected = {51, 48, 46, 43, 41, 39, 37, 35, 34, 32, 30, 29, 27, 26, 25, 23, 22, 21,
                                       20, 19, 18, 17, 16, 16, 15, 14, 13, 13, 12, 11, 11, 10, 10, 9,  9,  8,
                                       8,  8,  7,  7,  7,  6,  6,  6,  5,  5,  5,  5,  4,  4,  4,  4,  3,  3,
                                       3,  3,  3,  3,  3,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  1,  1,  1,
                                       1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1};
    std::vector<int> steps;
    int shown = 0;
    // The cap of 200 steps ends the loop when the target is never hit, so such a failure shows as
    // unequal lists instead of a hang.
    while (shown != 1000 && steps.size() < 200) {
        const int next = NextShownScore(shown, 1000);
        steps.push_back(next - shown);
        shown = next;
    }
    EXPECT_EQ(steps, expected);
}

TEST(ScoreCountUpTest, NearScoresAreReachedInOneFrameAndAFallingScoreIsReachedToo) {
    EXPECT_EQ(NextShownScore(999, 1000), 1000);
    EXPECT_EQ(NextShownScore(1000, 1000), 1000);
    EXPECT_EQ(NextShownScore(0, 2), 1) << "a step of 2 / 20 + 1";
    EXPECT_EQ(NextShownScore(0, 1), 1);
    EXPECT_EQ(NextShownScore(100, 0), 94) << "a score below the shown one is counted down by 100 / 20 + 1";
    // Integer division makes 1 / 20 zero, so the added 1 alone closes the last point.
    EXPECT_EQ(NextShownScore(1, 0), 0);
}

} // namespace
