#include "tests/game/autoplay/AutoplayFixture.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/serialization/text/Serializator.h"
#include "game/autoplay/bots/AutoplayBot.h"
#include "game/board/levels/Level.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/gameplay/boosters/LevelBooster.h"

#include <fstream>
#include <map>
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
// timing of the turn pipeline or the hash itself shows here first. (The fast simulation's frames went
// from 806 to 407 when its swaps stopped taking frames and its generators stopped waiting; the moves
// were made again when generators kept their own streams, and the finger's one frame a stop took this
// game from 397 frames to 375; the board shown in place and tasks that end at once handing on within
// the frame took it to 301; a wait with nothing to serve offering the board in the pass it starts took
// it from 235 to 220.)
TEST_F(AutoplayFixture, AFixedGameGivesAFixedStateHash) {
    AutoplayOptions options = Fast(7);
    options.replay = MovesFile::Read("6 0 6 1\n7 3 7 4\n6 2 7 2\n0 6 1 6\n7 5 8 5\n7 5 8 5\n7 2 8 2\n7 1 7 2\n"
                                     "7 5 7 6\n7 2 8 2\n3 6 3 7\n5 2 5 3\n4 4 5 4\n4 2 5 2\n3 4 3 5\n");
    const AutoplayResult result = PlayShipped("4", options);
    EXPECT_EQ(result.FinalLine(),
              "level=4 result=stopped moves=15 score=1400 stars=2 frames=220 hash=0b1f5ea13e546ef3");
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

// A process may play many levels, the same one again too, with the same script: nothing a launch leaves behind
// (the catalogues, the memory kept for the next level's pieces) may reach the next launch. Each level played after
// others, without a fresh state between, ends as it does first in a fresh process; the swap, the tap and the chain
// mode, one level twice from one script. The board is built from a copy of the script's design, which the colour
// bake writes into: the design itself reads as it did before the runs (a second run of level 4 from a baked design
// happens to end the same, so only the design's text shows a copy that shares its records).
TEST_F(AutoplayFixture, LevelsPlayedOneAfterAnotherEndAsEachDoesInAFreshProcess) {
    const std::vector<std::string> levels = {"4", "25", "4", "26", "2"};
    std::map<std::string, std::string> alone;
    for (const std::string& id : levels)
        if (!alone.contains(id)) {
            const AutoplayResult first = PlayShipped(id, Fast(3));
            ASSERT_TRUE(first.ended) << "level " << id << ": " << first.stopReason;
            ASSERT_GT(first.moves, 0) << "level " << id;
            alone[id] = first.FinalLine();
        }

    Fresh();
    const auto reused = Shipped("4");
    // The design as read, with the seed each run gives it.
    const auto unplayed = Shipped("4");
    ASSERT_TRUE(reused && unplayed && !unplayed->GetDesigns().empty());
    unplayed->GetDesigns().front()->randomSeed = 3;
    const std::string design = Korvane::Serialization::Serializator::ToTextData(*unplayed->GetDesigns().front());
    for (const std::string& id : levels) {
        const auto script = id == "4" ? reused : Shipped(id);
        ASSERT_TRUE(script) << "level " << id;
        const std::string line = LevelAutoplay::Play(script, Fast(3)).FinalLine();
        EXPECT_EQ(line, alone[id]) << "level " << id << " after others";
    }
    EXPECT_EQ(Korvane::Serialization::Serializator::ToTextData(*reused->GetDesigns().front()), design)
        << "the runs wrote into the script's design";
}

// A headless run draws nothing, so it decodes no picture: level 3's goal counter looks up the colour bomb's icon,
// whose sheet and texture size are read, and its pixels stay in the file.
TEST_F(AutoplayFixture, AHeadlessRunLooksUpGoalIconsWithoutDecodingThem) {
    const AutoplayResult played = PlayShipped("3", Fast(1));
    ASSERT_TRUE(played.ended) << played.stopReason;
    const auto icon = Engine::UI::SpriteSheet::FindSprite("pieces/colorbomb");
    ASSERT_TRUE(icon && icon->texture());
    EXPECT_GT(icon->texture()->width(), 1);
    EXPECT_FALSE(icon->texture()->IsDecoded());
}

// The fast-forward simulation leaves out bodies, clips and waits, not rules: both modes end the same
// game, the general one in more frames. Level 2 has line and jumping bombs, whose effects and flights
// only the general mode shows.
TEST_F(AutoplayFixture, TheGeneralAndTheFastModeEndTheSameGame) {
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
        EXPECT_EQ(result.FinalLine().substr(0, 23), "level=1 result=stopped ") << "a stopped run is not a level lost";
        if (stop.frameLimit == 5) {
            EXPECT_EQ(result.frames, 5);
        }
    }
}

// The shipped level's text, with a start node before its build node, a complete node after it and a
// move limit when the file has none of them, so that a level without its graph can still be played.
std::shared_ptr<KMatchThree::Core::LevelScriptBase> Started(const std::string& id, int moves) {
    std::ifstream file(std::string(KMT_SOURCE_DIR) + "/content/LevelScriptOrdered/level_" + id + ".ks");
    std::ostringstream read;
    read << file.rdbuf();
    std::string text = read.str();
    if (text.find("KMatchThree.Core.LevelStartNode") == std::string::npos) {
        const std::string build = "\"type\":\"KMatchThree.Core.BuildLevelNode\",";
        const auto at = text.find(build);
        const auto idAt = text.find("\"ID\":\"", at) + 6;
        const std::string buildID = text.substr(idAt, text.find('"', idAt) - idAt);
        const auto nodes = text.find("\"nodes\":{") + 9;
        text.insert(nodes, "{\"type\":\"KMatchThree.Core.LevelStartNode\",\"ID\":\"900\"},"
                           "{\"type\":\"KMatchThree.Core.LevelCompleteNode\",\"ID\":\"901\",\"bonus\":\"\","
                           "\"completeType\":\"0\"},");
        const auto connections = text.find("\"connections\":{") + 15;
        text.insert(connections, "\"(900, 0)-(" + buildID + ", 0)\",\"(" + buildID + ", 1)-(901, 0)\"" +
                                     (text.find('"', connections) < text.find('}', connections) ? "," : ""));
    }
    if (text.find("\"LevelMovements\"") == std::string::npos) {
        const auto extensions = text.find("\"extensions\":{") + 14;
        text.insert(extensions, "{\"type\":\"KMatchThree.Core.ContentInfo\",\"ID\":\"LevelMovements\",\"count\":\"" +
                                    std::to_string(moves) + "\"}" +
                                    (text.find('{', extensions) < text.find('}', extensions) ? "," : ""));
    }
    return KMatchThree::Core::LevelScriptBase::LoadScript(text, false);
}

// Boards of blocks, generators and modifiers, given a start where their file has none: each ends in
// both simulations with one game. Level 9's boxes once crashed the general one: their destroying
// clip's name was gone by the time the clip started.
TEST_F(AutoplayFixture, APieceLevelGivenAStartEndsInBothSimulations) {
    for (const std::string level : {"9", "10", "23"}) {
        Fresh();
        const auto fastScript = Started(level, 12);
        ASSERT_TRUE(fastScript) << level;
        const AutoplayResult fast = LevelAutoplay::Play(fastScript, Fast(1));
        Fresh();
        AutoplayOptions general = Fast(1);
        general.fast = false;
        const AutoplayResult slow = LevelAutoplay::Play(Started(level, 12), general);
        EXPECT_TRUE(fast.ended) << level << ": " << fast.stopReason;
        EXPECT_TRUE(slow.ended) << level << ": " << slow.stopReason;
        EXPECT_GT(fast.moves, 0) << level;
        EXPECT_EQ(slow.hash, fast.hash) << level;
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

// Every shipped level is won by the greedy bot for one of the seeds 1 to 20, and a second game with
// that seed ends with the same last line.
TEST_P(ShippedLevelTest, TheGreedyBotWinsItAndPlaysTheSameGameTwice) {
    for (std::int64_t seed = 1; seed <= 20; ++seed) {
        const AutoplayResult first = PlayShipped(GetParam(), Fast(seed));
        ASSERT_TRUE(first.ended) << "seed " << seed << ": " << first.stopReason;
        if (!first.won) continue;
        const AutoplayResult second = PlayShipped(GetParam(), Fast(seed));
        EXPECT_EQ(second.FinalLine(), first.FinalLine());
        return;
    }
    ADD_FAILURE() << "the greedy bot wins level " << GetParam() << " for none of the seeds 1 to 20";
}

class BothSimulationsTest : public AutoplayFixture, public ::testing::WithParamInterface<std::string> {};

// Every shipped level (given a start where its file has none), played by the greedy bot with the seeds
// 1 to 5, ends in the fast and in the general simulation, and both end the same game: the same board
// after every turn (the hash folds them), the same score and the same moves.
TEST_P(BothSimulationsTest, TheGeneralAndTheFastModeBothEndTheLevel) {
    for (std::int64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Fresh();
        const auto fastScript = Started(GetParam(), 20);
        ASSERT_TRUE(fastScript);
        const AutoplayResult fast = LevelAutoplay::Play(fastScript, Fast(seed));
        Fresh();
        AutoplayOptions general = Fast(seed);
        general.fast = false;
        general.frameLimit = 40000;
        const AutoplayResult slow = LevelAutoplay::Play(Started(GetParam(), 20), general);
        EXPECT_TRUE(fast.ended) << fast.stopReason;
        EXPECT_TRUE(slow.ended) << slow.stopReason;
        EXPECT_EQ(slow.hash, fast.hash);
        EXPECT_EQ(slow.score, fast.score);
        EXPECT_EQ(slow.moves, fast.moves);
        EXPECT_EQ(slow.won, fast.won);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BothSimulationsTest, ::testing::ValuesIn(ShippedLevelIDs()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "level_" + info.param; });

// The tap and the chain mode, played by every bot through the finger: each ends its level, in the
// same game whichever simulation plays it.
TEST_F(AutoplayFixture, EveryBotPlaysTheTapAndTheChainMode) {
    for (const std::string level : {"25", "26"})
        for (const std::string& bot : AutoplayBot::Names()) {
            AutoplayOptions options = Fast(3);
            options.bot = bot;
            const AutoplayResult fast = PlayShipped(level, options);
            options.fast = false;
            const AutoplayResult slow = PlayShipped(level, options);
            EXPECT_TRUE(fast.ended) << level << " " << bot << ": " << fast.stopReason;
            EXPECT_GT(fast.moves, 0) << level << " " << bot;
            EXPECT_EQ(slow.FinalLine().substr(0, slow.FinalLine().find(" frames=")),
                      fast.FinalLine().substr(0, fast.FinalLine().find(" frames=")))
                << level << " " << bot;
            EXPECT_EQ(slow.hash, fast.hash) << level << " " << bot;
            const std::size_t chain = level == "26" ? 2 : 1;
            for (const PlayedMove& move : fast.played) EXPECT_GE(move.slots.size(), chain) << level << " " << bot;
        }
}

// A replayed chain or tap game is the same game.
TEST_F(AutoplayFixture, ReplayingATapOrChainGameGivesTheSameGame) {
    for (const std::string level : {"25", "26"}) {
        const AutoplayResult played = PlayShipped(level, Fast(4));
        AutoplayOptions replay = Fast(4);
        replay.replay = MovesFile::Read(MovesFile::Write(level, played.played));
        const AutoplayResult replayed = PlayShipped(level, replay);
        EXPECT_EQ(replayed.FinalLine(), played.FinalLine()) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedLevelTest, ::testing::ValuesIn(ShippedLevelIDs()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "level_" + info.param; });

} // namespace
} // namespace AutoplayTest

namespace AutoplayTest {
namespace {

TEST_F(AutoplayFixture, WithBoostersTheGreedyBotStartsWithAPreLevelBoosterAndPlaysOneGame) {
    AutoplayOptions options;
    options.fast = true;
    options.seed = 3;
    const auto plain = PlayShipped("26", options);
    options.boosters = true;
    const auto first = PlayShipped("26", options);
    const auto second = PlayShipped("26", options);
    EXPECT_EQ(first.preLevelBooster, "Pre_RocketBooster");
    EXPECT_TRUE(KMatchThree::Core::LevelBooster::useBoosterIDs.empty()) << "the chosen booster was placed";
    EXPECT_NE(first.hash, plain.hash) << "the placed power-up changes the game";
    EXPECT_EQ(first.FinalLine(), second.FinalLine()) << "one seed, one game, boosters included";

    options.bot = "first";
    EXPECT_THROW(LevelAutoplay(Shipped("26"), options), std::invalid_argument) << "only the greedy bot uses boosters";
}

} // namespace
} // namespace AutoplayTest
