/*
 * Reads designs from text and checks how a layer turns coordinates into slot records, answers
 * whether a place belongs to it, and writes itself back. Coordinates are matched to records only
 * when the layer is read as part of a level, so the fixture's Design() wraps the layer text in a
 * whole 3x2 level. A layer read on its own keeps its coordinates and writes them out unchanged.
 * The layer for all slots needs no records and answers from the board's size.
 */
#include "game/board/design/SlotLayerBase.h"

#include "tests/game/board/DesignFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
using BoardTest::Text;
using Korvane::Utilities::int2;

class SlotLayerTest : public DesignTest::DesignFixture {
protected:
    // A 3x2 design with slots at (0, 0), (1, 0) and (2, 1), and the given layers.
    std::shared_ptr<Level> Design(const std::string& layers) {
        // The layer text goes in ahead of the slots, so the coordinates are read before the
        // records they name.
        return Read<Level>("{\"type\":\"KMatchThree.Core.Level\",\"size\":\"3x2\",\"layers\":{" + layers +
                           "},\"slots\":{" + Slot(0, 0) + "," + Slot(1, 0) + "," + Slot(2, 1) + "}}");
    }
};

TEST_F(SlotLayerTest, ALayerBindsToTheRecordsAtItsCoordinatesAndWritesOnlyThose) {
    const auto level = Design(R"({"type":"KMatchThree.Core.SlotLayer","ID":"part","coordinates":{"2x1","1x1","0x0"}})");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->layers.size(), 1u);
    const auto layer = std::dynamic_pointer_cast<SlotLayer>(level->layers[0]);
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->isDefault) << "a layer without \"default\" is not default";
    ASSERT_EQ(layer->slots.size(), 2u) << "(1, 1) has no record";
    EXPECT_EQ(layer->slots[0], level->slots[0]) << "bound in the design's order";
    EXPECT_EQ(layer->slots[1], level->slots[2]);
    // Binding empties the coordinate list, so the text written below comes from the bound records:
    // 1x1 is gone, and 0x0 now precedes 2x1.
    EXPECT_TRUE(layer->coordinates.empty());
    EXPECT_TRUE(layer->Contains(*level, int2(2, 1)));
    EXPECT_FALSE(layer->Contains(*level, int2(1, 0)));
    EXPECT_FALSE(layer->Contains(*level, SlotInfo(int2(0, 0)))) << "a record of the same place is not the record";
    EXPECT_EQ(Text(*layer), " \"ID\":\"part\", \"coordinates\":{\n\t\"0x0\",\n\t\"2x1\"\n}");

    std::vector<std::shared_ptr<SlotInfo>> walked;
    for (const auto& record : layer->GetSlots(level)) walked.push_back(record);
    EXPECT_EQ(walked, layer->slots);
}

TEST_F(SlotLayerTest, TheAllSlotsLayerHoldsTheWholeArea) {
    // The level has no slot records, so membership can only follow from the size: 9x9 accepts 0 to
    // 8 on each axis.
    const auto level = Read<Level>(
        R"({"type":"KMatchThree.Core.Level","size":"9x9","layers":{{"type":"KMatchThree.Core.AllSlotsLayer","ID":"all","default":"1"}}})");
    ASSERT_TRUE(level);
    const auto layer = level->DefaultLayer();
    ASSERT_TRUE(std::dynamic_pointer_cast<AllSlotsLayer>(layer));
    for (const auto& [coordinate, inside] : std::vector<std::pair<int2, bool>>{
             {int2(0, 0), true}, {int2(8, 8), true}, {int2(9, 0), false}, {int2(-1, 3), false}, {int2::Null, false}})
        EXPECT_EQ(layer->Contains(*level, coordinate), inside) << coordinate.ToString();
    EXPECT_EQ(Text(*layer), " \"ID\":\"all\", \"default\":\"1\"");
}

TEST_F(SlotLayerTest, AnUnboundLayerWritesWhatItRead) {
    const auto layer = Read<SlotLayer>(R"({"type":"KMatchThree.Core.SlotLayer","ID":"x","coordinates":{"5x5"}})");
    ASSERT_TRUE(layer);
    EXPECT_EQ(Text(*layer), " \"ID\":\"x\", \"coordinates\":{\n\t\"5x5\"\n}");
}

} // namespace
