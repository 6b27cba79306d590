/*
 * Exercises the ladybird's move on small slot boards. Most tests put pieces in slots, start the
 * one move reaction held by the field context as a coroutine, step frames, and then look at which
 * slot a ladybird stands in and which chip was killed. The last test collects a ladybird instead
 * and follows its flight. The level space lists are reset before and after a test, so nothing
 * carries over to the next one.
 */
#include "game/board/ladybird/Ladybird.h"

#include "tests/game/board/SlotFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "game/board/modifiers/IngredientTarget.h"
#include "game/board/modifiers/LevelSpaceLists.h"

#include <gtest/gtest.h>

namespace {

using namespace SlotTest;

class LadybirdTest : public SlotFixture {
public:
    void SetUp() override {
        SlotFixture::SetUp();
        LevelSpaceLists::Reset();
    }
    void TearDown() override {
        LevelSpaceLists::Reset();
        SlotFixture::TearDown();
    }
    std::shared_ptr<Reaction> MoveReaction() const {
        return field->fieldContext->Get<Ladybird::LadybirdMoveReaction>();
    }
    // The default of 80 frames covers a whole turn and walk. The ASSERT inside leaves only Run
    // when it fails, not the calling test.
    void Run(int frames = 80) {
        const auto reaction = MoveReaction();
        ASSERT_TRUE(reaction);
        Korvane::Coroutines::CoroutineExtensions::Run(reaction->React(), field->coroutine.get());
        Frames(frames);
    }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }
    std::shared_ptr<Slot> SlotOf(const std::shared_ptr<SlotContent>& piece) const {
        return piece->slotModule ? piece->slotModule->Slot() : nullptr;
    }
};

TEST_F(LadybirdTest, TwoLadybirdsBesideOneChipLetTheFirstEatItAndTheOtherStandsStill) {
    Board(3, 1);
    const auto first = Put<Ladybird>(At(0, 0));
    const auto chip = Put<TestChip>(At(1, 0));
    const auto second = Put<Ladybird>(At(2, 0));
    // Two ladybirds still give a single reaction, which is why one Run serves both.
    EXPECT_EQ(field->fieldContext->GetAll<Ladybird::LadybirdMoveReaction>().size(), 1u);
    Run();
    EXPECT_TRUE(chip->isKilled());
    EXPECT_EQ(SlotOf(first), At(1, 0));
    EXPECT_EQ(first->lastCoord, int2(1, 0));
    EXPECT_EQ(first->side, Side::Right);
    EXPECT_EQ(SlotOf(second), At(2, 0));
}

TEST_F(LadybirdTest, TheChipIsEatenAfterTheTurnAndBeforeTheWalk) {
    Board(2, 1);
    const auto ladybird = Put<Ladybird>(At(0, 0));
    const auto chip = Put<TestChip>(At(1, 0));
    // At 60 frames a second the turn ends near frame 18 and the walk near frame 66, so the checks
    // at frames 10, 25 and 75 fall inside the turn, inside the walk and after it.
    Run(10);
    EXPECT_FALSE(chip->isKilled()) << "still turning";
    Frames(15);
    EXPECT_TRUE(chip->isKilled()) << "turned after 0.3 s";
    EXPECT_EQ(SlotOf(ladybird), At(0, 0)) << "still walking";
    Frames(50);
    EXPECT_EQ(SlotOf(ladybird), At(1, 0)) << "arrived after 0.8 s more";
    EXPECT_NEAR(ladybird->position().x, At(1, 0)->position().x, 1e-4f);
}

TEST_F(LadybirdTest, ALadybirdThatFellSkipsOneTurnAndOneWithoutChipsAroundStaysPut) {
    Board(3, 2);
    const auto faller = Put<Ladybird>(At(0, 1));
    // Moving the piece to another slot by hand plays the part of a fall. The first Run then only
    // records the new coordinate, and the second, with no fall in between, lets it step.
    At(0, 0)->AddContent(faller);
    faller->position(At(0, 0)->position());
    const auto chip = Put<TestChip>(At(1, 0));
    Put<TestBlock>(At(2, 0));
    const auto boxed = Put<Ladybird>(At(2, 1));
    Run();
    EXPECT_EQ(SlotOf(faller), At(0, 0)) << "it fell this turn";
    EXPECT_EQ(faller->lastCoord, int2(0, 0));
    EXPECT_TRUE(chip->IsAlive());
    EXPECT_EQ(SlotOf(boxed), At(2, 1)) << "a block and an empty slot are nothing to eat";
    Run();
    EXPECT_EQ(SlotOf(faller), At(1, 0)) << "it steps on the next turn";
    EXPECT_TRUE(chip->isKilled());
}

TEST_F(LadybirdTest, ACollectedLadybirdLeavesItsSlotAtTakeOffAndFliesOff) {
    Board(1, 1);
    const auto ladybird = Put<Ladybird>(At(0, 0));
    Put<IngredientTarget>(At(0, 0));
    ladybird->destroyingDelay = 0;
    ladybird->Collect();
    Frames(30);
    EXPECT_FALSE(At(0, 0)->hasChip) << "the slot is free while it flies";
    EXPECT_TRUE(ladybird->IsAlive());
    Frames(60 * 4 + 10);
    EXPECT_FALSE(ladybird->IsAlive());
    EXPECT_GT(ladybird->position().y, At(0, 0)->position().y + 5) << "it flew up and away";
}

} // namespace
