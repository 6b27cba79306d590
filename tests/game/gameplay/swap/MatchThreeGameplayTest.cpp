/*
 * Plays small boards, drawn as rows of letters, through the swap mode and checks what each swap,
 * touch, hint or shuffle leaves behind. In a drawing the last string is the row y = 0 and x grows
 * to the right, so falling means moving towards the last string. The usual path is to draw the
 * board with Play, start the mode, act, run frames, and then compare the redrawn board with turns,
 * score and the recorded solutions. Tests that walk through a table rebuild the whole fixture for
 * each row.
 */
#include "tests/game/gameplay/SwapFixture.h"

#include "game/board/events/PuzzleSimulation.h"
#include "game/board/matching/MatchingPool.h"

#include <gtest/gtest.h>

#include <optional>

namespace MatchTest {
namespace {

class MatchThreeGameplayTest : public SwapFixture {};

// One board with a match already on it. The slot is nullopt when no power-up is expected, and the
// test then demands a null bombSlot.
struct Resolved {
    const char* name;
    std::vector<std::string> picture;
    std::string bomb; // empty: none
    std::optional<int2> slot;
    // Equals the number of matched chips in these rows: three in a line give 3, while the L of
    // five gives 5 although its corner belongs to both arms.
    int potential;
    // Ten points a chip in these rows, so the square of four scores 40, the same as a line of
    // four.
    int score;
    std::vector<std::string> after; // the board once everything has fallen
};

TEST_F(MatchThreeGameplayTest, ReadyMatchesLeaveTheirPowerUpAndScoreThenTheBoardFalls) {
    const std::vector<Resolved> cases = {
        {"three", {"GBG", "BGB", "RRR"}, "", std::nullopt, 3, 30, {"...", "GBG", "BGB"}},
        {"four", {"GBGB", "RRRR"}, "LineBomb", int2(1, 0), 4, 40, {".B..", "GSGB"}},
        {"five", {"GBGBG", "RRRRR"}, "ColorBomb", int2(2, 0), 5, 50, {"..G..", "GBSBG"}},
        {"square", {"GBG", "RRB", "RRG"}, "RadiusBomb", int2(0, 0), 4, 40, {"..G", "G.B", "SBG"}},
        {"L", {"RGB", "RBG", "RRR"}, "RadiusBomb", int2(0, 0), 5, 50, {"...", ".GB", "SBG"}},
        {"T", {"BRB", "GRG", "RRR"}, "RadiusBomb", int2(1, 0), 5, 50, {"...", "B.B", "GSG"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The test framework calls SetUp once per test, not per row. The checks below use absolute
        // values, such as a score of 30 or a matchDate of 1, so each row needs a new mode, score
        // and solutions list.
        TearDown();
        SetUp();
        Play(test.picture);
        StartAndSettle();
        ASSERT_EQ(solutions.size(), 1u);
        const auto& solution = *solutions.front();
        EXPECT_EQ(solution.potential, test.potential);
        EXPECT_EQ(solution.bomb ? solution.bomb->ID() : "", test.bomb);
        // A failed ASSERT leaves the whole test, so the rows after it do not run; the trace tells
        // which row it was.
        if (test.slot) {
            ASSERT_NE(solution.bombSlot, nullptr);
            EXPECT_EQ(solution.bombSlot->coordinate, *test.slot);
            const auto bomb = ContentAt(test.slot->X(), test.slot->Y());
            ASSERT_NE(bomb, nullptr);
            EXPECT_EQ(bomb->ID(), test.bomb);
            // The matched chips are red in each row, and the power-up takes over their colour, the
            // one with ID 0.
            EXPECT_EQ(bomb->colorInfo(), ItemColorInfo::ByID(0));
            // The power-up carries the date of the very match that made it, which is 1 here, as
            // checked below.
            EXPECT_EQ(bomb->birthDate, mode->matchDate());
            EXPECT_EQ(bomb->emitType, EmitType::Matching);
        } else {
            EXPECT_EQ(solution.bombSlot, nullptr);
        }
        EXPECT_EQ(score->value, test.score);
        EXPECT_EQ(mode->matchDate(), 1);
        // In "four", the reds leave row 0 and the line bomb takes (1, 0). The chips in columns 0,
        // 2 and 3 fall one row, but the blue in column 1 stays up because the bomb fills the slot
        // under it.
        EXPECT_EQ(Picture(), test.after);
        // A match that was ready from the start is resolved without being charged to the player.
        EXPECT_EQ(mode->turns, 0);
    }
}

TEST_F(MatchThreeGameplayTest, SwapThatMakesALineStaysCountsAndPutsThePowerUpOnTheMovedChip) {
    Play({"GBGB", "BGYY", "RRGR", "GBRY"});
    StartAndSettle();
    ASSERT_TRUE(mode->IsWaitingForPlayerTurn());
    const auto red = std::dynamic_pointer_cast<Chip>(ContentAt(2, 0));
    const auto green = std::dynamic_pointer_cast<Chip>(ContentAt(2, 1));
    // The red at (2, 0) goes up into row 1, which reads RRGR, and makes it RRRR. The green it
    // trades with goes down to row 0 and joins no line.
    mode->SwapByPlayer(At(2, 0), At(2, 1));
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(mode->turns, 1);
    // The order follows the arguments of SwapByPlayer: the chip of the first slot comes first.
    EXPECT_EQ(mode->lastSwaped, (std::vector<std::shared_ptr<Chip>>{red, green}));
    EXPECT_TRUE(PuzzleRun::enableReaction);
    ASSERT_EQ(solutions.size(), 1u);
    EXPECT_EQ(solutions.front()->bomb->ID(), "LineBomb");
    EXPECT_EQ(solutions.front()->bombSlot, At(2, 1)) << "where the moved red chip went";
    EXPECT_EQ(score->value, 40);
    // Column 2 keeps its full height because the power-up replaces the red at (2, 1). The other
    // three columns lose one chip each and end with an empty top slot.
    EXPECT_EQ(Picture(), (std::vector<std::string>{"..G.", "GBYB", "BGSY", "GBGY"}));
    EXPECT_EQ(ContentAt(2, 0), green);
}

TEST_F(MatchThreeGameplayTest, FailedSwapReturnsBothChipsExactly) {
    // Trading the blue at (0, 0) with the red at (1, 0) turns the bottom row into RBRB and gives
    // no three in a line in either column, so the swap has to go back.
    Play({"RGBR", "GBRG", "BRRB"});
    StartAndSettle();
    ASSERT_TRUE(mode->IsWaitingForPlayerTurn());
    const auto before = Picture();
    const auto first = ContentAt(0, 0), second = ContentAt(1, 0);
    mode->SwapByPlayer(At(0, 0), At(1, 0));
    EXPECT_TRUE(mode->swapping);
    Frames(6);
    EXPECT_NE(first->position(), At(0, 0)->position()) << "the chips are on their way";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Picture(), before);
    // Picture compares letters only. These checks make sure that the same two objects are back,
    // and the ones below that position and slot link agree with that from the chip's side too.
    EXPECT_EQ(ContentAt(0, 0), first);
    EXPECT_EQ(ContentAt(1, 0), second);
    EXPECT_EQ(first->position(), At(0, 0)->position());
    EXPECT_EQ(second->position(), At(1, 0)->position());
    EXPECT_EQ(first->slotModule->Slot(), At(0, 0));
    EXPECT_EQ(second->slotModule->Slot(), At(1, 0));
    EXPECT_FALSE(std::dynamic_pointer_cast<Chip>(first)->lockPosition);
    EXPECT_EQ(mode->turns, 0);
    // A swap that goes back leaves no record of itself: no turn, no swapped pair and no solution.
    EXPECT_TRUE(mode->lastSwaped.empty());
    EXPECT_TRUE(solutions.empty());
}

TEST_F(MatchThreeGameplayTest, SwapFlaggedPowerUpCountsAsAMoveWithoutALine) {
    // After the swap the bottom row is GSB and column 0 holds only two greens, so no line can
    // explain the counted move.
    Play({"GRB", "SGB"});
    StartAndSettle();
    ASSERT_TRUE(mode->IsWaitingForPlayerTurn());
    const auto bomb = ContentAt(0, 0), green = ContentAt(1, 0);
    mode->SwapByPlayer(At(0, 0), At(1, 0));
    WhileSwapping();
    EXPECT_EQ(mode->turns, 1);
    EXPECT_EQ(ContentAt(0, 0), green) << "the exchanged chips stay exchanged";
    EXPECT_TRUE(bomb->destroyed) << "the power-up was set off by the swap";
    EXPECT_TRUE(solutions.empty());
}

TEST_F(MatchThreeGameplayTest, TheFastSimulationCountsAMoveInThePassOfItsSwapUnlessAPowerUpGoesOff) {
    struct Case {
        const char* name;
        bool fast;
        std::vector<std::string> picture;
        int2 a, b;
        // Read straight after SwapByPlayer returns, before a frame has run. The field turnsAfter
        // holds the count once the swap is over.
        int turnsAtOnce;
        bool swappingAtOnce;
        int turnsAfter;
    };
    const std::vector<Case> cases = {
        {"general, a line", false, {"GBGB", "BGYY", "RRGR", "GBRY"}, int2(2, 0), int2(2, 1), 0, true, 1},
        {"fast, a line", true, {"GBGB", "BGYY", "RRGR", "GBRY"}, int2(2, 0), int2(2, 1), 1, false, 1},
        {"fast, no line", true, {"RGBR", "GBRG", "BRRB"}, int2(0, 0), int2(1, 0), 0, false, 0},
        {"fast, a power-up the swap sets off", true, {"GRB", "SGB"}, int2(0, 0), int2(1, 0), 0, true, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        // Set before the board is drawn and started, so the whole run of the row uses it. The
        // other row keeps the simulation the fixture came with.
        if (row.fast) field->SetSimulation(std::make_shared<FastForwardSimulation>());
        Play(row.picture);
        StartAndSettle();
        ASSERT_TRUE(mode->IsWaitingForPlayerTurn());
        const auto before = Picture();
        mode->SwapByPlayer(At(row.a.X(), row.a.Y()), At(row.b.X(), row.b.Y()));
        // The same line counts at different times: 0 here and 1 later in the general simulation,
        // but 1 at once in the fast one. A power-up that the swap sets off keeps even the fast
        // swap open, so its row also reads 0 first.
        EXPECT_EQ(mode->turns, row.turnsAtOnce);
        EXPECT_EQ(mode->swapping, row.swappingAtOnce) << "a fast swap without a power-up is over in its first pass";
        WhileSwapping();
        EXPECT_EQ(mode->turns, row.turnsAfter);
        // Only a row without a counted move can compare whole boards, since a match or a power-up
        // changes the picture.
        if (row.turnsAfter == 0) {
            EXPECT_EQ(Picture(), before) << "a swap without a line goes back";
        }
    }
}

TEST_F(MatchThreeGameplayTest, DoubleTapPowerUpIsNotSetOffBySwap) {
    // Swapping the D at (3, 0) with the P beside it makes no line. The swap goes back, and the
    // power-up stays whole in its old slot.
    Play({"RRGR", "GRBY", "GBPD"});
    StartAndSettle();
    ASSERT_TRUE(mode->IsWaitingForPlayerTurn());
    const auto bomb = ContentAt(3, 0);
    mode->SwapByPlayer(At(3, 0), At(2, 0));
    WhileSwapping();
    EXPECT_EQ(mode->turns, 0);
    EXPECT_EQ(ContentAt(3, 0), bomb);
    EXPECT_FALSE(bomb->destroyed);
}

TEST_F(MatchThreeGameplayTest, MixPairStartsTheMixInEitherDirection) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "right to left" : "left to right");
        TearDown();
        SetUp();
        Play({"GRBG", "SSGB"});
        StartAndSettle();
        const auto a = reversed ? At(1, 0) : At(0, 0), b = reversed ? At(0, 0) : At(1, 0);
        // The chips are taken before the swap, since the slots' contents may be different
        // afterwards.
        const auto chipA = std::dynamic_pointer_cast<Chip>(a->currentContent);
        const auto chipB = std::dynamic_pointer_cast<Chip>(b->currentContent);
        mode->SwapByPlayer(a, b);
        WhileSwapping();
        const auto mix = field->fieldContext->Get<TestMix>();
        ASSERT_NE(mix, nullptr);
        // The order is the reverse of the arguments: the chip that stood in the target slot b
        // comes first, then the one moved onto it. The mix also sits at b, so both follow the
        // direction of the swap and not the left-to-right order.
        EXPECT_EQ(mix->mixedChips, (std::vector<std::shared_ptr<Chip>>{chipB, chipA}));
        EXPECT_EQ(mix->slot, b);
        EXPECT_EQ(mix->position(), b->position());
        EXPECT_EQ(mode->matchDate(), 1);
        EXPECT_EQ(mode->turns, 1);
        EXPECT_FALSE(mode->swapping);
    }
}

TEST_F(MatchThreeGameplayTest, RefusedSwapsChangeNothing) {
    struct Case {
        const char* name;
        int2 a, b;
        // May be empty, which the loop tests before calling. It takes the fixture as an argument
        // because the table is built before the loop makes the board that the row will change.
        std::function<void(SwapFixture&)> prepare;
    };
    // Pairs that involve a chain or a block are listed in both directions, since the refusal must
    // not depend on which slot is passed first.
    const std::vector<Case> cases = {
        {"the same slot", {0, 0}, {0, 0}, {}},
        {"not neighbours", {0, 0}, {2, 0}, {}},
        {"diagonal neighbours", {0, 0}, {1, 1}, {}},
        {"into a chained slot", {2, 1}, {3, 1}, {}},
        {"out of a chained slot", {3, 1}, {2, 1}, {}},
        {"onto a block", {0, 1}, {0, 2}, {}},
        {"from a block", {0, 2}, {0, 1}, {}},
        {"neighbours not linked",
         {0, 0},
         {1, 0},
         [](SwapFixture& board) { board.At(0, 0)->SetNear(Korvane::Utilities::Side::Right, nullptr); }},
        {"not the player's turn",
         {0, 0},
         {1, 0},
         [](SwapFixture& board) { board.mode->SetState(LevelGameplay::State::WaitTurn, false); }},
        {"a swap already runs", {0, 0}, {1, 0}, [](SwapFixture& board) { board.mode->swapping = true; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        Play({"XGBY", "RRgR", "BGYS"});
        StartAndSettle();
        const auto before = Picture();
        if (test.prepare) test.prepare(*this);
        // The last row sets the flag by hand and no swap is there to clear it, so it must still be
        // true at the end; in the other rows it must stay as it was.
        const bool wasSwapping = mode->swapping;
        mode->SwapByPlayer(At(test.a.X(), test.a.Y()), At(test.b.X(), test.b.Y()));
        Frames(30);
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(mode->turns, 0);
        EXPECT_EQ(mode->swapping, wasSwapping);
    }
}

TEST_F(MatchThreeGameplayTest, DragFurtherThanHalfASlotFromTheCentreSwapsHoweverShortThePath) {
    Play({"GBGB", "BGYY", "RRGR", "GBRY"});
    StartAndSettle();
    const Engine::Vector2 centre = Centre(2, 0);
    // Down near the top edge of the slot, then a few hundredths further up.
    Drag(1, {centre + Engine::Vector2(0, 0.3f), centre + Engine::Vector2(0, 0.36f)});
    EXPECT_TRUE(mode->swapping);
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(mode->turns, 1);
}

TEST_F(MatchThreeGameplayTest, ShortTouchesDoNotSwap) {
    Play({"GBGB", "BGYY", "RRGR", "GBRY"});
    StartAndSettle();
    const auto before = Picture();
    const Engine::Vector2 centre = Centre(2, 0);
    // Neither touch goes further than 0.35 from the centre of the slot it began on.
    Drag(1, {centre + Engine::Vector2(0, 0.34f)});
    // The furthest point is about 0.28 from the centre (the root of 0.2² + 0.2²). The way there
    // and back adds up to about 0.57, so this also shows that the length of the path does not
    // count.
    Drag(2, {centre, centre + Engine::Vector2(0.2f, 0.2f), centre});
    Frames(30);
    EXPECT_FALSE(mode->swapping);
    EXPECT_EQ(Picture(), before);
    EXPECT_TRUE(registry->selection.empty()) << "taps select nothing without the tap selection";
}

TEST_F(MatchThreeGameplayTest, TapSelectionSwapsMovesOrClearsTheSelection) {
    Play({"GBGB", "BGYY", "RRGR", "GBRY"});
    mode->useTouchClick = true;
    StartAndSettle();
    const auto tap = [this](int x, int y) {
        Drag(1, {Centre(x, y)});
        Frames(1);
    };
    tap(0, 3);
    ASSERT_EQ(registry->selection.size(), 1u);
    EXPECT_EQ(registry->selection.front(), At(0, 3));
    tap(2, 3); // not a neighbour: the selection moves
    ASSERT_EQ(registry->selection.size(), 1u);
    EXPECT_EQ(registry->selection.front(), At(2, 3));
    tap(2, 3); // the same plain chip again: the selection is cleared, nothing else
    EXPECT_TRUE(registry->selection.empty());
    EXPECT_EQ(mode->turns, 0);
    tap(2, 0);
    tap(2, 1); // a neighbour: the swap
    // The selection is already empty while the swap is still running.
    EXPECT_TRUE(registry->selection.empty());
    EXPECT_TRUE(mode->swapping);
    ASSERT_TRUE(AfterMove());
    EXPECT_EQ(mode->turns, 1);
}

TEST_F(MatchThreeGameplayTest, SecondTapOnADoubleTapPowerUpSetsItOff) {
    Play({"RRGR", "GRBY", "GBPD"});
    mode->useTouchClick = true;
    StartAndSettle();
    // Held from before the taps, so that the destroyed flag can be read after the chip has left
    // the board.
    const auto bomb = ContentAt(3, 0);
    Drag(1, {Centre(3, 0)});
    Frames(1);
    Drag(1, {Centre(3, 0)});
    Frames(30);
    EXPECT_TRUE(bomb->destroyed);
    EXPECT_EQ(mode->turns, 1);
}

TEST_F(MatchThreeGameplayTest, HintFlashesTheMixFirstAndNothingOnceStopped) {
    UseShippedChipBody();
    Play({"GRBG", "SSGB"});
    mode->ShowHint();
    // Gathers the coordinates of the contents that have a flashing layer at this moment, in the
    // order of the registry. No frame runs between the calls below, so ShowHint and StopHint must
    // take effect at once.
    const auto flashing = [this] {
        std::vector<int2> found;
        for (const auto& [coordinate, slot] : registry->all)
            if (slot->currentContent && slot->currentContent->flashingAnimationLayer) found.push_back(coordinate);
        return found;
    };
    EXPECT_EQ(flashing(), (std::vector<int2>{{0, 0}, {1, 0}}));
    mode->StopHint();
    EXPECT_TRUE(flashing().empty());
    mode->ShowHint();
    EXPECT_TRUE(flashing().empty()) << "no hint until the next wait task";
}

TEST_F(MatchThreeGameplayTest, HintOnABoardWithoutMovesDoesNothing) {
    UseShippedChipBody();
    // Two chips of each colour cannot make a line of three, whatever is swapped.
    Play({"RGB", "GBR"});
    mode->ShowHint();
    for (const auto& [coordinate, slot] : registry->all)
        EXPECT_EQ(slot->currentContent->flashingAnimationLayer, nullptr);
}

TEST_F(MatchThreeGameplayTest, ShuffleWithoutAnyMoveRestoresTheBoard) {
    // With one chip of each colour no order of the three offers a move, so each deal the shuffle
    // could try must fail.
    Play({"RGB"});
    // Pairs each content with its slot, so the comparison below notices two chips that traded
    // places even where the letters would look the same.
    const auto homes = [this] {
        std::vector<std::pair<std::shared_ptr<SlotContent>, std::shared_ptr<Slot>>> found;
        for (const auto& [coordinate, slot] : registry->all) found.emplace_back(slot->currentContent, slot);
        return found;
    };
    const auto before = homes();
    EXPECT_FALSE(mode->IsThereAnyPotentialTurns());
    EXPECT_FALSE(mode->Shuffle(false));
    EXPECT_EQ(homes(), before);
    // The link from the content back to its slot has to be restored as well as the one from slot
    // to content.
    for (const auto& [content, slot] : before) EXPECT_EQ(content->slotModule->Slot(), slot);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"RGB"}));
}

TEST_F(MatchThreeGameplayTest, ShuffleTakesADealWithAMoveAndNoReadyMatch) {
    // Of the four orders of three reds and a green, two hold a ready match and two a move.
    Play({"RRRG"});
    // The starting order RRRG is itself a ready match, so the shuffle must end on RRGR or RGRR,
    // where moving the green to the end lines up the reds. Either is right, so the test checks the
    // two properties and not a fixed picture.
    EXPECT_TRUE(mode->Shuffle(false));
    EXPECT_FALSE(mode->IsThereAnySolutions());
    EXPECT_TRUE(mode->IsThereAnyPotentialTurns());
}

} // namespace
} // namespace MatchTest
