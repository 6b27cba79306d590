#include "tests/game/autoplay/AutoplayFixture.h"

#include "game/autoplay/moves/MovesFile.h"

namespace AutoplayTest {
namespace {

using Korvane::Utilities::int2;

AutoplayOptions Greedy(std::int64_t seed, bool fast) {
    AutoplayOptions options;
    options.seed = seed;
    options.fast = fast;
    options.frameLimit = 40000;
    return options;
}

// The tutorial levels are played to a win by the greedy bot, and where a guided swap waits the bot's
// first move is that swap: while the guide holds the board, the swap search offers nothing else.
TEST_F(AutoplayFixture, TheBotFollowsTheGuidedMoveAndWinsEveryTutorialLevel) {
    struct Case {
        std::string id;
        std::optional<PlayedMove> guided;
        std::int64_t seed = 3;
    };
    const std::vector<Case> cases = {
        {"1", PlayedMove{int2(2, 1), int2(3, 1)}},
        {"6", PlayedMove{int2(3, 1), int2(3, 2)}},
        {"9", std::nullopt, 2},
        {"14", PlayedMove{int2(1, 6), int2(2, 6)}},
    };
    for (const Case& c : cases) {
        for (const bool fast : {true, false}) {
            const AutoplayResult result = PlayShipped(c.id, Greedy(c.seed, fast));
            EXPECT_TRUE(result.won) << "level " << c.id << (fast ? " fast: " : ": ") << result.FinalLine() << " "
                                    << result.stopReason;
            ASSERT_FALSE(result.played.empty()) << c.id;
            if (c.guided) {
                EXPECT_EQ(MovesFile::Write(c.id, {result.played.front()}), MovesFile::Write(c.id, {*c.guided}))
                    << "level " << c.id;
            }
        }
    }
}

} // namespace
} // namespace AutoplayTest
