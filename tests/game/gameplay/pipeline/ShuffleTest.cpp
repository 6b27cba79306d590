/*
 * Shuffles a three by three board of numbered chips and checks where each one ends up. SetUp
 * builds slots and chips by hand on an entered level, and reading the numbers back in registry
 * order shows any rearrangement. The tests call Shuffle directly or let the wait task trigger it
 * on a board without moves, with the answer to whether a move exists supplied by the test.
 */
#include "game/gameplay/pipeline/LevelGameplay.h"

#include "tests/game/gameplay/GameplayFixture.h"

#include "game/board/chips/SimpleChip.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/physics/ChipPhysic.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace GameplayTest;
using Korvane::Utilities::int2;

/// A simple chip that knows which one it is.
class NumberedChip final : public SimpleChip {
public:
    int number = 0;
};

class ShuffleTest : public GameplayFixture {
public:
    // The level must be entered before the loop, since entering creates the slot registry that the
    // loop fills. The chip type is registered before any such chip is made.
    void SetUp() override {
        GameplayFixture::SetUp();
        Korvane::TypeRegistry::Instance().Register<NumberedChip, SimpleChip>("Test.NumberedChip");
        Slot::ResetBaseKinds();
        Enter();
        field->AddContent(std::make_shared<StraightChipPhysic>());
        int number = 0;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                auto slot = std::make_shared<Slot>();
                slot->coordinate = int2(x, y);
                slot->position(Slot::PositionOf(slot->coordinate));
                gameplay->slots->all[slot->coordinate] = slot;
                field->AddContent(slot);
                auto chip = std::make_shared<NumberedChip>();
                // Numbers rise row by row, so the chip at (x, y) gets 3y + x + 1; the one at (2,
                // 1) is 6.
                chip->number = ++number;
                chip->position(slot->position());
                field->AddContent(chip);
                slot->AddContent(chip);
            }
        // The bake comes last, when all nine slots are registered and filled.
        gameplay->slots->FirstBake();
    }
    void TearDown() override {
        Slot::ResetBaseKinds();
        GameplayFixture::TearDown();
    }

    /// The chip numbers by row from the bottom.
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const auto& [coordinate, slot] : gameplay->slots->all) {
            const auto chip = std::dynamic_pointer_cast<NumberedChip>(slot->GetCurrentContent());
            numbers.push_back(chip ? chip->number : 0);
        }
        return numbers;
    }
    // The registry goes through x first: column 0 holds 1, 4 and 7, then 2, 5, 8 and 3, 6, 9.
    static std::vector<int> Home() { return {1, 4, 7, 2, 5, 8, 3, 6, 9}; }
};

TEST_F(ShuffleTest, WithoutACheckTheFirstArrangementStaysAndTheSeedDecidesIt) {
    ASSERT_EQ(Numbers(), Home()) << "the registry walks by column";
    EXPECT_TRUE(gameplay->Shuffle(true));
    const auto first = Numbers();
    EXPECT_NE(first, Home());
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "every chip once";
    for (const auto& [coordinate, slot] : gameplay->slots->all) {
        const auto chip = slot->GetCurrentContent();
        // The chip's own link to its slot must agree with the slot's content, or the two sides
        // would drift apart after the swap.
        EXPECT_EQ(chip->slotModule->Slot(), slot);
        EXPECT_EQ(chip->localPosition(), (Engine::Vector2{0, 0})) << "an immediate shuffle does not fly";
    }
    // A rebuilt level starts again from the same seed; shuffling the old one twice would not test
    // that.
    TearDown();
    SetUp();
    EXPECT_TRUE(gameplay->Shuffle(true));
    EXPECT_EQ(Numbers(), first) << "the same seed shuffles the same way";
}

TEST_F(ShuffleTest, AShuffleThatFindsNoMoveLeavesEveryChipAtHome) {
    // No arrangement can pass the check, so the shuffle has to give up and undo what it tried.
    gameplay->potentialTurns = false;
    EXPECT_FALSE(gameplay->Shuffle(false));
    EXPECT_EQ(Numbers(), Home());
}

TEST_F(ShuffleTest, ALockerOrAnEmptyListRefusesTheShuffle) {
    int locker = 0;
    gameplay->shuffleLockers.push_back(&locker);
    EXPECT_FALSE(gameplay->Shuffle(true));
    EXPECT_EQ(Numbers(), Home());
    // The lock is removed so that the refusals below come from the lists alone: one empty, one
    // holding only a null.
    gameplay->shuffleLockers.clear();
    EXPECT_FALSE(gameplay->Shuffle({}, true, true));
    EXPECT_FALSE(gameplay->Shuffle({nullptr}, true, true));
}

TEST_F(ShuffleTest, TheWaitTaskReshufflesABoardWithoutMovesAndGoesBackToGravity) {
    // The wait's own question finds no move; the reshuffle's first arrangement has one.
    int asked = 0;
    // The first call answers false and starts the reshuffle; each later call answers true.
    gameplay->potential = [&asked] { return ++asked > 1; };
    gameplay->Start();
    // This reshuffle is not called as immediate, so the limit leaves ample frames for it and the
    // second cycle.
    Frames(300);
    EXPECT_EQ(trace, (std::vector<std::string>{"GravityTask", "MatchingTask", "WaitTask", "GravityTask", "MatchingTask",
                                               "WaitTask"}));
    EXPECT_NE(Numbers(), Home());
    EXPECT_TRUE(gameplay->IsWaitingForPlayerTurn());
}

} // namespace
