/*
 * Checks how a colour value compares, matches, prints and goes through text, and how a scroll info
 * does the last of these. The kind of colour is decisive throughout: the ID counts in comparing,
 * matching and writing only when the kind is the known one. Types are registered before each test.
 */
#include "game/board/colors/ItemColorInfo.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/board/colors/ItemScrollInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
using BoardTest::Text;
using Korvane::Serialization::Reader;

class ItemColorInfoTest : public ::testing::Test {
protected:
    void SetUp() override { BoardTest::RegisterBoardTestTypes(); }
};

TEST_F(ItemColorInfoTest, EqualityComparesTheIDOnlyOfKnownColours) {
    EXPECT_EQ(ItemColorInfo::ByID(4), ItemColorInfo::ByID(4));
    EXPECT_NE(ItemColorInfo::ByID(4), ItemColorInfo::ByID(5));
    // IDs 2 and 7 differ, yet the values are equal, because a KnownRandom colour's ID takes no
    // part in the comparison.
    EXPECT_EQ(ItemColorInfo(ItemColor::KnownRandom, 2), ItemColorInfo(ItemColor::KnownRandom, 7));
    EXPECT_EQ(ItemColorInfo(), ItemColorInfo::Unknown);
    EXPECT_NE(ItemColorInfo::None, ItemColorInfo::Unknown);
}

// Matching is not equality: None does not match even itself, while Universal matches a known
// colour from either side and another Universal, but not None.
TEST_F(ItemColorInfoTest, MatchingTable) {
    struct Case {
        ItemColorInfo left, right;
        bool matches;
    };
    const Case cases[] = {
        {ItemColorInfo::Universal, ItemColorInfo::ByID(3), true},
        {ItemColorInfo::ByID(3), ItemColorInfo::Universal, true},
        {ItemColorInfo::ByID(3), ItemColorInfo::ByID(3), true},
        {ItemColorInfo::ByID(3), ItemColorInfo::ByID(4), false},
        {ItemColorInfo::ByID(3), ItemColorInfo::Unknown, false},
        {ItemColorInfo::ByID(3), ItemColorInfo::None, false},
        {ItemColorInfo::None, ItemColorInfo::None, false},
        {ItemColorInfo::None, ItemColorInfo::Universal, false},
        {ItemColorInfo::Universal, ItemColorInfo::Universal, true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.left.IsMatchWith(test.right), test.matches)
            << test.left.ToString() << " ~ " << test.right.ToString();
    EXPECT_TRUE(ItemColorInfo::Universal.IsMatchWith(9));
    EXPECT_TRUE(ItemColorInfo::ByID(2).IsMatchWith(2));
    // The bare number is compared with the ID only once the kind allows it, so an equal ID of 2 is
    // not enough here.
    EXPECT_FALSE(ItemColorInfo(ItemColor::KnownRandom, 2).IsMatchWith(2));
    // IsKnown also holds for the unsettled colour, so it cannot stand in for IsMatchableColor,
    // which is false for it.
    EXPECT_TRUE(ItemColorInfo::Unknown.IsKnown());
    EXPECT_FALSE(ItemColorInfo::Universal.IsKnown());
    EXPECT_FALSE(ItemColorInfo::Unknown.IsMatchableColor());
}

TEST_F(ItemColorInfoTest, TextFormNamesTheKindAndAKnownID) {
    EXPECT_EQ(ItemColorInfo::ByID(3).ToString(), "Known_3");
    EXPECT_EQ(ItemColorInfo::Unknown.ToString(), "KnownRandom");
    EXPECT_EQ(ItemColorInfo::None.ToString(), "None");
    EXPECT_EQ(ItemColorInfo::Universal.ToString(), "Universal");
}

TEST_F(ItemColorInfoTest, OnlyAKnownColourWritesAndReadsItsID) {
    EXPECT_EQ(Text(ItemColorInfo::ByID(3)), " \"t\":\"1\", \"ID\":\"3\"");
    EXPECT_EQ(Text(ItemColorInfo(ItemColor::Universal, 5)), " \"t\":\"2\"");
    // Starting from ID 8 shows that reading a KnownRandom colour resets the ID: neither the old 8
    // nor the 5 in the text survives.
    ItemColorInfo read = ItemColorInfo::ByID(8);
    read.Deserialize(Reader(R"({"t":"0","ID":"5"})"));
    EXPECT_EQ(read.type, ItemColor::KnownRandom);
    EXPECT_EQ(read.ID, 0);
    read.Deserialize(Reader(R"({"t":"1","ID":"5"})"));
    EXPECT_EQ(read, ItemColorInfo::ByID(5));
    const auto copy = Korvane::Serialization::Serializator::ToTextData(ItemColorInfo::ByID(6));
    EXPECT_EQ(copy, " {\n\t\"type\":\"KMatchThree.Core.ItemColorInfo\",\n\t\"t\":\"1\",\n\t\"ID\":\"6\"\n}");
}

TEST_F(ItemColorInfoTest, AScrollInfoWritesItsSideAsANumberThenItsCount) {
    EXPECT_EQ(Text(ItemScrollInfo(Korvane::Utilities::Side::Bottom, 3)), " \"sd\":\"8\", \"sc\":\"3\"");
    ItemScrollInfo read;
    read.Deserialize(Reader(R"({"sd":"4","sc":"2"})"));
    EXPECT_EQ(read, ItemScrollInfo(Korvane::Utilities::Side::Top, 2));
    EXPECT_EQ(ItemScrollInfo(), ItemScrollInfo(Korvane::Utilities::Side::Null, 0));
}

} // namespace
