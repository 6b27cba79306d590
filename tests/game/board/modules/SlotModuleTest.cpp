/*
 * Checks how pieces keep track of the slots they stand in. A shape turns a size or a direction
 * into offsets, a big piece's module adds those to its centre slot and takes the slots that exist,
 * and a chip's module follows one slot without keeping it alive. The tests look from both sides:
 * the module's slot list and the current content of the slots themselves must agree after placing,
 * reshaping and removing.
 */
#include "game/board/modules/SlotModule.h"

#include "tests/game/board/SlotFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace SlotTest;

class SlotModuleTest : public SlotFixture {};

// Keeps the order of the slots, so comparisons against it check the order as well as the set.
std::vector<int2> Coordinates(const std::vector<std::shared_ptr<Slot>>& slots) {
    std::vector<int2> coordinates;
    for (const auto& slot : slots) coordinates.push_back(slot->coordinate);
    return coordinates;
}

TEST_F(SlotModuleTest, ShapesListTheirOffsets) {
    // The outer step is x and the inner one y, so a 2 x 2 shape goes up the first column before it
    // moves to the second.
    EXPECT_EQ(RectBigShape(int2(2, 2)).GetCoords(), (std::vector<int2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(LinearBigShape(Side::Left, 3).GetCoords(), (std::vector<int2>{{0, 0}, {-1, 0}, {-2, 0}}));
    EXPECT_EQ(LinearBigShape(Side::Bottom, 2).GetCoords(), (std::vector<int2>{{0, 0}, {0, -1}}));
    EXPECT_TRUE(LinearBigShape(Side::Top, 0).GetCoords().empty());
    // A diagonal side moves the line nowhere, so a length of 2 lists the centre twice.
    EXPECT_EQ(LinearBigShape(Side::TopLeft, 2).GetCoords(), (std::vector<int2>{{0, 0}, {0, 0}}));
    EXPECT_TRUE(SlotBigShape(nullptr).GetCoords().empty());
}

TEST_F(SlotModuleTest, ABigPieceCoversItsShapeAndOnlyTheSlotsThatExistAtTheEdge) {
    Board(5, 6, [](int2 point) { return point != int2(4, 5); });
    // The 2 x 2 shape at (3, 4) asks for (3, 4), (3, 5), (4, 4) and (4, 5). The last was left out
    // of the board, so three slots remain.
    const auto big = Put<TestBigBlock>(At(3, 4));
    EXPECT_EQ(Coordinates(big->slotModule->Slots()), (std::vector<int2>{{3, 4}, {3, 5}, {4, 4}}));
    for (const int2 point : {int2(3, 4), int2(3, 5), int2(4, 4)})
        EXPECT_EQ(At(point.X(), point.Y())->GetCurrentContent(), big);
    EXPECT_EQ(big->slotModule->Center(), int2(3, 4));

    const auto corner = Put<TestBigBlock>(At(4, 0));
    EXPECT_EQ(Coordinates(corner->slotModule->Slots()), (std::vector<int2>{{4, 0}, {4, 1}})) << "the right edge";

    // Breaking away has to clear the piece from each slot it covered, not just from its centre.
    big->BreakParent();
    EXPECT_FALSE(big->slotModule->HasSlot());
    EXPECT_EQ(At(3, 5)->GetCurrentContent(), nullptr);
    EXPECT_EQ(At(4, 4)->GetCurrentContent(), nullptr);
}

TEST_F(SlotModuleTest, ALineCentredAgainAfterShorteningLeavesItsTail) {
    Board(5, 1);
    auto line = std::make_shared<TestBigBlock>();
    const auto shape = std::make_shared<LinearBigShape>(Side::Right, 4);
    line->shape = shape;
    field->AddContent(line);
    At(0, 0)->AddContent(line);
    EXPECT_EQ(Coordinates(line->slotModule->Slots()), (std::vector<int2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    shape->ChangeShape(Side::Right, 3);
    // Setting the same centre again applies the new shape: offsets 0 to 2 stay, and slot (3, 0)
    // must let go of the line, or it would stay blocked by a piece that no longer covers it.
    line->slotModule->SetCenterSlot(At(0, 0));
    EXPECT_EQ(Coordinates(line->slotModule->Slots()), (std::vector<int2>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(At(3, 0)->GetCurrentContent(), nullptr);
    EXPECT_EQ(At(2, 0)->GetCurrentContent(), line);
}

TEST_F(SlotModuleTest, AChipsModuleFollowsItsSlot) {
    Board(2, 1);
    const auto chip = Put<TestChip>(At(0, 0));
    EXPECT_EQ(chip->slotModule->Slot(), At(0, 0));
    EXPECT_TRUE(std::dynamic_pointer_cast<SingleSlotModule>(chip->slotModule));
    At(0, 0)->RemoveContent(chip);
    EXPECT_FALSE(chip->slotModule->HasSlot());
    // Without a slot the module answers with the zero position and does not fail, so callers that
    // need a real place must ask HasSlot first.
    EXPECT_EQ(chip->slotModule->Position(), Engine::Vector2{});
    At(1, 0)->AddContent(chip);
    EXPECT_EQ(chip->slotModule->Center(), int2(1, 0));
    EXPECT_EQ(chip->slotModule->Position(), Slot::PositionOf(int2(1, 0)));
    chip->localPosition({0.1f, 0.2f});
    EXPECT_FLOAT_EQ(chip->localPosition().x, 0.1f);
    EXPECT_TRUE(chip->slotModule->HasBaseContent<Chip>());
}

TEST_F(SlotModuleTest, AChipsModuleForgetsASlotThatIsGone) {
    SingleSlotModule module;
    {
        // This block holds the one lasting owner of the slot, so its end destroys the slot while
        // the module lives on.
        const auto slot = std::make_shared<Slot>();
        slot->coordinate = int2(3, 4);
        module.SetCenterSlot(slot);
        EXPECT_EQ(module.CenterSlot(), slot.get());
        EXPECT_EQ(module.Center(), int2(3, 4));
        EXPECT_TRUE(module.Has(slot));
    }
    // The slot died with its last owner: nothing may read it through the module any more.
    EXPECT_EQ(module.CenterSlot(), nullptr);
    EXPECT_EQ(module.Slot(), nullptr);
    EXPECT_EQ(module.Center(), int2::Null);
    EXPECT_EQ(module.Position(), Engine::Vector2{});
    // An empty module's slot is null, so it matches a null argument.
    EXPECT_TRUE(module.Has(nullptr));
}

} // namespace
