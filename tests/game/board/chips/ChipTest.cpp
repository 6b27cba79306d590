/*
 * Checks how chips fall, come to rest, wait for one another and bounce on small boards stepped
 * frame by frame. A chip takes its final slot at once while its position follows over later
 * frames, so the tests look at the two separately. A routine keeps running at rest and has to
 * notice changes on the board, which is why many cases alter a slot or a neighbour and then
 * compare the chip with one that started fresh. Slots passed on the way are reserved through a
 * locker kept in the field's context. The last part gives chips an icon and pushes them with
 * impulses, which move the icon.
 */
#include "game/board/chips/Chip.h"

#include "tests/game/board/FallingFixture.h"

#include "engine/platform/Debug.h"
#include "engine/scene/Transform.h"
#include "game/board/powerups/ExplosionParameters.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>

namespace {

using namespace FallingTest;
using SlotTest::TestBlock;

class ChipTest : public FallingFixture<> {
protected:
    /// A column of slots from the bottom up.
    void Column(int height) { Board(1, height); }
    /// A fresh column of two with a chip on its top slot.
    std::shared_ptr<LandingChip> ChipAboveOneSlot() {
        // Drops the slots of the case before, so that nothing left on them can block the new
        // column.
        registry->all.clear();
        Column(2);
        return Put<LandingChip>(At(0, 1));
    }
};

// Follows one fall from the top of four slots to the bottom, then a second one that starts from
// rest without another call to start the chip.
TEST_F(ChipTest, AChipTakesItsLastSlotAtOnceFollowsItOverFramesAndLandsOnce) {
    Column(4);
    const auto chip = Drop(At(0, 3));
    Frame();
    EXPECT_EQ(chip->slotModule->Slot(), At(0, 0)) << "the logical slot jumps ahead at once";
    EXPECT_FALSE(At(0, 3)->hasChip);
    EXPECT_GT(chip->position().y, Slot::PositionOf(int2(0, 2)).y) << "the position follows over the next frames";
    EXPECT_TRUE(chip->falling);

    float previous = chip->position().y;
    float previousStep = 0;
    bool accelerated = false;
    // Measures only while the chip is above the second slot, so that the end of the fall does not
    // enter the comparison. The cap of 10 frames keeps a chip that hangs from looping forever.
    for (int frame = 0; frame < 10 && chip->position().y > Slot::PositionOf(int2(0, 1)).y; ++frame) {
        Frame();
        const float step = previous - chip->position().y;
        // Needs a real step to compare with, hence the test for a previous step above 0. Once true
        // it stays true, so a single faster step is enough.
        accelerated = accelerated || (previousStep > 0 && step > previousStep);
        previousStep = step;
        previous = chip->position().y;
    }
    EXPECT_TRUE(accelerated) << "the fall speeds up";

    // A result above 0 means the chips came to rest within the helper's limit; the checks below
    // hold only then.
    ASSERT_GT(StepUntilRest(), 0);
    EXPECT_EQ(chip->position(), At(0, 0)->position());
    EXPECT_EQ(chip->landings, 1);
    EXPECT_FALSE(chip->toLand);
    EXPECT_FALSE(chip->waypoint());
    EXPECT_TRUE(chip->fallingPath().empty());
    EXPECT_TRUE(chip->IsSimulating()) << "a chip at rest keeps watching the slot below";

    // Lifts the chip by hand. AddContent changes the logical slot but not the position, so the
    // position is set separately. The routine is still running and has to find the way down by
    // itself.
    At(0, 0)->RemoveContent(chip);
    At(0, 1)->AddContent(chip);
    chip->position(At(0, 1)->position());
    ASSERT_GT(StepUntilRest(), 0);
    EXPECT_EQ(chip->slotModule->Slot(), At(0, 0)) << "a resting chip falls again once it can";
    EXPECT_EQ(chip->landings, 2);
}

// Checks that a long fall ends in one step and that no rounding is left in the offset from the
// slot, hence the exact comparison with zero.
TEST_F(ChipTest, InFastSimulationAChipArrivesInTheStepItStartsWithTheOffsetExactlyZero) {
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    // Rows are 0.7 units apart: a chip on row 3 falls 3 * 0.7 = 2.1 units and one on row 19 falls
    // 19 * 0.7 = 13.3. The first is within the step of 10 and the second beyond it.
    Board(2, 20);
    const auto shortFall = Drop(At(0, 3));
    const auto longFall = Drop(At(1, 19));
    Frame();
    EXPECT_EQ(shortFall->localPosition(), Engine::Vector2::zero());
    EXPECT_EQ(shortFall->landings, 1) << "2.1 units are within one step of 10: the final approach lands it";
    // 13.3 units are more than a step, but every slot passed on the way is within the step, and a
    // slot reached does not use up the step.
    EXPECT_EQ(longFall->localPosition(), Engine::Vector2::zero());
    EXPECT_EQ(longFall->slotModule->Slot(), At(1, 0));
    // One more step is enough for both chips to count as resting.
    EXPECT_EQ(StepUntilRest(), 1);
}

// Looks at the two marks that make a chip unstable even on a bottom slot, where there is nowhere
// to fall.
TEST_F(ChipTest, ANewChipIsNotStableUntilItsRoutineStartsAndWaitingChipsAreNotStableEither) {
    Column(1);
    const auto chip = Put<LandingChip>(At(0, 0));
    chip->IsNewGen = true;
    EXPECT_FALSE(chip->IsStable());
    // No frame is run between the start and the check, so the start itself has to clear the mark.
    chip->StartSimulation();
    EXPECT_FALSE(chip->IsNewGen);
    EXPECT_TRUE(chip->IsStable());
    // The mark alone is enough: the chip has not moved and its slot is unchanged.
    chip->waitingFalling = true;
    EXPECT_FALSE(chip->IsStable());
}

// Each case changes one thing around a chip with a free slot below. Having a next slot and being
// stable must come out as opposites.
TEST_F(ChipTest, WhatTheSlotHoldsDecidesWhetherTheChipHasANextSlot) {
    // Puts a block on the chip's own slot, not on the one below, to show which types hold a chip
    // that is already there.
    const auto block = [this](BlockingType type) {
        auto piece = std::make_shared<TestBlock>();
        piece->blockingType = type;
        field->AddContent(piece);
        At(0, 1)->AddContent(piece);
    };
    // The change runs after the chip is placed, since some cases add a piece on top of it.
    struct Case {
        const char* name;
        std::function<void()> change;
        bool falls;
    };
    const std::vector<Case> cases{
        {"an empty slot below", [] {}, true},
        {"an obstacle block on the chip's slot", [&] { block(BlockingType::Obstacle); }, false},
        {"a hole block on the chip's slot", [&] { block(BlockingType::Hole); }, false},
        {"a top block on the chip's slot", [&] { block(BlockingType::Top); }, true},
        {"no falling targets", [this] { At(0, 1)->SetFalling({}); }, false},
        {"a chip below", [this] { Put<LandingChip>(At(0, 0)); }, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const auto chip = ChipAboveOneSlot();
        entry.change();
        EXPECT_EQ(chip->GetNextSlot() == At(0, 0), entry.falls);
        EXPECT_EQ(chip->IsStable(), !entry.falls);
    }
}

// The chip is asked once while the way is closed and again after it opens, so an answer kept from
// the first time would show up as a failure.
TEST_F(ChipTest, AChipThatFoundNowhereToFallLooksAgainOnceTheBoardChanges) {
    // Each case closes the way down, lets the chip find nowhere to go, then opens it by another path.
    struct Case {
        const char* name;
        std::function<void()> close;
        std::function<void()> open;
    };
    // Shared by the cases: a close step stores the piece that blocks the way and the matching open
    // step removes it. The functions hold it by reference, so it has to outlive the list.
    std::shared_ptr<SlotContent> below;
    const std::vector<Case> cases{
        {"the chip below leaves", [&] { below = Put<LandingChip>(At(0, 0)); }, [&] { At(0, 0)->RemoveContent(below); }},
        {"the obstacle below goes",
         [&] {
             auto block = std::make_shared<TestBlock>();
             block->blockingType = BlockingType::Obstacle;
             field->AddContent(block);
             At(0, 0)->AddContent(block);
             below = block;
         },
         [&] { At(0, 0)->RemoveContent(below); }},
        {"the slot below shows again", [this] { At(0, 0)->enabled(false); }, [this] { At(0, 0)->enabled(true); }},
        {"the falling targets are found again",
         [this] {
             // The chip stands in column 0, so its left side has no slot and the recalculation
             // finds no target. Pointing the side back to the bottom opens the way again.
             At(0, 1)->SetFalling({{Side::Left, std::weak_ptr<Slot>()}});
             At(0, 1)->CalculateFallingSlot();
         },
         [this] {
             At(0, 1)->SetFalling({{Side::Bottom, std::weak_ptr<Slot>()}});
             At(0, 1)->CalculateFallingSlot();
         }},
        {"the board is baked again", [this] { At(0, 1)->CutFallingTargets(); }, [this] { registry->Bake(false); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        registry->all.clear();
        Board(2, 2);
        const auto chip = Put<LandingChip>(At(0, 1));
        entry.close();
        // This first question matters: without it the chip would have no earlier answer that could
        // go stale.
        EXPECT_FALSE(chip->GetNextSlot());
        EXPECT_TRUE(chip->IsStable());
        // Pieces coming and going in a column the chip does not read leave its answer as it was.
        const auto elsewhere = Put<LandingChip>(At(1, 0));
        // The piece leaves again before the next question, so the other column ends as it began.
        At(1, 0)->RemoveContent(elsewhere);
        EXPECT_FALSE(chip->GetNextSlot());
        entry.open();
        // No frame has run since the way opened; the question itself must already see the change.
        EXPECT_EQ(chip->GetNextSlot(), At(0, 0));
        EXPECT_FALSE(chip->IsStable());
    }
}

// A chip at rest for a while is not asked at every turn: each change its answer reads must reach it, so that it
// moves in the very frame after the change, started on its own or in a group, and is no longer taken for stable.
TEST_F(ChipTest, AChipLongAtRestMovesInTheFrameAfterAnythingItsAnswerReadsChanges) {
    // The changes fall into two kinds. Some open a slot to fall to, which also ends the chip's
    // stability at once. Others only part the chip from its slot, so it stays stable but has to
    // move back.
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<Chip>&)> open;
        // Whether the change gives the chip a slot to fall to; else it only has to move back onto its slot.
        bool wayDown;
    };
    std::shared_ptr<Chip> below;
    const std::vector<Case> cases{
        {"the chip below leaves", [&](const auto&) { At(0, 0)->RemoveContent(below); }, true},
        {"the chip below is killed", [&](const auto&) { below->Kill(); }, true},
        {"the falling targets are found again",
         [this](const auto&) {
             // The right side of (0, 1) is the free slot (1, 1), so the chip leaves sideways
             // although the chip below it has not moved.
             At(0, 1)->SetFalling({{Side::Right, std::weak_ptr<Slot>()}});
             At(0, 1)->CalculateFallingSlot();
         },
         true},
        {"the chip is put on the slot beside", [this](const auto& chip) { At(1, 1)->AddContent(chip); }, false},
        {"the chip is moved", [this](const auto& chip) { chip->position(At(0, 2)->position()); }, false},
        {"its slot is moved",
         [this](const auto&) { At(0, 1)->position(At(0, 1)->position() + Engine::Vector2(0, Slot::Offset)); }, false},
    };
    // Both ways of starting are tried, since chips started in a group must notice changes just as
    // quickly as a chip started alone.
    for (const bool together : {false, true}) {
        for (const auto& entry : cases) {
            SCOPED_TRACE(std::string(entry.name) + (together ? ", started in a group" : ", started alone"));
            registry->all.clear();
            Board(2, 3);
            below = Resting(At(0, 0));
            const auto chip = Resting(At(0, 1));
            // This chip gives the group a second member. It also fills (1, 0), so a chip put on
            // (1, 1) finds no way further down, which is why that case expects no next slot.
            const auto side = Resting(At(1, 0));
            if (together)
                Chip::StartSimulations({side, chip}, 2);
            else
                chip->StartSimulation();
            // Three frames at rest bring the chip into the state under test; the asserts after
            // them make sure it has neither moved nor lost its stability.
            for (int frame = 0; frame < 3; ++frame) Frame();
            ASSERT_EQ(chip->slotModule->Slot(), At(0, 1));
            ASSERT_TRUE(chip->IsStable());
            entry.open(chip);
            // Read before the next frame, so stability has to follow the change itself and not the
            // chip's next turn.
            EXPECT_EQ(chip->IsStable(), !entry.wayDown);
            Frame();
            if (entry.wayDown) {
                // Compares with the old slot and not with a fixed target, because the cases lead
                // to different slots.
                EXPECT_NE(chip->slotModule->Slot(), At(0, 1)) << "it took its next slot";
            } else {
                EXPECT_TRUE(chip->falling) << "it heads back to its slot";
            }
            EXPECT_GT(StepUntilRest(), 0);
            // Whatever the change was, the chip must end exactly on the slot it now belongs to,
            // even when that slot was the thing that moved.
            EXPECT_EQ(chip->position(), chip->slotModule->Slot()->position());
        }
        // Stopped or killed, it ends its routine in the next frame; stopped, it still takes a way down that opens
        // before that frame.
        for (const char* end : {"stopped", "killed", "stopped, then the chip below leaves"}) {
            // The third ending removes the chip below after the stop but before the next frame.
            // The stopped chip then has to finish that fall before its routine ends.
            SCOPED_TRACE(end);
            registry->all.clear();
            Column(2);
            const auto chip = Resting(At(0, 1));
            const auto under = Resting(At(0, 0));
            if (together)
                Chip::StartSimulations({under, chip}, 2);
            else
                chip->StartSimulation();
            for (int frame = 0; frame < 3; ++frame) Frame();
            // Turned into a string so that the comparisons below look at the text and not at the
            // pointers.
            const std::string how = end;
            if (how == "killed")
                chip->Kill();
            else
                chip->StopSimulation();
            if (how != "stopped" && how != "killed") At(0, 0)->RemoveContent(under);
            // A single frame decides: with nothing to fall to, the routine must be over by now;
            // with a free slot below, the chip must have taken it.
            Frame();
            if (how == "killed" || how == "stopped") {
                EXPECT_FALSE(chip->IsSimulating());
            } else {
                EXPECT_EQ(chip->slotModule->Slot(), At(0, 0));
                StepUntilRest();
                EXPECT_FALSE(chip->IsSimulating());
            }
        }
    }
}

// The chip from above takes the bottom slot at once, which frees the middle slot logically while
// its body still has to pass through it. The locker must keep the second chip out until then.
TEST_F(ChipTest, TwoChipsMeetingAtOneSlotEnterItOneAfterTheOther) {
    // A column of three, and a slot beside its middle that falls into it sideways.
    Board(2, 3, [](int2 point) { return point.X() == 0 || point == int2(1, 1); });
    // The slot at (1, 1) has none below it, so it is pointed to the left, into the middle of the
    // column.
    At(1, 1)->SetFalling({{Side::Left, std::weak_ptr<Slot>()}});
    At(1, 1)->CalculateFallingSlot();
    // The order of the two drops decides who goes first: the upper chip reserves the middle slot
    // before the one beside it asks.
    const auto above = Drop(At(0, 2));
    const auto beside = Drop(At(1, 1));
    Frame();
    EXPECT_EQ(above->slotModule->Slot(), At(0, 0));
    EXPECT_EQ(beside->slotModule->Slot(), At(0, 1));
    // The locker is a shared argument of the field's context, so both chips consult the same
    // reservations.
    const auto locker = field->fieldContext->GetArgument<Chip::SlotLocker>();
    ASSERT_TRUE(locker) << "the first falling chip made the shared locker";
    EXPECT_TRUE(locker->IsLockSlot(At(0, 1))) << "the chip from above reserved the slot it passes";

    const Engine::Vector2 waiting = beside->position();
    int waited = 0;
    // Runs as long as the upper chip is above the middle slot. The cap of 120 frames ends the test
    // if it never gets there.
    while (above->position().y > At(0, 1)->position().y && waited < 120) {
        EXPECT_EQ(beside->position(), waiting) << "the other chip waits in place until the slot is free";
        Frame();
        ++waited;
    }
    // Guards against an empty proof: if the loop had hardly run, the check that the chip waits
    // would have said nothing.
    EXPECT_GT(waited, 1);
    // Leaves a few frames between the slot becoming free and the second chip visibly moving.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_NE(beside->position(), waiting) << "then it goes on";
    ASSERT_GT(StepUntilRest(), 0);
    EXPECT_EQ(above->position(), At(0, 0)->position());
    EXPECT_EQ(beside->position(), At(0, 1)->position());
    EXPECT_TRUE(locker->lockedSlots.empty()) << "every reservation is given back";
}

TEST_F(ChipTest, ChipsStartedTogetherFallFrameForFrameAsChipsStartedOneByOneAndInTheirOrder) {
    // A full column of three and a slot beside its middle that falls into it sideways. The bottom chip goes
    // between the start and the first frame: the middle one falls at once, and the top and the side chip, at
    // rest until then, both reach for the middle slot in the next frame, the first started taking it.
    struct Run {
        // Positions of the middle, top and side chip, in that order, frame after frame. The second
        // round appends the top and side chips only.
        std::vector<Engine::Vector2> positions;
        // The falling marks in the same order, so index 1 is the top chip after the first frame.
        std::vector<bool> marks;
        bool fellAtOnce = false;
        int2 sideEnd;
        bool stopped = false;
        bool fellAgain = false;
    };
    // Plays one whole scenario on a new board. Only the order of the chips and the way they are
    // started differ between calls, so two runs with the same order can be compared value by
    // value.
    const auto play = [this](bool sideFirst, bool together) {
        registry->all.clear();
        Board(2, 3, [](int2 point) { return point.X() == 0 || point == int2(1, 1); });
        At(1, 1)->SetFalling({{Side::Left, std::weak_ptr<Slot>()}});
        At(1, 1)->CalculateFallingSlot();
        const auto bottom = Resting(At(0, 0));
        const auto middle = Resting(At(0, 1));
        const auto top = Resting(At(0, 2));
        const auto side = Resting(At(1, 1));
        const std::vector<std::shared_ptr<Chip>> chips =
            sideFirst ? std::vector<std::shared_ptr<Chip>>{side, top, middle, bottom}
                      : std::vector<std::shared_ptr<Chip>>{top, side, middle, bottom};
        // Used for both rounds, so the second round starts the chips in the same way and order as
        // the first.
        const auto start = [&] {
            if (together)
                Chip::StartSimulations(chips, chips.size());
            else
                for (const auto& chip : chips) chip->StartSimulation();
        };
        start();
        // The bottom chip goes after the start but before a frame has run, so the middle chip must
        // not rely on what it saw when it was started.
        bottom->Kill();
        Run run;
        // The first two frames are run in any case: the top and side chips still rest in the first
        // one, and a check for rest could end the loop before they react.
        for (int frame = 0; frame < 120 && (frame < 2 || !AllRest()); ++frame) {
            Frame();
            if (frame == 0) run.fellAtOnce = middle->slotModule->Slot() == At(0, 0);
            for (const auto& chip : {middle, top, side}) {
                run.positions.push_back(chip->position());
                run.marks.push_back(chip->falling);
            }
        }
        // Tells who won the middle slot: (0, 1) if the side chip got in, (1, 1) if it had to stay.
        run.sideEnd = side->slotModule->Slot()->coordinate;
        for (const auto& chip : chips) chip->StopSimulation();
        Frame();
        run.stopped = std::none_of(chips.begin(), chips.end(), [](const auto& chip) { return chip->IsSimulating(); });
        // Started again, the chips left at rest run the routines they kept, and must fall as before.
        start();
        // The bottom slot now holds the middle chip. With it gone, the winner of the first round
        // drops from (0, 1) to the bottom and the loser follows into the middle slot, so both
        // lower slots must be filled again.
        At(0, 0)->GetContent<Chip>()->Kill();
        for (int frame = 0; frame < 120 && (frame < 2 || !AllRest()); ++frame) {
            Frame();
            for (const auto& chip : {top, side}) run.positions.push_back(chip->position());
        }
        run.fellAgain = AllRest() && At(0, 0)->GetContent<Chip>() && At(0, 1)->GetContent<Chip>();
        return run;
    };
    for (const bool sideFirst : {true, false}) {
        SCOPED_TRACE(sideFirst ? "the side chip first" : "the top chip first");
        // Chips started one by one are the reference; the group start has to reproduce them
        // exactly.
        const Run alone = play(sideFirst, false);
        const Run together = play(sideFirst, true);
        EXPECT_TRUE(alone.fellAtOnce && together.fellAtOnce) << "a way down opened before the first frame";
        EXPECT_EQ(together.positions, alone.positions);
        EXPECT_EQ(together.marks, alone.marks);
        EXPECT_FALSE(together.marks[1]) << "the top chip, at rest, is not marked falling after its first frame";
        EXPECT_EQ(together.sideEnd, alone.sideEnd);
        EXPECT_EQ(alone.sideEnd, sideFirst ? int2(0, 1) : int2(1, 1)) << "the chip started first takes the slot";
        EXPECT_TRUE(together.stopped) << "stopped at rest, chips started together end their routines";
        EXPECT_TRUE(together.fellAgain) << "and fall again once started again";
    }
}

// Each case is played twice, once with chips that never ran and once with chips that rested
// through two earlier passes. Anything kept from those passes that no longer fits the board would
// make the two traces differ.
TEST_F(ChipTest, ChipsLeftAtRestByEarlierPassesMoveFrameForFrameAsFreshChipsAfterWhateverChangedBetween) {
    // Two columns of three with chips on the bottom row and on the left one above it. The chips go through two
    // passes at rest, something changes between passes, and the next pass must run as it runs for the same chips
    // started for the first time.
    struct Case {
        const char* name;
        std::function<void()> change;
        // The change comes after the start of the pass, as a chip generated in it arrives.
        bool inThePass = false;
    };
    // These pointers are shared with the cases, which hold them by reference. A new play fills
    // them with new chips, so a change acts on the chips of the current run.
    std::shared_ptr<LandingChip> below;
    std::shared_ptr<LandingChip> chip;
    std::shared_ptr<LandingChip> side;
    std::shared_ptr<LandingChip> arrival;
    const std::vector<Case> cases{
        {"nothing", [] {}},
        {"the chip below is killed", [&] { below->Kill(); }},
        {"the chip below leaves", [&] { At(0, 0)->RemoveContent(below); }},
        {"the chip is moved", [&] { chip->position(At(0, 2)->position()); }},
        {"its slot is moved", [&] { At(0, 1)->position(At(0, 1)->position() + Engine::Vector2(0, Slot::Offset)); }},
        {"the chip is put on the free slot above", [&] { At(0, 2)->AddContent(chip); }},
        {"the falling targets are found again",
         [&] {
             At(0, 1)->SetFalling({{Side::Right, std::weak_ptr<Slot>()}});
             At(0, 1)->CalculateFallingSlot();
         }},
        {"the chip is killed", [&] { chip->Kill(); }},
        {"a chip arrives above", [&] { arrival = Drop(At(0, 2)); }},
        {"the chip below is killed once the pass has started", [&] { below->Kill(); }, true},
        {"a chip arrives above once the pass has started", [&] { arrival = Drop(At(0, 2)); }, true},
    };
    // What is recorded of a run: four values for each of the three chips per frame, and the number
    // of frames the chips needed to end after being stopped.
    struct Trace {
        std::vector<Engine::Vector2> positions;
        std::vector<int2> slots;
        std::vector<bool> stable;
        std::vector<bool> simulating;
        int endFrames = 0;
    };
    const auto play = [&](const Case& entry, bool earlierPasses) {
        registry->all.clear();
        // Only two of the changes make an arrival. Without the reset, a chip from an earlier board
        // would be stopped and waited for here as well.
        arrival.reset();
        Board(2, 3);
        below = Resting(At(0, 0));
        side = Resting(At(1, 0));
        chip = Resting(At(0, 1));
        const std::vector<std::shared_ptr<Chip>> chips{below, side, chip};
        // Stops all chips and counts the frames until no routine is left. The count is part of the
        // comparison, and the cap of 120 keeps a routine that does not end from hanging the test.
        const auto stop = [&] {
            for (const auto& each : chips) each->StopSimulation();
            if (arrival) arrival->StopSimulation();
            int frames = 0;
            const auto any = [&] {
                return std::any_of(chips.begin(), chips.end(), [](const auto& each) { return each->IsSimulating(); }) ||
                       (arrival && arrival->IsSimulating());
            };
            while (any() && frames < 120) {
                Frame();
                ++frames;
            }
            return frames;
        };
        // Skipped entirely for the fresh run. Otherwise the chips are started, rest for three
        // frames and are stopped, twice over.
        for (int pass = 0; earlierPasses && pass < 2; ++pass) {
            Chip::StartSimulations(chips, chips.size());
            for (int frame = 0; frame < 3; ++frame) Frame();
            EXPECT_EQ(stop(), 1) << "chips stopped at rest end in the next frame";
        }
        // The change comes between the passes or, for cases marked so, right after the group start
        // and still before its first frame.
        if (!entry.inThePass) entry.change();
        Chip::StartSimulations(chips, chips.size());
        if (entry.inThePass) entry.change();
        Trace trace;
        // At least three frames are recorded, so that a case without movement also yields a trace
        // to compare.
        for (int frame = 0; frame < 120 && (frame < 3 || !AllRest()); ++frame) {
            Frame();
            for (const auto& each : {below, side, chip}) {
                trace.positions.push_back(each->position());
                // A chip that was killed or taken off the board has no slot, and (-1, -1) stands
                // in for it.
                trace.slots.push_back(each->slotModule->HasSlot() ? each->slotModule->Slot()->coordinate
                                                                  : int2(-1, -1));
                trace.stable.push_back(each->IsStable());
                trace.simulating.push_back(each->IsSimulating());
            }
        }
        trace.endFrames = stop();
        return trace;
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const Trace fresh = play(entry, false);
        const Trace kept = play(entry, true);
        EXPECT_EQ(kept.positions, fresh.positions);
        EXPECT_EQ(kept.slots, fresh.slots);
        EXPECT_EQ(kept.stable, fresh.stable);
        EXPECT_EQ(kept.simulating, fresh.simulating);
        EXPECT_EQ(kept.endFrames, fresh.endFrames);
        const std::string name = entry.name;
        // Equal traces could both be wrong, so these checks also fix where the chip must end. The
        // prefix covers the three cases in which the slot below becomes free.
        if (name.starts_with("the chip below")) {
            EXPECT_EQ(chip->slotModule->Slot(), At(0, 0)) << "the chip fell into the free slot";
        }
        if (name == "the chip is moved" || name == "its slot is moved" || name == "nothing") {
            EXPECT_EQ(chip->position(), At(0, 1)->position()) << "the chip rests on its slot";
        }
        if (name == "the falling targets are found again") {
            // The chip moves right to (1, 1) and stops there, because the side chip still fills
            // (1, 0).
            EXPECT_EQ(chip->slotModule->Slot(), At(1, 1));
        }
    }
}

// The lock is set in mid-fall. The chip must keep its place and its falling mark, so that the fall
// goes on once the lock is lifted.
TEST_F(ChipTest, ALockedPositionHoldsAFallingChipUntilItIsCleared) {
    Column(3);
    const auto chip = Drop(At(0, 2));
    Frame();
    Frame();
    chip->lockPosition = true;
    const Engine::Vector2 held = chip->position();
    // Far more frames than the rest of the fall would need in a column of three, so standing still
    // can only come from the lock.
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_EQ(chip->position(), held);
    EXPECT_TRUE(chip->falling);
    chip->lockPosition = false;
    ASSERT_GT(StepUntilRest(), 0);
    EXPECT_EQ(chip->position(), At(0, 0)->position());
}

// The chip loses its slot before its first frame. Its routine has to end instead of looking for a
// slot, and must leave the chip fit for a new start.
TEST_F(ChipTest, AChipWithoutASlotEndsItsRoutineAndCanStartAgain) {
    Column(2);
    const auto chip = Drop(At(0, 1));
    At(0, 1)->RemoveContent(chip);
    Frame();
    EXPECT_FALSE(chip->IsSimulating());
    At(0, 1)->AddContent(chip);
    chip->StartSimulation();
    EXPECT_TRUE(chip->IsSimulating());
    ASSERT_GT(StepUntilRest(), 0);
    EXPECT_EQ(chip->slotModule->Slot(), At(0, 0));
}

// Two chips fall side by side from the same height, one used before and one new. Only the heights
// are compared, as the columns differ.
TEST_F(ChipTest, AChipStoppedAtRestFallsAgainFrameForFrameAsAFreshChip) {
    Board(2, 3);
    const auto again = Drop(At(0, 2));
    ASSERT_GT(StepUntilRest(), 0);
    // Repeated so that something that builds up from pass to pass would show as well.
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        again->StopSimulation();
        Frame();
        ASSERT_FALSE(again->IsSimulating()) << "a stopped chip at rest ends its routine";
        // Sets the chip back to the top by hand: slot, position and the mark of a new chip. The
        // mark is set on purpose, since its disappearance proves that the start did not skip its
        // first part.
        At(0, 0)->RemoveContent(again);
        At(0, 2)->AddContent(again);
        again->position(At(0, 2)->position());
        again->IsNewGen = true;
        const auto fresh = Drop(At(1, 2));
        again->StartSimulation();
        EXPECT_FALSE(again->IsNewGen) << "the start runs from the beginning";
        EXPECT_TRUE(again->falling);
        ASSERT_TRUE(again->IsSimulating());
        for (int frame = 0; frame < 120 && !AllRest(); ++frame) {
            Frame();
            // Compared for exact equality: both chips must go through the same arithmetic, so even
            // a small leftover speed would be caught.
            ASSERT_EQ(again->position().y, fresh->position().y) << "frame " << frame;
            ASSERT_EQ(again->falling, fresh->falling) << "frame " << frame;
        }
        ASSERT_TRUE(AllRest());
        EXPECT_EQ(again->slotModule->Slot(), At(0, 0));
        // One landing from the drop before the loop and one for each pass, so pass 1 expects 2.
        EXPECT_EQ(again->landings, pass + 1);
        EXPECT_EQ(fresh->landings, 1);
        // Clears the second column. Otherwise the next new chip would land one row higher and the
        // two falls would no longer match.
        fresh->Kill();
    }
}

// A loop would let a chip travel forever. The walk must cut the falling targets where it notices
// the loop and log the error once.
TEST_F(ChipTest, ALoopOfFallingTargetsIsTornOnceWithTheLoggedError) {
    Board(2, 1);
    // The two slots fall into each other.
    for (const auto& [slot, side] : {std::pair{At(0, 0), Side::Right}, std::pair{At(1, 0), Side::Left}}) {
        slot->SetFalling({{side, std::weak_ptr<Slot>()}});
        slot->CalculateFallingSlot();
    }
    const auto chip = Put<LandingChip>(At(0, 0));
    Engine::LogCapture log;
    // Called directly, without frames: the chip goes from (0, 0) to (1, 0), whose target leads
    // back to the start. The loop is cut there, so the chip stays on (1, 0).
    EXPECT_TRUE(chip->GravityReaction());
    EXPECT_EQ(log.Of(Engine::LogType::Error), std::vector<std::string>{Chip::loopError});
    EXPECT_EQ(chip->slotModule->Slot(), At(1, 0));
    EXPECT_TRUE(At(1, 0)->GetFallingSlots().empty());
    // With the targets gone the second call finds nowhere to go and logs nothing more.
    EXPECT_FALSE(chip->GravityReaction());
    EXPECT_EQ(log.Of(Engine::LogType::Error).size(), 1u);
}

// Four slots fall round in a ring and hold three chips: each walk moves one chip into the gap and
// stops at the next chip, so no walk ever comes back to where it began.
TEST_F(ChipTest, ARingOfFallingTargetsWithAGapIsTornAndTheChipsComeToRest) {
    Board(2, 2);
    // The ring runs (0, 0), (1, 0), (1, 1), (0, 1) and back to (0, 0).
    for (const auto& [slot, side] : {std::pair{At(0, 0), Side::Right}, std::pair{At(1, 0), Side::Top},
                                     std::pair{At(1, 1), Side::Left}, std::pair{At(0, 1), Side::Bottom}}) {
        slot->SetFalling({{side, std::weak_ptr<Slot>()}});
        slot->CalculateFallingSlot();
    }
    // Only (0, 1) is left free, so at first just the third chip can move.
    const std::vector<std::shared_ptr<LandingChip>> chips = {Put<LandingChip>(At(0, 0)), Put<LandingChip>(At(1, 0)),
                                                             Put<LandingChip>(At(1, 1))};
    Engine::LogCapture log;
    int moves = 0;
    // Three moves close the gaps: the third chip to (0, 1), then the second to (1, 1), then the
    // first to (1, 0). The remaining rounds show that nothing moves after that; an uncut ring
    // would go on adding moves.
    for (int round = 0; round < 8; ++round)
        for (const auto& chip : chips) moves += chip->GravityReaction() ? 1 : 0;
    // The first chip into the gap tears the ring there; the two behind it close up and rest.
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(log.Of(Engine::LogType::Error), std::vector<std::string>{Chip::loopError});
    EXPECT_EQ(chips[2]->slotModule->Slot(), At(0, 1));
    EXPECT_EQ(chips[1]->slotModule->Slot(), At(1, 1));
    EXPECT_EQ(chips[0]->slotModule->Slot(), At(1, 0));
    EXPECT_TRUE(At(0, 1)->GetFallingSlots().empty());
    for (const auto& chip : chips) EXPECT_TRUE(chip->IsStable());
}

// Two chips first land on a plain board, which finds their slots on no ring; the ring of the test above
// is then made, by a bake's walk or by targets given straight. What was found before must not let the
// ring go round untorn.
TEST_F(ChipTest, ARingMadeAfterChipsLandedOnItsSlotsIsStillTorn) {
    // The targets reach the slots in two ways, through the recalculation or already resolved. What
    // was found out about the slots before has to be dropped in both.
    for (const bool walked : {true, false}) {
        SCOPED_TRACE(walked ? "targets found by the walk" : "targets given straight");
        // Takes the fixture down and sets it up again by hand, so the second way starts with a new
        // field and not with slots that already belonged to a ring.
        TearDown();
        SetUp();
        Board(2, 2);
        const std::vector<std::shared_ptr<LandingChip>> chips = {Put<LandingChip>(At(0, 1)),
                                                                 Put<LandingChip>(At(1, 1))};
        // These landings come before the ring is made and are the point of the test: they make the
        // chips examine the slots while the targets still lead plainly down.
        for (const auto& chip : chips) ASSERT_TRUE(chip->GravityReaction());
        ASSERT_EQ(chips[0]->slotModule->Slot(), At(0, 0));
        ASSERT_EQ(chips[1]->slotModule->Slot(), At(1, 0));
        const std::array ring = {std::tuple{At(0, 0), Side::Right, At(1, 0)}, std::tuple{At(1, 0), Side::Top, At(1, 1)},
                                 std::tuple{At(1, 1), Side::Left, At(0, 1)},
                                 std::tuple{At(0, 1), Side::Bottom, At(0, 0)}};
        for (const auto& [slot, side, target] : ring) {
            if (walked) {
                // The side is given with an empty target, which the recalculation then looks up on
                // the board.
                slot->SetFalling({{side, std::weak_ptr<Slot>()}});
                slot->CalculateFallingSlot();
            } else {
                // The target is handed over complete, so no recalculation takes place that could
                // take note of the new ring.
                slot->SetFalling({{side, target}});
            }
        }
        // The third chip completes the arrangement of the test before, with (0, 1) as the gap. The
        // same three moves and the same single error are expected.
        const auto third = Put<LandingChip>(At(1, 1));
        Engine::LogCapture log;
        int moves = 0;
        for (int round = 0; round < 8; ++round)
            for (const auto& chip : {chips[0], chips[1], third}) moves += chip->GravityReaction() ? 1 : 0;
        EXPECT_EQ(moves, 3);
        EXPECT_EQ(log.Of(Engine::LogType::Error), std::vector<std::string>{Chip::loopError});
        EXPECT_EQ(third->slotModule->Slot(), At(0, 1));
        EXPECT_TRUE(At(0, 1)->GetFallingSlots().empty());
    }
}

// Kills the chips one frame into their fall, while a reservation is held. A reservation left
// behind would keep other chips out of that slot.
TEST_F(ChipTest, AChipLeavingMidFallGivesBackItsReservation) {
    Column(3);
    const auto chip = Drop(At(0, 2));
    const auto other = Drop(At(0, 1));
    Frame();
    const auto locker = field->fieldContext->GetArgument<Chip::SlotLocker>();
    ASSERT_TRUE(locker);
    // Without a held reservation the final check would pass without proving anything.
    ASSERT_FALSE(locker->lockedSlots.empty());
    chip->Kill();
    other->Kill();
    // No frame runs after the kills, so leaving the board itself has to give the reservation back.
    EXPECT_TRUE(locker->lockedSlots.empty());
}

/// A board whose chips have an "Icon" child and bouncing physics.
class BouncingChipTest : public FallingFixture<> {
protected:
    // Registers the body before a test creates a chip that names it. The maximum of 6 is the
    // length to which impulses are cut.
    void SetUp() override {
        FallingFixture::SetUp();
        auto body = Body("BouncyChip");
        Engine::TemplateObject iconChild;
        iconChild.name = "Icon";
        body.children.push_back(iconChild);
        RegisterBodies({body});
        physic->bouncing = true;
        physic->impulsMax = 6;
        physic->impulsMin = 0.5f;
    }
    // Puts a chip with the registered body on a slot without starting its routine; a test that
    // wants it to fall starts it.
    std::shared_ptr<LandingChip> Bouncy(const std::shared_ptr<Slot>& slot) {
        auto chip = std::make_shared<LandingChip>();
        chip->bodyName("BouncyChip");
        field->AddContent(chip);
        slot->AddContent(chip);
        chip->position(slot->position());
        return chip;
    }
};

// The sum (2, 2) has a length of about 2.83 and stays as it is. Adding (10, 0) gives (12, 2),
// about 12.17 long, which is cut to 6.
TEST_F(BouncingChipTest, ImpulsesAddUpAreCutToTheMaximumAndDieOut) {
    Board(1, 1);
    const auto chip = Bouncy(At(0, 0));
    ASSERT_TRUE(chip->icon);
    chip->AddImpuls({2, 0});
    chip->AddImpuls({0, 2});
    EXPECT_EQ(chip->impuls, Engine::Vector2(2, 2));
    chip->AddImpuls({10, 0});
    EXPECT_NEAR(chip->impuls.magnitude(), 6, 1e-5f);
    ASSERT_TRUE(chip->bouncing);
    Frame();
    EXPECT_GT(chip->icon->localPosition().x, 0) << "the icon moves with the impulse";
    // Lets the bouncing run out, with 600 frames as the limit. Afterwards impulse and icon offset
    // must be exactly zero, so that no drift remains.
    for (int frame = 0; frame < 600 && chip->bouncing; ++frame) Frame();
    EXPECT_FALSE(chip->bouncing);
    EXPECT_EQ(chip->impuls, Engine::Vector2::zero());
    EXPECT_EQ(chip->icon->localPosition(), Engine::Vector3{});
}

// Takes away one condition at a time; each alone must be enough for the impulse to be dropped.
TEST_F(BouncingChipTest, ImpulsesNeedBouncingPhysicsAnIconAndAnimations) {
    Board(2, 1);
    const auto plain = Put<LandingChip>(At(1, 0));
    plain->AddImpuls({1, 0});
    EXPECT_EQ(plain->impuls, Engine::Vector2::zero()) << "no icon";
    const auto chip = Bouncy(At(0, 0));
    physic->bouncing = false;
    chip->AddImpuls({1, 0});
    EXPECT_EQ(chip->impuls, Engine::Vector2::zero()) << "no bouncing";
    // Switched back on, so that the fast simulation is the only thing left that can stop the
    // impulse.
    physic->bouncing = true;
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    chip->AddImpuls({1, 0});
    EXPECT_EQ(chip->impuls, Engine::Vector2::zero()) << "no animations";
}

TEST_F(BouncingChipTest, TheExplosionPushesChipsAwayWeakerWithDistanceAndNeverSpreadsNaN) {
    Board(3, 1);
    const auto left = Bouncy(At(0, 0));
    const auto middle = Bouncy(At(1, 0));
    const auto right = Bouncy(At(2, 0));
    // The explosion finds its chips through the field's slots, so the field needs the registry
    // before the first call.
    field->slots = registry;
    const auto push = std::make_shared<ExplosionParameters>();
    push->force = 4;

    // A radius of zero or less must push nothing. With zero, the distance divided by the radius
    // would be 0 / 0 for the chip at the centre, and the result would spread into its position.
    push->radius = 0;
    field->Explode(middle->position(), push);
    push->radius = -1;
    field->Explode(middle->position(), push);
    for (const auto& chip : {left, middle, right}) EXPECT_EQ(chip->impuls, Engine::Vector2::zero());

    // The radius is counted in slots, so 2 means 2 * 0.7 = 1.4 units. The neighbours at 0.7 are
    // halfway out, and the falloff is the square of the remaining half.
    push->radius = 2;
    field->Explode(middle->position(), push);
    EXPECT_EQ(middle->impuls, Engine::Vector2::zero()) << "the chip at the centre has no direction";
    // d = 0.7, r = 1.4: 0.7 * 4 * (0.5)^2.
    EXPECT_NEAR(right->impuls.x, 0.7f, 1e-5f);
    EXPECT_NEAR(left->impuls.x, -0.7f, 1e-5f);
    for (const auto& chip : {left, middle, right}) {
        EXPECT_TRUE(std::isfinite(chip->impuls.x) && std::isfinite(chip->impuls.y));
        EXPECT_FALSE(std::isnan(chip->position().x));
    }

    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    // The impulse from the earlier explosion is still there, so the check is that it stays the
    // same and not that it is zero.
    const Engine::Vector2 before = right->impuls;
    field->Explode(middle->position(), push);
    EXPECT_EQ(right->impuls, before) << "no pushes without effects";
}

// Uses the landing push first with its default radius and then with a real one, on the same two
// chips.
TEST_F(BouncingChipTest, LandingWithTheDefaultZeroRadiusPushesNothing) {
    Board(1, 3);
    const auto resting = Bouncy(At(0, 0));
    const auto chip = Bouncy(At(0, 2));
    chip->StartSimulation();
    ASSERT_GT(StepUntilRest(), 0);
    EXPECT_EQ(chip->landings, 1);
    for (const auto& piece : {resting, chip}) {
        EXPECT_EQ(piece->impuls, Engine::Vector2::zero());
        EXPECT_FALSE(std::isnan(piece->icon->localPosition().x));
    }
    // With a radius of 2 the chip one slot below is within reach of the landing.
    physic->landBouncing->radius = 2;
    physic->landBouncing->force = 3;
    // Lifts the chip for a second fall. Its routine was never stopped, so it needs no new start.
    At(0, 1)->RemoveContent(chip);
    At(0, 2)->AddContent(chip);
    chip->position(At(0, 2)->position());
    ASSERT_GT(StepUntilRest(), 0);
    // By the time the chips rest, the push may have passed from the impulse into the icon's
    // offset, so the two are added.
    EXPECT_LT(resting->impuls.y + resting->icon->localPosition().y, 0) << "a landing pushes the chip below down";
}

// The icon is shifted inside its body, and a chip that leaves in the middle of a bounce must not
// leave it shifted.
TEST_F(BouncingChipTest, TheIconIsPutBackWhenTheChipLeaves) {
    Board(1, 1);
    const auto chip = Bouncy(At(0, 0));
    chip->AddImpuls({3, 0});
    Frame();
    // Holds the icon by itself, so that it can still be examined after the chip has been killed.
    const auto icon = chip->icon;
    // Makes sure the icon really is out of place; otherwise the last check would hold without
    // anything being put back.
    ASSERT_NE(icon->localPosition(), Engine::Vector3{});
    chip->Kill();
    EXPECT_EQ(icon->localPosition(), Engine::Vector3{});
}

} // namespace
