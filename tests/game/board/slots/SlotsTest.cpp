#include "game/board/slots/Slots.h"

#include "tests/game/board/SlotFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace SlotTest;

class SlotsTest : public SlotFixture {};

TEST_F(SlotsTest, BakeLinksNeighboursAndBounds) {
    registry->Bake(true);
    EXPECT_FLOAT_EQ(registry->edge.width, 3.5f) << "an empty board";
    Board(3, 2);
    const auto centre = At(1, 0);
    EXPECT_EQ((*centre)[Side::Right], At(2, 0));
    EXPECT_EQ((*centre)[Side::TopLeft], At(0, 1));
    EXPECT_EQ((*centre)[Side::Bottom], nullptr);
    ASSERT_EQ(centre->nearSlot.size(), 9u);
    EXPECT_EQ(centre->nearSlot.back().first, Side::Null);
    EXPECT_FLOAT_EQ(registry->edge.x, 0.0f);
    EXPECT_FLOAT_EQ(registry->edge.width, 3 * Slot::Offset);
    EXPECT_FLOAT_EQ(registry->edge.height, 2 * Slot::Offset);
}

TEST_F(SlotsTest, AHiddenSlotIsNoNeighbourAndItsCoordinateIsEmpty) {
    registry->allBlockingType[int2(0, 1)] = BlockingType::Hole;
    Board(1, 3);
    const auto hidden = At(0, 1);
    registry->hidden[int2(0, 1)] = hidden;
    registry->all.erase(int2(0, 1));
    int baked = 0;
    registry->onBaked.Add([&] { ++baked; });
    registry->Bake(false);
    EXPECT_EQ(baked, 1);
    EXPECT_EQ((*At(0, 2))[Side::Bottom], nullptr);
    EXPECT_EQ(At(0, 2)->GetFallingSlots(), (std::vector<std::shared_ptr<Slot>>{At(0, 0)}))
        << "its Hole type lets chips pass";
    EXPECT_EQ(hidden->falling.size(), 1u) << "keeps its directions";
    EXPECT_TRUE(hidden->GetFallingSlots().empty());
}

TEST_F(SlotsTest, SelectionKeepsEachSlotOnce) {
    Board(2, 1);
    registry->Select(At(0, 0));
    registry->Select(At(0, 0));
    registry->Select(At(1, 0));
    EXPECT_EQ(registry->selection.size(), 2u);
    EXPECT_TRUE(At(0, 0)->isSelected);
    registry->Unselect(5);
    registry->Unselect(-1);
    EXPECT_EQ(registry->selection.size(), 2u);
    registry->Unselect(0);
    EXPECT_FALSE(At(0, 0)->isSelected);
    registry->ClearSelection();
    EXPECT_TRUE(registry->selection.empty());
    EXPECT_FALSE(At(1, 0)->isSelected);
}

} // namespace
