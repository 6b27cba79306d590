#include "tests/game/autoplay/AutoplayFixture.h"

namespace AutoplayTest {
namespace {

TEST_F(AutoplayFixture, GreedyBotPlaysTheFirstLevelToItsEnd) {
    AutoplayOptions options;
    options.seed = 1;
    options.fast = true;
    options.frameLimit = 20000;
    const AutoplayResult result = PlayShipped("1", options);
    EXPECT_TRUE(result.ended) << result.stopReason;
    std::cout << result.FinalLine() << " " << result.stopReason << "\n";
}

} // namespace
} // namespace AutoplayTest
