/*
 * Plays the board reactions on small drawn boards and compares the outcome with letter counts or a
 * whole expected picture. A test draws its pieces with Board, takes the reaction from the field's
 * context and drives it with Run, which starts the routine and steps frames until it has had time
 * to finish. Drawn then reads the slots back in the letters that Board accepts, so input and
 * result can be compared directly. The order matters: the catalogue written in SetUp has to exist
 * before a board is drawn, and pieces have to be placed before a reaction is run.
 */
#include "game/board/run/PuzzleRun.h"
#include "game/gameplay/reactions/VirusReaction.h"

#include "tests/game/gameplay/MatchBoardFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "game/board/kinds/BlockChip.h"
#include "game/board/kinds/ClimbBlocker.h"
#include "game/gameplay/reactions/ClimbBlockerReaction.h"
#include "game/gameplay/reactions/SpreadBlockerReaction.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <gtest/gtest.h>

namespace {

using namespace MatchTest;
using Rows = std::vector<std::string>;

// Viruses are V, climbing blockers C, on top of the match board's letters.
class BoardReactionsTest : public MatchBoardFixture {
protected:
    void SetUp() override {
        MatchBoardFixture::SetUp();
        KMatchThree::RegisterGameplayTypes();
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{
            Prototype<SlotTest::TestGenerator>("Generator"), Prototype<ChainBloker>("Chain"),
            Prototype<SlotTest::TestChip>("Chip"), Prototype<ColouredBlock>("Block"), Prototype<Virus>("Virus"),
            Prototype<ClimbBlocker>("ClimbBlocker"), Prototype<SpreadBlocker>("SpreadBlocker")});
        Slot::ResetBaseKinds();
    }
    /// The board of the picture, with V and C put in place of a red chip.
    void Board(const Rows& rows) {
        // The copy goes to Picture with the special letters turned into red chips, while rows
        // keeps them for the second pass, which puts the real pieces in place of those chips.
        Rows plain = rows;
        for (auto& row : plain)
            for (auto& cell : row)
                if (cell == 'V' || cell == 'C' || cell == 'S') cell = 'R';
        Picture(plain);
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const char cell = rows[y][x];
                // Pictures are written from the top row down, but slot rows count up from the
                // bottom. In a picture of three rows, text row 0 is slot row 2 and text row 2 is
                // slot row 0.
                const auto slot = At(static_cast<int>(x), static_cast<int>(rows.size() - 1 - y));
                if (cell == 'V') Place<Virus>(slot);
                if (cell == 'C') Place<ClimbBlocker>(slot)->SetColorInfo(ItemColorInfo::ByID(4));
                if (cell == 'S') Place<SpreadBlocker>(slot);
            }
    }
    // Swaps the slot's content for a new T. The old content is read without a null check, so the
    // slot must already hold a piece, which the red chip from Board provides. The new piece joins
    // the field before the slot.
    template <class T> std::shared_ptr<T> Place(const std::shared_ptr<Slot>& slot) {
        slot->GetCurrentContent()->HideAndKill();
        auto piece = std::make_shared<T>();
        // The IDs are the names under which SetUp writes the prototypes. Any T other than the two
        // tested here falls through to "ClimbBlocker", so a further kind of piece needs its own
        // branch.
        piece->ID(std::is_same_v<T, Virus>           ? "Virus"
                  : std::is_same_v<T, SpreadBlocker> ? "SpreadBlocker"
                                                     : "ClimbBlocker");
        // Without a delay, a piece that is hit can be gone within the five frames that the tests
        // wait after a hit.
        piece->destroyingDelay = 0;
        field->AddContent(piece);
        slot->AddContent(piece);
        return piece;
    }
    /// The picture with viruses as V and climbing blockers as C.
    Rows Drawn() const {
        Rows rows = Picture();
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const auto slot = At(static_cast<int>(x), static_cast<int>(rows.size() - 1 - y));
                // Where there is no slot, the null content fails all three casts and the letter
                // from Picture stays.
                const auto content = slot ? slot->GetCurrentContent() : nullptr;
                if (std::dynamic_pointer_cast<Virus>(content)) rows[y][x] = 'V';
                if (std::dynamic_pointer_cast<ClimbBlocker>(content)) rows[y][x] = 'C';
                if (std::dynamic_pointer_cast<SpreadBlocker>(content)) rows[y][x] = 'S';
            }
        return rows;
    }
    // Calling React only makes the routine; the field's coroutine runner and the frames carry it
    // on. A missing reaction ends this helper but not the test that called it, since a fatal
    // assertion returns from its own function.
    void Run(const std::shared_ptr<Reaction>& reaction, int frames = 30) {
        ASSERT_TRUE(reaction);
        Korvane::Coroutines::CoroutineExtensions::Run(reaction->React(), field->coroutine.get());
        for (int frame = 0; frame < frames; ++frame) Frame();
    }
    static int Count(const Rows& rows, char letter) {
        int count = 0;
        for (const auto& row : rows) count += static_cast<int>(std::count(row.begin(), row.end(), letter));
        return count;
    }
    // The tests add no reaction themselves, so it has to be in the context once Board has placed
    // the pieces.
    template <class T> std::shared_ptr<T> Reaction() const { return field->fieldContext->Get<T>(); }
};

TEST_F(BoardReactionsTest, TwoVirusGroupsEachInfectOneNeighbourOnTheSameMove) {
    // The two touching viruses on the left are one group and the single one on the right is
    // another: three viruses plus one new one per group make five.
    Board({"GGGGG", "VGGGV", "VGGGG"});
    ASSERT_TRUE(Reaction<VirusReaction>());
    EXPECT_EQ(field->fieldContext->GetAll<VirusReaction>().size(), 1u) << "one reaction for all viruses";
    Run(Reaction<VirusReaction>());
    const Rows after = Drawn();
    EXPECT_EQ(Count(after, 'V'), 5);
    // The left group grew next to itself, the right one next to itself.
    EXPECT_EQ(Count({after[0].substr(0, 2), after[1].substr(0, 2), after[2].substr(0, 2)}, 'V'), 3)
        << ::testing::PrintToString(after);
    EXPECT_EQ(Count({after[0].substr(3), after[1].substr(3), after[2].substr(3)}, 'V'), 2)
        << ::testing::PrintToString(after);
}

TEST_F(BoardReactionsTest, AVirusBrokenDuringAMoveStopsTheNextInfectionButNotTheOneAfter) {
    Board({"GGG", "VGV", "GGG"});
    const auto reaction = Reaction<VirusReaction>();
    // Breaks the right one of the two viruses, which leaves one to count after the run that must
    // not infect.
    At(2, 1)->Hit(HitOf({At(2, 1)}, HitReason::BombExplosion));
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_TRUE(reaction->hit);
    Run(reaction);
    EXPECT_EQ(Count(Drawn(), 'V'), 1) << "no infection after the move that broke a virus";

    // The event is raised by hand, so the mark is cleared without the gameplay having to reach a
    // real wait task.
    field->events->onStartTask.Invoke(std::make_shared<WaitTask>());
    EXPECT_FALSE(reaction->hit) << "the next wait for a move clears the mark";
    Run(reaction);
    EXPECT_EQ(Count(Drawn(), 'V'), 2);
}

TEST_F(BoardReactionsTest, SpreadersGrowByOneBlockerAMoveAndNeverAfterAMoveThatBrokeOne) {
    // The left spreader has a chained chip beside it and a layered chip below, so the chip above
    // is its one free neighbour. The count then goes 2, 3 after a spread, 3 under the mask, 2
    // after the hit and 3 again.
    Board({"GGGGG", "SgGGS", "*GGGG"});
    const auto reaction = Reaction<SpreadBlockerReaction>();
    ASSERT_TRUE(reaction);
    Run(reaction);
    Rows after = Drawn();
    EXPECT_EQ(Count(after, 'S'), 3) << "two groups, one new blocker";
    EXPECT_EQ(after[1][1], 'g') << "a chained chip is never taken";
    EXPECT_EQ(after[2][0], '*') << "nor one under a see-through layer";

    // The mask is a static of PuzzleRun rather than part of this board. The run that it suppresses
    // also clears it, so it costs a single spread.
    PuzzleRun::maskSpreadReaction = true;
    Run(reaction);
    EXPECT_EQ(Count(Drawn(), 'S'), 3) << "a booster's mark skips one spread";
    EXPECT_FALSE(PuzzleRun::maskSpreadReaction);

    At(4, 1)->Hit(HitOf({At(4, 1)}, HitReason::BombExplosion));
    for (int frame = 0; frame < 5; ++frame) Frame();
    Run(reaction);
    EXPECT_EQ(Count(Drawn(), 'S'), 2) << "no spread after the move that broke one";
    field->events->onStartTask.Invoke(std::make_shared<WaitTask>());
    Run(reaction);
    EXPECT_EQ(Count(Drawn(), 'S'), 3) << "the next move spreads again";
}

TEST_F(BoardReactionsTest, ClimbersUnderEachOtherClimbTogetherAndTheChipAboveDropsTwoRows) {
    Board({"GB", "CY", "CY"});
    Run(Reaction<ClimbBlockerReaction>());
    // From the top, the left column goes from G, C, C to C, C, G. Each climber rises one row and
    // the chip falls from row 2 to row 0, while the right column stays as it was.
    EXPECT_EQ(Drawn(), (Rows{"CB", "CY", "GY"}));
}

TEST_F(BoardReactionsTest, AClimberThatFellWaitsAMoveBeforeItClimbsAgain) {
    Board({"G", "G", "C"});
    const auto climber = std::static_pointer_cast<ClimbBlocker>(At(0, 0)->GetCurrentContent());
    // A remembered row above the real one is the state of a climber that has fallen, set here
    // without playing any gravity.
    climber->rememberedCoordinate = int2(0, 1);
    const auto reaction = Reaction<ClimbBlockerReaction>();
    Run(reaction);
    EXPECT_EQ(Drawn(), (Rows{"G", "G", "C"})) << "it records its new row first";
    EXPECT_EQ(climber->rememberedCoordinate, int2(0, 0));
    Run(reaction);
    EXPECT_EQ(Drawn(), (Rows{"G", "C", "G"}));
    EXPECT_EQ(climber->rememberedCoordinate, int2(0, 1)) << "a climb settles it in its new row";
}

TEST_F(BoardReactionsTest, AClimberStaysUnderAnEmptyABlockedOrAChainedSlot) {
    Board({"#.XgG", "CCCCC"});
    // The first four climbers are held by what lies above them. The fifth has a plain chip above,
    // so the chain on its own slot is what must hold it.
    Put<ChainBloker>(At(4, 0));
    Run(Reaction<ClimbBlockerReaction>());
    EXPECT_EQ(Drawn(), (Rows{"#.XgG", "CCCCC"}));
}

} // namespace
