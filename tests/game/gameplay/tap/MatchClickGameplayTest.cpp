/*
 * Drives the tap mode with simulated fingers on small drawn boards and checks which group goes,
 * which power-up it leaves and how the move is counted. A touch story passes through OnTouch and
 * OnTouchEnd, the mode resolves the group around the last slot touched, and the board then falls
 * until the next wait. Other tests call the group search and the move check directly or write the
 * mode to text and back. The last part shows that play goes on after the limit of moves has been
 * lifted.
 */
#include "game/gameplay/tap/MatchClickGameplay.h"

#include "tests/game/gameplay/PlayModeFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/board/goals/LevelGoal.h"
#include "game/board/goals/LevelLimitation.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <gtest/gtest.h>

namespace {

using namespace MatchTest;

class MatchClickGameplayTest : public PlayModeFixture<MatchClickGameplay> {
protected:
    // Groups that fit such a rule leave the named power-up. The mode takes rules as a list, which
    // the tests replace as a whole.
    static std::shared_ptr<MatchClickCombination> Rule(std::string bomb, int count, int vert, int horiz) {
        auto rule = std::make_shared<MatchClickCombination>();
        rule->bomb = std::move(bomb);
        rule->count = count;
        rule->vertCount = vert;
        rule->horizCount = horiz;
        return rule;
    }
    /// The finger goes down at the first point, moves through the others one frame each and lifts at the last.
    void Press(const std::vector<Engine::Vector2>& points) {
        // Needs at least one point. The same story object is changed and passed again for each
        // point, so the mode sees one finger moving and not several touches.
        auto story = Finger(points.front());
        for (std::size_t index = 0; index < points.size(); ++index) {
            story->currentWorldPosition = points[index];
            // The end time is set before OnTouch, so the mode sees the last position and the
            // lifting together, and OnTouchEnd follows in the same frame. With a single point, the
            // touch begins and ends in one frame.
            if (index + 1 == points.size()) story->endTime = 1.0f;
            mode->OnTouch(story);
            if (story->endTime) mode->OnTouchEnd(story);
            Frame();
        }
    }
    void Tap(int x, int y) { Press({Centre(x, y)}); }
};

TEST_F(MatchClickGameplayTest, ATappedGroupIsHitScoredAndCountsOneMove) {
    Play({"GBBY", "RRGY", "BRGG"});
    ASSERT_TRUE(StartAndSettle());
    Tap(1, 0);
    // The reds at (1, 0), (1, 1) and (0, 1) make 30 points at ten each. In column 1 two slots
    // empty, so the blue drops from y = 2 to y = 0.
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(Picture(), (std::vector<std::string>{"..BY", "G.GY", "BBGG"}))
        << "the three joined reds go; what stood above falls";
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(score->value, 30);
}

TEST_F(MatchClickGameplayTest, AChipWithoutAMatchingStraightNeighbourIsNoMove) {
    Play({"RGYY", "GRBP"});
    ASSERT_TRUE(StartAndSettle());
    // The green at (0, 0) has reds above and beside it, and the nearest green is diagonal at (1,
    // 1). The two yellows in the top row are the one group this board has.
    Tap(0, 0);
    Frames(20);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"RGYY", "GRBP"})) << "diagonal neighbours are no group";
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(score->value, 0);
}

TEST_F(MatchClickGameplayTest, AUniversalPieceJoinsNeighboursOfDifferentColours) {
    Play({"BRUGB"});
    std::vector<std::shared_ptr<Slot>> group;
    // Called without starting the mode, as the search needs only the drawn slots. The group lists
    // its starting slot first.
    mode->Matcher(group, At(1, 0));
    std::vector<int2> found;
    for (const auto& slot : group) found.push_back(slot->coordinate);
    EXPECT_EQ(found, (std::vector<int2>{int2(1, 0), int2(2, 0), int2(3, 0)}))
        << "red reaches the universal chip, which reaches green: each step compares with the slot before";
    // This local hides the fixture's move counter of the same name, which the other tests read.
    const auto moves = mode->FindMoves();
    ASSERT_EQ(moves.size(), 1u) << "the blue ends stay alone";
    // Equal in content and in order to the group found from (1, 0).
    EXPECT_EQ(moves[0], group);
}

TEST_F(MatchClickGameplayTest, TheLastSlotTouchedIsTheOneThatCounts) {
    Play({"RRB", "GGB"});
    ASSERT_TRUE(StartAndSettle());
    // The finger starts on the reds in row 1 and lifts over the greens in row 0.
    Press({Centre(0, 1), Centre(1, 1), Centre(1, 0)});
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(Picture(), (std::vector<std::string>{"..B", "RRB"})) << "the greens go, not the reds";
    EXPECT_EQ(moves, 1);
}

TEST_F(MatchClickGameplayTest, AReleaseAwayFromEverySlotDoesNothing) {
    Play({"RR"});
    ASSERT_TRUE(StartAndSettle());
    // The reds under the first point would make a group, so only the place of the release keeps
    // them on the board.
    Press({Centre(0, 0), Engine::Vector2(5, 5)});
    Frames(20);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"RR"}));
    EXPECT_EQ(moves, 0);
}

TEST_F(MatchClickGameplayTest, AGroupThatFitsARuleLeavesItsPowerUpOnTheTappedSlot) {
    // The row of four reds has extents of 3 across and 0 up. It is short of the five chips the
    // first rule wants, but passes the second, which asks for four chips and more width than
    // height.
    mode->combinations = {Rule("RadiusBomb", 5, 1, 1), Rule("LineBomb", 4, 0, 1)};
    Play({"GBGBG", "RRRRB"});
    ASSERT_TRUE(StartAndSettle());
    Tap(2, 0);
    ASSERT_TRUE(AfterMove());
    const auto bomb = std::dynamic_pointer_cast<TestBombChip>(ContentAt(2, 0));
    ASSERT_TRUE(bomb) << "the square rule needs five; the row of four fits the wider-than-tall one";
    EXPECT_EQ(bomb->ID(), "LineBomb");
    EXPECT_EQ(bomb->emitType, EmitType::Matching);
    EXPECT_EQ(bomb->colorInfo(), ItemColorInfo::ByID(0)) << "the colour of the first plain chip";
    EXPECT_EQ(bomb->localPosition(), Engine::Vector2::zero());
    EXPECT_EQ(Picture(), (std::vector<std::string>{"..G.G", "GBSBB"}));
}

TEST_F(MatchClickGameplayTest, APowerUpGoesToTheNearestPlainChipWhenTheTappedPieceIsNotOne) {
    mode->combinations = {Rule("LineBomb", 4, 0, 1)};
    Play({"BGBGB", "URRRG"});
    ASSERT_TRUE(StartAndSettle());
    // The universal chip joins the blue above it and the three reds beside it: five pieces, 3
    // across and 1 up, so the rule fits. The blue at (0, 1) and the red at (1, 0) are both one
    // step from the tap, and the red comes first in the group.
    Tap(0, 0);
    ASSERT_TRUE(AfterMove());
    const auto bomb = std::dynamic_pointer_cast<TestBombChip>(ContentAt(1, 0));
    ASSERT_TRUE(bomb) << "the universal chip is no plain chip; of the nearest plain chips the first in group order";
    EXPECT_EQ(bomb->colorInfo(), ItemColorInfo::ByID(0));
    EXPECT_EQ(Picture(), (std::vector<std::string>{".G..B", ".SBGG"})) << "the universal chip took the blue above";
}

TEST_F(MatchClickGameplayTest, AGroupWithoutAPlainChipLeavesNoPowerUp) {
    mode->combinations = {Rule("LineBomb", 4, 0, 1)};
    // Four universal chips fit the rule by number and shape, but there is no plain chip whose
    // place and colour the power-up could take. The group still goes and counts as a move.
    Play({"UUUU"});
    ASSERT_TRUE(StartAndSettle());
    Tap(1, 0);
    Frames(30);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"...."}));
    EXPECT_EQ(moves, 1);
}

TEST_F(MatchClickGameplayTest, ATappedPowerUpBesideItsRecipePartnerStartsTheMixAndCountsFirst) {
    Play({"GBG", "BSS"});
    ASSERT_TRUE(StartAndSettle());
    const auto partner = std::dynamic_pointer_cast<Chip>(ContentAt(1, 0));
    const auto tapped = std::dynamic_pointer_cast<Chip>(ContentAt(2, 0));
    Tap(2, 0);
    Frame();
    EXPECT_EQ(moves, 1) << "the move counts before the chip moves";
    const Engine::Vector2 start = At(1, 0)->position();
    EXPECT_NE(partner->position(), start);
    Frames(15);
    EXPECT_LT((partner->position() - tapped->position()).magnitude(), 0.05f)
        << "the neighbour slid onto the tapped power-up";
    const auto mix = field->fieldContext->Get<TestMix>();
    ASSERT_TRUE(mix);
    EXPECT_EQ(mix->slot, At(2, 0));
    // The tapped power-up comes first and the mix sits on its slot, so the neighbour is the one
    // that travels.
    EXPECT_EQ(mix->mixedChips, (std::vector<std::shared_ptr<Chip>>{tapped, partner}));
    Frames(10);
    EXPECT_TRUE(std::dynamic_pointer_cast<MatchingTask>(mode->GetCurrentTask())) << "the matching waits for the mix";
    // Nothing else ends the mix in this test, so its chips and the mix itself are removed by hand.
    // Until then the matching task would go on waiting.
    for (const auto& chip : mix->mixedChips) chip->HideAndKill();
    mix->Kill();
    ASSERT_TRUE(AfterMove());
    // The move was counted at the tap, and the end of the mix must not count it again.
    EXPECT_EQ(moves, 1);
}

TEST_F(MatchClickGameplayTest, APowerUpWithoutARecipePartnerIsResolvedWithItsColourGroup) {
    Play({"GBG", "RSB"});
    ASSERT_TRUE(StartAndSettle());
    // There is no second power-up to mix with, so the red S joins the red chip at (0, 0) like any
    // other piece of that colour.
    Tap(1, 0);
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(Picture(), (std::vector<std::string>{"..G", "GBB"})) << "the red power-up and the red chip go";
    EXPECT_EQ(moves, 1);
}

TEST_F(MatchClickGameplayTest, PotentialTurnsAndReadyMatches) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        bool potential;
    } cases[] = {
        {"two straight neighbours of one colour", {"RG", "RB"}, true},
        {"only diagonal neighbours of one colour", {"RG", "GR"}, false},
        {"a universal chip matches anything beside it", {"RU", "GB"}, true},
        {"a lone power-up is a move", {"RG", "GD"}, true},
    };
    Enter();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Empties the board by hand for the next row. The contents go first, while the registry
        // still lists the slots to take them from.
        for (const auto& [coordinate, slot] : registry->all) field->RemoveContent(slot);
        registry->all.clear();
        Play(entry.rows);
        EXPECT_EQ(mode->IsThereAnyPotentialTurns(), entry.potential);
        // False even where a group is ready to be tapped: in this mode nothing is resolved until
        // the player chooses it.
        EXPECT_FALSE(mode->IsThereAnySolutions());
    }
}

TEST_F(MatchClickGameplayTest, TheRecordKeepsItsKeysInOrder) {
    mode->combinations = {Rule("LineBomb", 5, 0, 2)};
    mode->clickBouncing->radius = 1.5f;
    const std::string text = Korvane::Serialization::Serializator::ToTextData(*mode);
    // A key that is missing gives npos, the largest value there is, so without matchBouncing or
    // combinations the next comparison in the chain fails.
    const auto click = text.find("\"clickBouncing\"");
    const auto match = text.find("\"matchBouncing\"");
    const auto rules = text.find("\"combinations\"");
    const auto mixes = text.find("\"mixes\"");
    ASSERT_NE(click, std::string::npos);
    EXPECT_LT(text.find("\"shuffleFailReason\""), click);
    EXPECT_LT(click, match);
    EXPECT_LT(match, rules);
    EXPECT_LT(rules, mixes);
    EXPECT_LT(text.find("\"count\""), text.find("\"vertCount\""));
    EXPECT_LT(text.find("\"vertCount\""), text.find("\"horizCount\""));
    auto copy = std::make_shared<MatchClickGameplay>();
    Korvane::Serialization::Serializator::FromTextData(*copy, text);
    ASSERT_EQ(copy->combinations.size(), 1u);
    // The two extents differ, 2 and 0, so fields that were read back the wrong way round would
    // show.
    EXPECT_EQ(copy->combinations[0]->horizCount, 2);
    EXPECT_EQ(copy->combinations[0]->vertCount, 0);
    EXPECT_EQ(copy->clickBouncing->radius, 1.5f);
    ASSERT_EQ(copy->mixes.size(), 1u);
    EXPECT_EQ(copy->mixes[0]->mix, "LineLineMix");
}

} // namespace

namespace {

using namespace MatchTest;

// A move limit that the test opens and closes by hand.
class Limit final : public LevelLimitation {
public:
    bool AllowToMove() const override { return allow; }
    // Open at first, so the mode can reach the player's turn before the test closes it.
    bool allow = true;
};

// A goal that is never reached, so running out of moves leads to the continue offer.
class OpenGoal final : public LevelGoal {
public:
    bool IsComplete() const override { return false; }
};

class MatchClickContinueTest : public PlayModeFixture<MatchClickGameplay> {};

// The continue offer ends the wait task; its answer queues a wait task for whatever mode the field has.
TEST_F(MatchClickContinueTest, AfterAContinueTheTapModeResumes) {
    auto limit = std::make_shared<Limit>();
    space->AddItem(limit);
    field->AddContent(std::make_shared<OpenGoal>());
    Play({"RRB", "GGB"});
    ASSERT_TRUE(StartAndSettle());
    limit->allow = false;
    // Sends the pipeline through matching again, now with no move allowed and a goal still open,
    // which leads to the offer instead of a wait.
    mode->NextTask<MatchingTask>();
    Frames(30);
    EXPECT_FALSE(mode->IsWaitingForPlayerTurn()) << "out of moves: the pipeline waits for the offer's answer";
    // Opened before the wait task is queued, so the mode finds a move allowed when it resumes.
    limit->allow = true;
    mode->NextTask<WaitTask>();
    ASSERT_TRUE(Settle());
    auto story = Finger(Centre(0, 0));
    // The finger comes down and lifts in the same slot without a frame between, and the greens of
    // row 0 go as they would in ordinary play.
    mode->OnTouch(story);
    story->endTime = 1.0f;
    mode->OnTouch(story);
    mode->OnTouchEnd(story);
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"..B", "RRB"}));
}

} // namespace
