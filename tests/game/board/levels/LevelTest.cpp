/*
 * Exercises the level record in its text form: which slot records survive, the order and defaults
 * of its keys, and the limits on its size. Reading and writing handle bad data differently.
 * Reading clamps the size but keeps every slot record, while writing drops repeated coordinates
 * and those outside the area, so a read followed by a write tidies a level.
 */
#include "game/board/levels/Level.h"

#include "tests/game/board/DesignFixture.h"

#include "engine/platform/Debug.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
using Korvane::Serialization::Serializator;
using Korvane::Utilities::int2;

class LevelTest : public DesignTest::DesignFixture {};

TEST_F(LevelTest, WritingKeepsOnlyTheFirstRecordOfEachCoordinateInsideTheArea) {
    // Coordinates of a 3x3 area run from 0 to 2, so (3, 0) lies outside, and (1, 1) comes twice
    // with colors 1 and 2. Four records go in, and (1, 1) and (0, 2) come out. The blocking types
    // shrink the same way, from three to one.
    const auto level = Read<Level>(
        "{\"type\":\"KMatchThree.Core.Level\",\"size\":\"3x3\",\"slots\":{" + Slot(1, 1, {Record("Chip", Color(1))}) +
        "," + Slot(3, 0) + "," + Slot(1, 1, {Record("Chip", Color(2))}) + "," + Slot(0, 2) +
        "},\"slotBlockingTypes\":{{\"type\":\"KMatchThree.Core.SlotBlockType\",\"coordinate\":\"0x0\","
        "\"blockingType\":\"1\"},{\"type\":\"KMatchThree.Core.SlotBlockType\",\"coordinate\":\"0x0\"},"
        "{\"type\":\"KMatchThree.Core.SlotBlockType\",\"coordinate\":\"5x5\"}}}");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->slots.size(), 4u) << "reading keeps every record";
    const auto copy = Read<Level>(Serializator::ToRaw(level));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->slots.size(), 2u);
    EXPECT_EQ(copy->slots[0]->coordinate, int2(1, 1));
    EXPECT_EQ(copy->slots[0]->GetCurrentColor(), ItemColorInfo::ByID(1)) << "the first of (1, 1) wins";
    EXPECT_EQ(copy->slots[1]->coordinate, int2(0, 2));
    ASSERT_EQ(copy->slotBlockingTypes.size(), 1u);
    EXPECT_EQ(copy->slotBlockingTypes[0]->blockingType, BlockingType::Hole);
}

TEST_F(LevelTest, KeysAreWrittenInTheirOrderWithEveryDefault) {
    Level level;
    const std::string text = BoardTest::Text(level);
    std::size_t last = 0;
    for (const char* key : {"\"size\"", "\"gamePlay\"", "\"physic\"", "\"seed\"", "\"nullSlotBlockingType\"",
                            "\"layers\"", "\"slots\"", "\"slotBlockingTypes\"", "\"extensions\""}) {
        const auto at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
    EXPECT_NE(text.find("\"size\":\"6x6\""), std::string::npos);
    EXPECT_NE(text.find("\"seed\":\"0\""), std::string::npos);
}

TEST_F(LevelTest, SidesOutsideTheBoundsAreClampedWithAWarning) {
    struct Case {
        const char* size;
        int2 expected;
        std::size_t warned;
    };
    // Each side is held between 1 and 12 and warns for itself: 13x-4 becomes 12x1 with two
    // warnings, while 12x1 already sits on both bounds and gives none.
    for (const Case& c : {Case{"0x5", int2(1, 5), 1}, Case{"13x-4", int2(12, 1), 2}, Case{"12x1", int2(12, 1), 0},
                          Case{"100x100", int2(12, 12), 2}}) {
        Engine::LogCapture log;
        const auto level =
            Read<Level>(std::string("{\"type\":\"KMatchThree.Core.Level\",\"size\":\"") + c.size + "\"}");
        ASSERT_TRUE(level) << c.size;
        EXPECT_EQ(level->size, c.expected) << c.size;
        EXPECT_EQ(log.Of(Engine::LogType::Warning).size(), c.warned) << c.size;
    }
    Level level;
    // The setters clamp as reading does, here 40 to 12 and 0 to 1.
    level.width(40);
    level.height(0);
    EXPECT_EQ(level.size, int2(12, 1));
}

} // namespace
