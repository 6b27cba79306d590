/*
 * Compares two ways of cloning a level design, copying its fields and going through its text, and
 * requires the same written result from both. The fixture supplies one design as a file would give
 * it and one changed afterwards in code, both full of records that a copy has to drop, reorder or
 * bind again. CloneObject uses the field copy where TryCopy can make one and falls back to the
 * text where it gives null, so the cases call TryCopy directly whenever the path taken matters.
 */
#include "game/board/design/DesignCopies.h"

#include "tests/game/board/DesignFixture.h"

#include "framework/serialization/text/FieldCopy.h"
#include "game/board/records/ContentVariables.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace KMatchThree::Core;
using BoardTest::Text;
using Korvane::Serialization::FieldCopy;
using Korvane::Utilities::int2;
namespace Extensions = Korvane::Serialization::ISerializableExtensions;

class DesignCopiesTest : public DesignTest::DesignFixture {
protected:
    // A design as a file gives it: a bound layer and the default one, a record of each kind, several jellies, an
    // unknown piece, a second record of a place, records outside the area, odd blocking types, a field extension.
    std::shared_ptr<Level> ReadDesign() {
        const std::string blocking = R"({"type":"KMatchThree.Core.SlotBlockType","coordinate":")";
        // The area is 3x2, so x runs from 0 to 2 and y from 0 to 1. The slot at (5, 5) and the
        // blocking type at (4, 0) lie outside it. The place (0, 0) has two records and (1, 1) has
        // two blocking types, while the layer also names (1, 1), which has no slot record.
        return Read<Level>(
            R"({"type":"KMatchThree.Core.Level","size":"3x2","gamePlay":"Swap \"quoted\"","physic":"","seed":"-77",)"
            R"("nullSlotBlockingType":"7","layers":{{"type":"KMatchThree.Core.SlotLayer","ID":"part",)"
            R"("coordinates":{"2x1","1x1","0x0"}},{"type":"KMatchThree.Core.AllSlotsLayer","ID":"Main","default":"1"}},)"
            R"("slots":{)" +
            Slot(0, 0, {Record("Chip", Color(2)), Record("Jelly"), Record("Jelly"), Record("Nope")}) + "," +
            Slot(1, 0, {Record("Crate", Color(4)), Record("Generator")}) + "," + Slot(2, 1, {Record("Chip")}) + "," +
            Slot(0, 0, {Record("Block")}) + "," + Slot(5, 5, {Record("Chip")}) + R"(},"slotBlockingTypes":{)" +
            blocking + R"(1x1","blockingType":"1"},)" + blocking + R"(1x1","blockingType":"2"},)" + blocking +
            R"(4x0","blockingType":"1"}},"extensions":{)" + Record("Limit") + "}}");
    }
    // The same design changed in code: a record that never made its variables and one that changed them, a slot
    // without a record, a layer given records and coordinates that it was never bound to, a side out of bounds.
    std::shared_ptr<Level> ChangedDesign() {
        auto design = ReadDesign();
        // Index 2 is the record of (2, 1) only until the empty slot goes in below, so this step
        // has to come before the insertion.
        design->slots[2]->AddContent(std::make_shared<ContentInfo>(LevelContent::GetItem<LevelContent>("Block")));
        design->slots[0]->SetCurrentColor({ItemColor::KnownRandom, 3});
        // The empty slot moves (1, 0) to index 2 and (2, 1) to index 3. The selection further down
        // therefore takes the records of (2, 1) and (0, 0), in that order.
        design->slots.insert(design->slots.begin() + 1, nullptr);
        auto loose = std::make_shared<SlotLayer>();
        loose->ID = "loose";
        // One of these coordinates has a record in the design and the other lies outside the area,
        // yet the layer holds no records, as nothing bound it after it was added.
        loose->coordinates = {int2(1, 0), int2(9, 9)};
        design->layers.push_back(loose);
        auto picked = std::make_shared<SlotLayer>();
        picked->SetSelection({design->slots[3], design->slots[0]});
        design->layers.push_back(picked);
        design->size = int2(14, 2);
        return design;
    }
    static void ExpectSameBothWays(const Level& design, const std::string& what) {
        const auto fieldwise = Extensions::CloneObject(design);
        const auto throughText = Extensions::CloneThroughText(design);
        // Stops this helper before a null clone is dereferenced; the calling test goes on with its
        // next design.
        ASSERT_TRUE(fieldwise && throughText) << what;
        EXPECT_EQ(Text(*fieldwise), Text(*throughText)) << what;
    }
};

TEST_F(DesignCopiesTest, ADesignCopiedFieldByFieldIsTheDesignItsTextGives) {
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<Level>()>>> designs = {
        {"read", [this] { return ReadDesign(); }},
        {"changed", [this] { return ChangedDesign(); }},
        {"new", [] { return std::make_shared<Level>(); }},
    };
    for (const auto& [what, make] : designs) {
        const auto design = make();
        ASSERT_TRUE(design) << what;
        // Checked apart from the texts, because a clone that fell back to the text would match the
        // text clone in any case.
        EXPECT_TRUE(FieldCopy::TryCopy(*design)) << what << " is copied field by field";
        ExpectSameBothWays(*design, what);
        // Records and layers are cloned on their own as well, without the design around them. The
        // changed design holds an empty slot, which has nothing to clone and is skipped.
        for (const auto& record : design->slots) {
            if (!record) continue;
            EXPECT_EQ(Text(*Extensions::CloneObject(*record)), Text(*Extensions::CloneThroughText(*record))) << what;
        }
        for (const auto& layer : design->layers)
            EXPECT_EQ(Text(*Extensions::CloneObject(*layer)), Text(*Extensions::CloneThroughText(*layer))) << what;
    }
}

TEST_F(DesignCopiesTest, TheCopyOwnsItsPartsAndItsLayersHoldItsOwnRecords) {
    const auto design = ReadDesign();
    ASSERT_TRUE(design);
    // TryCopy is called directly, so what follows tests the field copy and not the fallback.
    const auto copy = std::dynamic_pointer_cast<Level>(FieldCopy::TryCopy(*design));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->slots.size(), 3u) << "the first record of each place inside the area";
    const auto layer = std::dynamic_pointer_cast<SlotLayer>(copy->layers[0]);
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->slots.size(), 2u);
    // The layer names (2, 1), (1, 1) and (0, 0) in that order, but its records follow the order of
    // the design's slots: first (0, 0), then (2, 1). The place (1, 1) has no record and adds
    // nothing, which leaves two.
    EXPECT_EQ(layer->slots[0], copy->slots[0]);
    EXPECT_EQ(layer->slots[1], copy->slots[2]);
    EXPECT_NE(copy->slots[0], design->slots[0]);
    // The colour goes to the copy only; the source still has the 2 it was read with.
    copy->slots[0]->SetCurrentColorID(5);
    EXPECT_EQ(design->slots[0]->GetCurrentColor(), ItemColorInfo::ByID(2)) << "the source's records are not shared";
    // Compares pointers: the copied record refers to the catalogue's own prototype, not to a copy
    // of it.
    EXPECT_EQ(copy->extensions.front()->Reference, LevelContent::GetItem<LevelContent>("Limit"))
        << "a record finds its prototype again";
}

// The copy keeps the first record of each place inside the source's area, in the source's order, whether the places
// are marked on a grid of the area or, for an area too large for one, kept in a set.
TEST_F(DesignCopiesTest, TheCopyKeepsTheFirstRecordOfEachPlaceInsideTheArea) {
    struct Case {
        std::string what;
        int2 size;
        std::vector<int2> kept;
        // An empty string means that no record is expected at all, and the check of the first
        // record is then skipped.
        std::string firstAtOrigin;
    };
    // With one row (2, 1) falls outside, since y has to be below 1. In the 400x300 area, which has
    // 120000 cells, (5, 5) lies inside and is kept for the first time. An area without cells keeps
    // nothing.
    const std::vector<Case> cases = {
        {"a small board", int2(3, 2), {int2(0, 0), int2(1, 0), int2(2, 1)}, "Chip"},
        {"a board one row high", int2(3, 1), {int2(0, 0), int2(1, 0)}, "Chip"},
        {"an area too large for a grid", int2(400, 300), {int2(0, 0), int2(1, 0), int2(2, 1), int2(5, 5)}, "Chip"},
        {"an area of no cell", int2(0, 0), {}, ""},
        {"a negative area", int2(-3, -2), {}, ""},
    };
    for (const auto& [what, size, kept, firstAtOrigin] : cases) {
        const auto design = ReadDesign();
        ASSERT_TRUE(design) << what;
        // The size changes only after reading, so each case starts from the same records. Reading
        // keeps (5, 5) although it is outside 3x2; copying is what drops it.
        design->size = size;
        const auto copy = std::dynamic_pointer_cast<Level>(Extensions::CloneObject(*design));
        ASSERT_TRUE(copy) << what;
        std::vector<int2> places;
        for (const auto& record : copy->slots) places.push_back(record->coordinate);
        EXPECT_EQ(places, kept) << what;
        if (firstAtOrigin.empty()) continue;
        ASSERT_FALSE(copy->slots.empty()) << what;
        // The two records of (0, 0) differ in what lies on top, Chip in the first and Block in the
        // second, so the ID tells which one was kept.
        const auto current = copy->slots.front()->GetCurrentContent();
        ASSERT_TRUE(current && current->Reference) << what;
        EXPECT_EQ(current->Reference->ID(), firstAtOrigin) << what << ": the second record of (0, 0) is left out";
    }
}

// What a copy cannot reproduce goes through the text, and the clone is still the text's.
TEST_F(DesignCopiesTest, ADesignWithoutSizeOrWithAnEmptyPlaceInItsListsIsClonedThroughItsText) {
    const std::vector<std::pair<std::string, std::function<void(Level&)>>> cases = {
        {"no size", [](Level& design) { design.size = int2::Null; }},
        {"an empty layer", [](Level& design) { design.layers.push_back(nullptr); }},
        {"an empty extension", [](Level& design) { design.extensions.push_back(nullptr); }},
    };
    for (const auto& [what, change] : cases) {
        const auto design = ReadDesign();
        ASSERT_TRUE(design);
        change(*design);
        // A null result is how the field copy declines, and it is what sends CloneObject to the
        // text on the next line.
        EXPECT_FALSE(FieldCopy::TryCopy(*design)) << what;
        EXPECT_EQ(Text(*Extensions::CloneObject(*design)), Text(*Extensions::CloneThroughText(*design))) << what;
    }
    // The parts decline on their own too, when the place they hold is the null one.
    SlotLayer layer;
    layer.coordinates = {int2::Null};
    EXPECT_FALSE(FieldCopy::TryCopy(layer)) << "a layer of a null place";
    EXPECT_FALSE(FieldCopy::TryCopy(SlotInfo(int2::Null))) << "a record of no place";
    EXPECT_FALSE(FieldCopy::TryCopy(SlotBlockType(int2::Null)));
}

} // namespace
