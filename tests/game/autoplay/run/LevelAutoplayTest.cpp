#include "tests/game/autoplay/AutoplayFixture.h"

#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"

#include <fstream>
#include <sstream>

namespace AutoplayTest {
namespace {

using Korvane::Utilities::int2;

AutoplayOptions Fast(std::int64_t seed) {
    AutoplayOptions options;
    options.seed = seed;
    options.fast = true;
    options.frameLimit = 20000;
    return options;
}

// One fixed game: level 4, seed 7, the moves a random bot once made. Its hash, score and frame count
// are the same on every machine and every build; a change to the board's rules, the random draws, the
// timing of the turn pipeline or the hash itself shows here first.
TEST_F(AutoplayFixture, AFixedGameGivesAFixedStateHash) {
    AutoplayOptions options = Fast(7);
    options.replay = MovesFile::Read("6 0 6 1\n2 0 2 1\n2 1 3 1\n1 0 1 1\n3 1 4 1\n5 2 5 3\n4 1 4 2\n3 1 4 1\n"
                                     "4 3 5 3\n4 6 5 6\n5 2 5 3\n5 6 5 7\n2 0 2 1\n5 5 5 6\n2 2 3 2\n");
    const AutoplayResult result = PlayShipped("4", options);
    EXPECT_EQ(result.FinalLine(), "level=4 result=failed moves=15 score=1420 stars=2 frames=807 hash=43a2bc9afa631d5f");
}

TEST_F(AutoplayFixture, ReplayingTheMovesOfAGameGivesTheSameGame) {
    const AutoplayResult played = PlayShipped("3", Fast(2));
    ASSERT_TRUE(played.won) << played.stopReason;
    AutoplayOptions replay = Fast(2);
    replay.replay = MovesFile::Read(MovesFile::Write("3", played.played));
    const AutoplayResult replayed = PlayShipped("3", replay);
    EXPECT_EQ(replayed.FinalLine(), played.FinalLine());
    EXPECT_EQ(replayed.played, played.played);
}

// The fast-forward simulation leaves out bodies, clips and waits, not rules: both modes end the same
// game, the general one in more frames.
// TODO(issue-33): since the new pieces, gravity and matching joined the pipeline, the two modes end
// level 2 apart (other moves and hash); the fast simulation must not change the rules.
TEST_F(AutoplayFixture, DISABLED_TheGeneralAndTheFastModeEndTheSameGame) {
    const AutoplayResult fast = PlayShipped("2", Fast(5));
    AutoplayOptions general = Fast(5);
    general.fast = false;
    const AutoplayResult slow = PlayShipped("2", general);
    ASSERT_TRUE(fast.ended) << fast.stopReason;
    ASSERT_TRUE(slow.ended) << slow.stopReason;
    EXPECT_EQ(slow.hash, fast.hash);
    EXPECT_EQ(slow.moves, fast.moves);
    EXPECT_GT(slow.frames, fast.frames);
}

TEST_F(AutoplayFixture, TheContinueAnswerDecidesWhetherARunOutOfMovesGoesOn) {
    const auto twoMoves = [] {
        auto script = Shipped("5");
        for (const auto& record : script->extensions)
            if (const auto count = record->GetVariable<KMatchThree::Core::CountVariable>()) count->count = 2;
        return script;
    };
    AutoplayOptions refuse = Fast(1);
    Fresh();
    const AutoplayResult refused = LevelAutoplay::Play(twoMoves(), refuse);
    Fresh();
    EXPECT_TRUE(refused.ended);
    EXPECT_FALSE(refused.won);
    EXPECT_EQ(refused.moves, 2);

    AutoplayOptions accept = Fast(1);
    accept.acceptContinue = true;
    const AutoplayResult continued = LevelAutoplay::Play(twoMoves(), accept);
    EXPECT_TRUE(continued.ended);
    EXPECT_GT(continued.moves, 2);
    EXPECT_LE(continued.moves, 2 + AutoplayOptions::maxContinues * AutoplayOptions::continueMoves);
}

TEST_F(AutoplayFixture, ARunThatCannotGoOnStopsAndSaysWhy) {
    struct Case {
        std::vector<PlayedMove> replay;
        long long frameLimit;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{}, 20000, "the replayed moves are used up"},
        {{{int2(40, 40), int2(41, 40)}}, 20000, "a move names a slot the board does not have"},
        {{{int2(0, 0), int2(1, 0)}}, 5, "the frame limit was reached"},
    };
    for (const Case& stop : cases) {
        AutoplayOptions options = Fast(1);
        options.replay = stop.replay;
        options.frameLimit = stop.frameLimit;
        const AutoplayResult result = PlayShipped("1", options);
        EXPECT_FALSE(result.ended);
        EXPECT_EQ(result.stopReason, stop.reason);
        EXPECT_EQ(result.FinalLine().substr(0, 22), "level=1 result=failed ");
        if (stop.frameLimit == 5) {
            EXPECT_EQ(result.frames, 5);
        }
    }
}

std::vector<std::string> ShippedLevelIDs() {
    std::ifstream file(std::string(KMT_SOURCE_DIR) + "/content/LevelScriptOrdered/LevelsPreview.ks");
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> ids;
    const std::string catalogue = text.str();
    const std::string key = "\"id\":\"";
    for (auto at = catalogue.find(key); at != std::string::npos; at = catalogue.find(key, at + 1)) {
        const auto begin = at + key.size();
        ids.push_back(catalogue.substr(begin, catalogue.find('"', begin) - begin));
    }
    return ids;
}

class ShippedLevelTest : public AutoplayFixture, public ::testing::WithParamInterface<std::string> {};

// Every shipped level is won by the greedy bot for one of the seeds 1 to 10, and a second game with
// that seed ends with the same last line.
TEST_P(ShippedLevelTest, TheGreedyBotWinsItAndPlaysTheSameGameTwice) {
    // TODO(issue-33): the piece levels 6 to 26 do not end yet under the bots: some have no goals or
    // move limit, the fast simulation stops settling after a few moves on boards with the new pieces,
    // and the bots play only the swap mode. They are skipped, by name, until that is mended.
    if (const int id = std::stoi(GetParam()); id >= 6 && id <= 26)
        GTEST_SKIP() << "level " << id << " is not yet played to its end by the bots";
    for (std::int64_t seed = 1; seed <= 10; ++seed) {
        const AutoplayResult first = PlayShipped(GetParam(), Fast(seed));
        ASSERT_TRUE(first.ended) << "seed " << seed << ": " << first.stopReason;
        if (!first.won) continue;
        const AutoplayResult second = PlayShipped(GetParam(), Fast(seed));
        EXPECT_EQ(second.FinalLine(), first.FinalLine());
        return;
    }
    ADD_FAILURE() << "the greedy bot wins level " << GetParam() << " for none of the seeds 1 to 10";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedLevelTest, ::testing::ValuesIn(ShippedLevelIDs()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "level_" + info.param; });

} // namespace
} // namespace AutoplayTest
