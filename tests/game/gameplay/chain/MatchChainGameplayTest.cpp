/*
 * Plays the chain mode through simulated touches and checks how a path is drawn, resolved and
 * stored. The helpers feed a touch story to the mode: Down starts a path, Move extends or shortens
 * it and Up releases it. Tests then read the selected slots straight away, or let the move run its
 * course and compare the board, score and move count. A board has to be laid out and settled
 * before a finger goes down.
 */
#include "game/gameplay/chain/MatchChainGameplay.h"

#include "tests/game/gameplay/PlayModeFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/board/goals/LevelGoal.h"
#include "game/board/goals/LevelLimitation.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <gtest/gtest.h>

namespace {

using namespace MatchTest;

// A move limit the test opens and closes by hand.
class TestLimit final : public LevelLimitation {
public:
    bool AllowToMove() const override { return allow; }
    bool allow = true;
};

// A goal that is never reached, so running out of moves leads to the continue offer.
class OpenGoal final : public LevelGoal {
public:
    bool IsComplete() const override { return false; }
};

// Keeps the current touch story between helper calls, so that a test can go on drawing with Move
// after Down and check the path in between.
class MatchChainGameplayTest : public PlayModeFixture<MatchChainGameplay> {
protected:
    // The sizes are given as rows first, then columns, the order in which the rule stores them.
    static std::shared_ptr<MatchChainCombination> Rule(std::string bomb, int count, int vertical, int horizontal) {
        auto rule = std::make_shared<MatchChainCombination>();
        rule->bomb = std::move(bomb);
        rule->count = count;
        rule->verticalCount = vertical;
        rule->horizontalCount = horizontal;
        return rule;
    }
    /// The finger goes down at the first point and moves through the others, one frame each.
    void Down(const std::vector<Engine::Vector2>& points) {
        story = Finger(points.front());
        mode->OnTouchBegin(story);
        // The first point is sent again as a movement, so even a path of one point runs for one
        // frame before the finger lifts.
        Move(points);
    }
    void Move(const std::vector<Engine::Vector2>& points) {
        for (const auto& point : points) {
            // The position is changed before the mode is told, since the mode reads it from the
            // shared story. The frame that follows keeps two points from falling into the same
            // moment.
            story->currentWorldPosition = point;
            mode->OnTouch(story);
            Frame();
        }
    }
    void Up() {
        // The end time is set first, so the last movement and the touch end both see a finished
        // touch.
        story->endTime = 1.0f;
        mode->OnTouch(story);
        mode->OnTouchEnd(story);
    }
    /// Draws through the centres of the cells and lets go.
    void Draw(const std::vector<int2>& cells) {
        std::vector<Engine::Vector2> points;
        for (const int2 cell : cells) points.push_back(Centre(cell.X(), cell.Y()));
        Down(points);
        // No frame runs after the release; the caller has to advance time before looking at the
        // board.
        Up();
    }
    // Coordinates in drawing order, so comparisons check the order of the slots as well as their
    // set.
    std::vector<int2> Path() const {
        std::vector<int2> found;
        for (const auto& slot : mode->selectedSlots()) found.push_back(slot->coordinate);
        return found;
    }
    std::shared_ptr<Korvane::Controls::TouchStory> story;
};

TEST_F(MatchChainGameplayTest, APathGrowsOnlyThroughStraightNeighboursAndNeverRepeats) {
    Play({"RRG", "GRR", "RBR"});
    ASSERT_TRUE(StartAndSettle());
    Down({Centre(0, 0), Centre(1, 1)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(0, 0)})) << "a diagonal neighbour does not join";
    // Continues the same touch: the finger returns to the start and then tries the green chip
    // above it.
    Move({Centre(0, 0), Centre(0, 1)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(0, 0)})) << "a green never joins a red path";
    // The first touch is dropped without a release. The path expected next starts at (1, 2), so a
    // new touch must begin a new path and not extend the old one.
    story.reset();
    Down({Centre(1, 2), Centre(0, 2), Centre(1, 2), Centre(1, 1), Centre(2, 1), Centre(2, 0)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(1, 2), int2(1, 1), int2(2, 1), int2(2, 0)}))
        << "going back onto the start took (0, 2) out again; the rest joined one by one";
    Move({Centre(2, 1)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(1, 2), int2(1, 1), int2(2, 1)})) << "back onto the slot before the last";
    Move({Centre(1, 1)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(1, 2), int2(1, 1)}));
    Move({Centre(1, 2)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(1, 2)}));
    Move({Centre(1, 2)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(1, 2)})) << "the first slot never leaves nor joins twice";
}

TEST_F(MatchChainGameplayTest, AFingerThatJumpsAddsAtMostOneSlotAFrame) {
    Play({"RRRRR"});
    ASSERT_TRUE(StartAndSettle());
    // Two points mean two frames. The first selects (0, 0); the second jumps four cells but adds
    // just (1, 0). The two further frames below add (2, 0) and (3, 0).
    Down({Centre(0, 0), Centre(4, 0)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(0, 0), int2(1, 0)})) << "the probe stops a slot pitch from the end";
    Move({Centre(4, 0), Centre(4, 0)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(0, 0), int2(1, 0), int2(2, 0), int2(3, 0)}));
}

TEST_F(MatchChainGameplayTest, ThePathColourFollowsItsFirstKnownPiece) {
    Play({"GUGG", "BURR"});
    ASSERT_TRUE(StartAndSettle());
    // The start is universal, so the path has no definite colour yet and red or green may still
    // join. Here red has ID 0 and green has ID 1.
    Down({Centre(1, 0)});
    EXPECT_EQ(mode->stackColor, ItemColorInfo::Universal);
    Move({Centre(2, 0)});
    EXPECT_EQ(mode->stackColor, ItemColorInfo::ByID(0)) << "the first known colour added";
    Move({Centre(1, 0)});
    EXPECT_EQ(mode->stackColor, ItemColorInfo::Universal) << "recomputed when the red left";
    // With the red gone, the path goes up through the second universal piece and takes its colour
    // from the green chip at (2, 1).
    Move({Centre(1, 1), Centre(2, 1)});
    EXPECT_EQ(mode->stackColor, ItemColorInfo::ByID(1));
    Move({Centre(2, 0)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(1, 0), int2(1, 1), int2(2, 1)})) << "red does not join a green path";
    Move({Centre(1, 1)});
    EXPECT_EQ(mode->stackColor, ItemColorInfo::Universal) << "only universal pieces are left";
}

TEST_F(MatchChainGameplayTest, APathIsHitFromItsEndOneSlotEveryTwentiethOfASecond) {
    Play({"GGB", "RRR"});
    ASSERT_TRUE(StartAndSettle());
    std::vector<std::pair<int2, float>> destroyed;
    for (const int x : {0, 1, 2}) {
        const SlotContent* chip = At(x, 0)->currentContent.get();
        At(x, 0)->onRemoveContent.Add([&destroyed, chip, x, this](const std::shared_ptr<SlotContent>& removed) {
            // The slot's content is compared with the chip that lay there at the start, so pieces
            // that fall into the slot and leave it later are not recorded. The pointer serves for
            // comparison alone and is not dereferenced.
            if (removed.get() == chip) destroyed.emplace_back(int2(x, 0), space->time->AbsoluteTime);
        });
    }
    Draw({int2(0, 0), int2(1, 0), int2(2, 0)});
    const float released = space->time->AbsoluteTime;
    ASSERT_TRUE(AfterMove());
    ASSERT_EQ(destroyed.size(), 3u);
    EXPECT_EQ(destroyed[0].first, int2(2, 0)) << "the last drawn goes first";
    EXPECT_EQ(destroyed[1].first, int2(1, 0));
    EXPECT_EQ(destroyed[2].first, int2(0, 0));
    EXPECT_NEAR(destroyed[1].second - destroyed[0].second, 0.05f, 0.02f);
    EXPECT_NEAR(destroyed[2].second - destroyed[1].second, 0.05f, 0.02f);
    EXPECT_GT(destroyed[0].second, released);
    // The three reds are gone and the upper row has dropped into their place; no new chips come in
    // from above.
    EXPECT_EQ(Picture(), (std::vector<std::string>{"...", "GGB"}));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(score->value, 30);
    EXPECT_TRUE(mode->selectedSlots().empty());
    EXPECT_EQ(mode->stackColor, ItemColorInfo::None);
}

TEST_F(MatchChainGameplayTest, APathThatFitsARuleLeavesItsPowerUpOnTheFirstPlainChip) {
    // The path covers 1 row and 4 columns. The first rule wants 2 rows and fails, so the second,
    // which wants 1 row and 2 columns, supplies the power-up.
    mode->combinations = {Rule("RadiusBomb", 4, 2, 2), Rule("LineBomb", 4, 1, 2)};
    Play({"GBGBG", "URRRB"});
    ASSERT_TRUE(StartAndSettle());
    Draw({int2(0, 0), int2(1, 0), int2(2, 0), int2(3, 0)});
    ASSERT_TRUE(AfterMove());
    const auto bomb = std::dynamic_pointer_cast<TestBombChip>(ContentAt(1, 0));
    ASSERT_TRUE(bomb) << "the universal first slot is no plain chip";
    EXPECT_EQ(bomb->ID(), "LineBomb") << "one row fails the square rule";
    EXPECT_EQ(bomb->colorInfo(), ItemColorInfo::ByID(0));
    EXPECT_EQ(bomb->emitType, EmitType::Matching);
    EXPECT_EQ(bomb->localPosition(), Engine::Vector2::zero());
    // The new power-up stays at (1, 0) and holds up the blue chip above it, while columns 0, 2 and
    // 3 each fall by one.
    EXPECT_EQ(Picture(), (std::vector<std::string>{".B..G", "GSGBB"}));
}

TEST_F(MatchChainGameplayTest, APathWithoutAPlainChipOrFittingNoRuleLeavesNoPowerUp) {
    mode->combinations = {Rule("LineBomb", 3, 1, 1)};
    Play({"RRBBY", "UUUGY"});
    ASSERT_TRUE(StartAndSettle());
    Draw({int2(0, 0), int2(1, 0), int2(2, 0)});
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(Picture(), (std::vector<std::string>{"...BY", "RRBGY"}))
        << "three universal pieces fit, but none is plain";
    // After the fall the two reds lie side by side in the bottom row, but two slots are short of
    // the count of 3. The move still counts, which brings the total to 2.
    Draw({int2(0, 0), int2(1, 0)});
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(Picture(), (std::vector<std::string>{"...BY", "..BGY"})) << "two reds fit no rule of three";
    EXPECT_EQ(moves, 2);
}

TEST_F(MatchChainGameplayTest, AOneSlotPathIsDroppedAndARefusedMoveKeepsThePath) {
    Play({"RGRG", "RBBY"});
    ASSERT_TRUE(StartAndSettle());
    Draw({int2(2, 0)});
    Frames(20);
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(mode->selectedSlots().empty());
    ASSERT_TRUE(mode->IsWaitingForPlayerTurn());
    auto limit = std::make_shared<TestLimit>();
    space->AddItem(limit);
    Down({Centre(1, 0), Centre(2, 0)});
    // The limit closes after the path is drawn, so the refusal has to come on release and not
    // while drawing.
    limit->allow = false;
    Up();
    Frames(20);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(Path(), (std::vector<int2>{int2(1, 0), int2(2, 0)})) << "nothing is resolved; the path stays drawn";
    EXPECT_EQ(Picture(), (std::vector<std::string>{"RGRG", "RBBY"}));
}

TEST_F(MatchChainGameplayTest, TwoChipsOfARecipeJoinWhateverTheirColoursButOnlyAsTheFirstTwo) {
    Play({"GBYGY", "SSSBY"});
    // The three power-ups get blue, yellow and green, so that no two of them could join by colour
    // alone.
    At(0, 0)->currentContent->SetColorInfo(ItemColorInfo::ByID(2));
    At(1, 0)->currentContent->SetColorInfo(ItemColorInfo::ByID(3));
    At(2, 0)->currentContent->SetColorInfo(ItemColorInfo::ByID(1));
    ASSERT_TRUE(StartAndSettle());
    Down({Centre(0, 0), Centre(0, 1)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(0, 0)})) << "a green chip is no partner of a blue power-up";
    Up();
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(moves, 0) << "a path of one slot counts nothing";
    // Both chips are kept before the drawing starts, because the first one moves during the mix
    // and could no longer be looked up by its cell.
    const auto chipA = std::dynamic_pointer_cast<Chip>(ContentAt(0, 0));
    const auto chipB = std::dynamic_pointer_cast<Chip>(ContentAt(1, 0));
    Down({Centre(0, 0), Centre(1, 0), Centre(2, 0)});
    EXPECT_EQ(Path(), (std::vector<int2>{int2(0, 0), int2(1, 0)}))
        << "blue and yellow join through their recipe; a third power-up must match both colours";
    Up();
    // One frame is enough for the move to be counted; the following 25 give the first chip time to
    // reach the second.
    Frame();
    EXPECT_EQ(moves, 1) << "the move counts before the chip moves";
    Frames(25);
    const auto mix = field->fieldContext->Get<TestMix>();
    ASSERT_TRUE(mix);
    // A real mix holds a ticket of the matching pool while it works, so gravity follows it.
    const auto ticket = MatchingPool::Get(field->fieldContext)->Use();
    EXPECT_EQ(mix->slot, At(1, 0));
    // The order is reversed from the drawing: the chip that stays in place comes first, then the
    // one that moved onto it.
    EXPECT_EQ(mix->mixedChips, (std::vector<std::shared_ptr<Chip>>{chipB, chipA}));
    EXPECT_LT((chipA->position() - chipB->position()).magnitude(), 0.05f) << "the first chip moved onto the second";
    EXPECT_TRUE(mode->selectedSlots().empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<MatchingTask>(mode->GetCurrentTask())) << "the matching waits for the mix";
    // The test does the mix's work by hand: it removes both chips, ends the mix and then gives
    // back the ticket, so that the matching can finish and the two columns can fall. The move
    // count stays at 1.
    for (const auto& chip : mix->mixedChips) chip->HideAndKill();
    mix->Kill();
    ticket->Dispose();
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"..YGY", "GBSBY"}));
}

TEST_F(MatchChainGameplayTest, PotentialTurnsLookOnlyRightAndDown) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        bool potential;
    } cases[] = {
        {"right neighbours of one colour", {"GB", "RR"}, true},
        {"a neighbour below of one colour", {"RG", "RB"}, true},
        {"only diagonal neighbours of one colour", {"RG", "GR"}, false},
        {"a universal piece matches its right neighbour", {"UG", "BR"}, true},
    };
    Enter();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The slots are emptied while the registry still lists them and the list is cleared
        // afterwards; the other way round, the loop would find nothing to empty.
        for (const auto& [coordinate, slot] : registry->all) field->RemoveContent(slot);
        registry->all.clear();
        Play(entry.rows);
        EXPECT_EQ(mode->IsThereAnyPotentialTurns(), entry.potential);
        // Two equal neighbours are a possible turn, but never a solution in this mode, whichever
        // board is laid out.
        EXPECT_FALSE(mode->IsThereAnySolutions());
    }
}

// The continue offer ends the wait task; its answer queues a wait task for whatever mode the field has.
TEST_F(MatchChainGameplayTest, AfterAContinueTheChainModeResumes) {
    auto limit = std::make_shared<TestLimit>();
    space->AddItem(limit);
    field->AddContent(std::make_shared<OpenGoal>());
    Play({"RRB", "GGB"});
    ASSERT_TRUE(StartAndSettle());
    limit->allow = false;
    // Queues a matching task with no path drawn, which takes the mode to the out-of-moves check
    // while the goal is still open.
    mode->NextTask<MatchingTask>();
    Frames(30);
    EXPECT_FALSE(mode->IsWaitingForPlayerTurn()) << "out of moves: the pipeline waits for the offer's answer";
    // The limit must open before the wait task is queued, because that task stands for the
    // accepted offer and needs a move to be allowed.
    limit->allow = true;
    mode->NextTask<WaitTask>();
    ASSERT_TRUE(Settle());
    Draw({int2(0, 0), int2(1, 0)});
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"..B", "RRB"}));
}

TEST_F(MatchChainGameplayTest, TheRecordKeepsItsKeysInOrder) {
    mode->lineName = "ChainLine";
    mode->combinations = {Rule("LineBomb", 5, 1, 3)};
    mode->unselectBouncing->force = 2;
    const std::string text = Korvane::Serialization::Serializator::ToTextData(*mode);
    // If this key were absent, the position would be npos, the first search would find nothing and
    // the assertion in the loop would fail.
    std::size_t previous = text.find("\"shuffleFailReason\"");
    for (const char* key : {"\"line\"", "\"selectBouncing\"", "\"unselectBouncing\"", "\"combinations\"", "\"bomb\"",
                            "\"count\"", "\"vertical\"", "\"horizontal\"", "\"mixes\""}) {
        SCOPED_TRACE(key);
        const std::size_t at = text.find(key, previous);
        ASSERT_NE(at, std::string::npos);
        previous = at;
    }
    auto copy = std::make_shared<MatchChainGameplay>();
    Korvane::Serialization::Serializator::FromTextData(*copy, text);
    EXPECT_EQ(copy->lineName, "ChainLine");
    ASSERT_EQ(copy->combinations.size(), 1u);
    EXPECT_EQ(copy->combinations[0]->horizontalCount, 3);
    EXPECT_EQ(copy->unselectBouncing->force, 2.0f);
    // The test sets no recipe itself, so the single one read back comes from the mode as it was
    // set up before.
    ASSERT_EQ(copy->mixes.size(), 1u);
}

} // namespace
