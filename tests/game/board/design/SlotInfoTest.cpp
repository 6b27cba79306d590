/*
 * Checks how the record of one slot sorts, replaces, finds and writes the contents placed on it.
 * The record keeps a container for each base kind, ranked by the registered orders, and adding,
 * lookup and removal work through these containers, so the order in the file does not decide the
 * stack order. Contents are named by ID and looked up in the catalogue that the fixture provides.
 * The kinds themselves come from a shared list that has to follow later registrations, which two
 * of the cases try out with classes of their own.
 */
#include "game/board/design/SlotInfo.h"

#include "tests/game/board/DesignFixture.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/board/content/BaseContentOrderAttribute.h"
#include "game/board/records/ContentVariables.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
using BoardTest::Text;
using DesignTest::ColorChip;
using Korvane::Utilities::int2;

class SlotInfoTest : public DesignTest::DesignFixture {};

TEST_F(SlotInfoTest, RecordsComeOutInStackOrderWhateverTheFileOrder) {
    // The block is fourth in the text and comes out first, while the generator moves from third to
    // last. The chip and the jellies keep their places relative to each other.
    const auto slot = Read<SlotInfo>(
        Slot(2, 3, {Record("Chip", Color(1)), Record("Jelly"), Record("Generator"), Record("Block"), Record("Jelly")}));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->coordinate, int2(2, 3));
    EXPECT_EQ(IDs(slot->Content()), (std::vector<std::string>{"Block", "Chip", "Jelly", "Jelly", "Generator"}))
        << "two jelly records are both kept";
    // The current content is the first in stack order, and the slot's colour is that content's
    // colour. The chip below has a colour, but it does not show through.
    EXPECT_EQ(slot->GetCurrentContent()->ID(), "Block");
    EXPECT_EQ(slot->GetCurrentColor(), ItemColorInfo::None) << "the block on top is not coloured";
}

TEST_F(SlotInfoTest, AUniqueKindKeepsTheLastRecordAndUnknownOrNonSlotRecordsAreDropped) {
    // Of the two chips the later one stays, so the colour is 4 and not 1. Missing has no
    // prototype, and Limit has one that is not slot content; neither leaves a trace in the slot.
    const auto slot = Read<SlotInfo>(
        Slot(0, 0, {Record("Chip", Color(1)), Record("Missing"), Record("Limit"), Record("Chip", Color(4))}));
    ASSERT_TRUE(slot);
    ASSERT_EQ(IDs(slot->Content()), (std::vector<std::string>{"Chip"}));
    EXPECT_EQ(slot->GetCurrentColor(), ItemColorInfo::ByID(4));
    EXPECT_TRUE(slot->HasBaseContent<Chip>());
    EXPECT_FALSE(slot->HasBaseContent<Block>());
}

TEST_F(SlotInfoTest, AKindWithoutAnOrderIsAppendedAfterTheRankedOnes) {
    // A slot-content base kind that no order ranks: its container comes after the generators.
    class Unranked final : public SlotContent {
    public:
        bool IsUniqueContent() const override { return false; }
        // Naming itself as its base kind keeps the class out of the ranked containers, so the slot
        // has to make a new one for it.
        std::type_index GetContentBaseType() const override { return typeid(Unranked); }
    };
    const auto kinds = SlotInfo::ContentBaseTypes();
    ASSERT_GE(kinds.size(), 4u);
    EXPECT_EQ(kinds.front(), std::type_index(typeid(Block)));
    SlotInfo slot(int2(1, 1));
    // The contents go in from last to first of the expected order, so the result cannot come from
    // the order of the calls.
    slot.AddContent(std::static_pointer_cast<SlotContent>(std::make_shared<Unranked>()));
    slot.AddContent(std::static_pointer_cast<SlotContent>(Prototype<SlotTest::TestGenerator>("Generator")));
    slot.AddContent(std::static_pointer_cast<SlotContent>(Prototype<ColorChip>("Chip")));
    ASSERT_EQ(slot.Content().size(), 3u);
    EXPECT_EQ(slot.Content()[0]->ID(), "Chip");
    EXPECT_EQ(slot.Content()[1]->ID(), "Generator");
    EXPECT_EQ(slot.content.back().first, std::type_index(typeid(Unranked)));
}

// The list of base kinds is kept between reads; a kind registered later still gets its container.
TEST_F(SlotInfoTest, AKindRegisteredAfterTheFirstReadIsRankedInTheNextRecord) {
    class LateKind final : public SlotContent {
    public:
        bool IsUniqueContent() const override { return true; }
        std::type_index GetContentBaseType() const override { return typeid(LateKind); }
    };
    // A copy on purpose: the function returns a reference to the kept list, and a reference held
    // here would change along with it.
    const std::vector<std::type_index> before = SlotInfo::ContentBaseTypes();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(&SlotInfo::ContentBaseTypes(), &SlotInfo::ContentBaseTypes()) << "one list, not one a call";

    Korvane::TypeRegistry::Instance().Register<LateKind, SlotContent>("Test.LateKind");
    EXPECT_EQ(SlotInfo::ContentBaseTypes(), before) << "a kind without an order is not a base kind";
    // An order of -1 puts the kind ahead of Block, which was first until now. Registering the
    // order is what makes it a base kind; the type registration above was not enough.
    BaseContentOrderAttribute::Register<LateKind>(-1);
    const auto& after = SlotInfo::ContentBaseTypes();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.front(), std::type_index(typeid(LateKind)));
    // A new record has its containers before any content is added, so the late kind is visible in
    // an empty slot.
    EXPECT_EQ(SlotInfo(int2(0, 0)).content.front().first, std::type_index(typeid(LateKind)));
}

TEST_F(SlotInfoTest, LookupsAndRemovalsGoThroughTheContainerOfTheKind) {
    const auto slot = Read<SlotInfo>(Slot(0, 0, {Record("Chip", Color(2)), Record("Jelly"), Record("Jelly")}));
    ASSERT_TRUE(slot);
    const auto chip = LevelContent::GetItem<ColorChip>("Chip");
    const auto jelly = LevelContent::GetItem<SlotTest::TestJelly>("Jelly");
    EXPECT_TRUE(slot->HasContent(*jelly));
    // The lookup also works by base class: SlotModifier finds the jelly, which is first in its
    // container.
    EXPECT_EQ(slot->GetContent<SlotModifier>()->ID(), "Jelly");
    EXPECT_EQ(slot->GetContent(*chip), slot->GetCurrentContent());

    // The new colour goes to the current content, here the chip, and replaces the 2 it was read
    // with.
    slot->SetCurrentColorID(5);
    EXPECT_EQ(slot->GetCurrentColor(), ItemColorInfo::ByID(5));

    // The predicate form removes every match, so both jellies go in one call. The form used below
    // takes out one given record.
    slot->RemoveContent([](const ContentInfo& record) { return record.ID() == "Jelly"; });
    EXPECT_EQ(IDs(slot->Content()), (std::vector<std::string>{"Chip"}));
    slot->RemoveContent(slot->GetCurrentContent());
    EXPECT_FALSE(slot->HasContent());
    // An empty slot answers with no colour, so a caller need not check for content first.
    EXPECT_EQ(slot->GetCurrentColor(), ItemColorInfo::None);
}

TEST_F(SlotInfoTest, WritingAndReadingBackKeepsEveryRecordAndColour) {
    const auto slot = Read<SlotInfo>(Slot(4, 1, {Record("Jelly"), Record("Chip", Color(3)), Record("Block")}));
    ASSERT_TRUE(slot);
    const std::string text = Korvane::Serialization::Serializator::ToRaw(slot);
    const auto again = Read<SlotInfo>(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->coordinate, int2(4, 1));
    EXPECT_EQ(IDs(again->Content()), (std::vector<std::string>{"Block", "Chip", "Jelly"}));
    EXPECT_EQ(again->GetContent<Chip>()->GetVariable<ColoredVariable>()->info, ItemColorInfo::ByID(3));
    // The contents were sorted when first read, so the text already holds them in stack order, and
    // a second round changes nothing.
    EXPECT_EQ(Korvane::Serialization::Serializator::ToRaw(again), text);
    EXPECT_LT(text.find("\"coordinate\""), text.find("\"content\""));
}

TEST_F(SlotInfoTest, BlockingTypeRecordsDefaultToObstacle) {
    // The text has no blockingType entry, and the record then blocks as an obstacle. An explicit
    // Hole is written as 1.
    const auto record = Read<SlotBlockType>(R"({"type":"KMatchThree.Core.SlotBlockType","coordinate":"2x5"})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->coordinate, int2(2, 5));
    EXPECT_EQ(record->blockingType, BlockingType::Obstacle);
    record->blockingType = BlockingType::Hole;
    EXPECT_EQ(Text(*record), " \"coordinate\":\"2x5\", \"blockingType\":\"1\"");
}

} // namespace
