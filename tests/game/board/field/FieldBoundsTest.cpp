/*
 * Builds a board from a design whose default layer also names records beyond its edges, and checks
 * that these are refused one by one while the rest of the board is still built. The same refusal
 * holds for a slot asked for directly after the build.
 */
#include "game/board/field/Field.h"

#include "tests/game/board/FieldFixture.h"

#include "engine/platform/Debug.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

class FieldBoundsTest : public FieldTest::FieldFixture {};

TEST_F(FieldBoundsTest, ASlotOutsideTheBoardIsRefusedWithItsCoordinate) {
    auto design = Grid(3, 2);
    // A layer that names its slots lets a record through whatever its coordinate.
    auto named = std::make_shared<SlotLayer>();
    named->ID = "named";
    named->isDefault = true;
    for (const int2 outside : {int2(3, 0), int2(0, 2), int2(-1, 1), int2(7, 9)})
        design->slots.push_back(std::make_shared<SlotInfo>(outside));
    // The selection holds ten records: six inside the 3 by 2 board, which become slots, and four
    // outside, which give one error each.
    named->SetSelection(design->slots);
    design->layers = {named};
    Engine::LogCapture log;
    Build(design);
    ASSERT_TRUE(field->IsBuilt());
    EXPECT_EQ(field->slots->all.size(), 6u);
    for (const auto& [coordinate, slot] : field->slots->all) EXPECT_TRUE(field->Area().Contains(coordinate));
    const auto errors = log.Of(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("(3, 0) lies outside the board of 3 by 2"), std::string::npos) << errors[0];
    SlotInfo below(int2(0, -1));
    EXPECT_FALSE(field->CreateAndFillSlot(below));
}

} // namespace
