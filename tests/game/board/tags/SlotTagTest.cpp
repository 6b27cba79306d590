/*
 * Checks how a tag text handed over in a TagsVariable becomes a list inside SlotTag, and how
 * HasTag and SlotHasTag then look names up in it. The first test needs no board, the second places
 * a tag on a slot, and the last reads colours and the look registered for a type from
 * SlotTagAttribute.
 */
#include "game/board/tags/SlotTag.h"

#include "tests/game/board/SlotFixture.h"

#include "game/board/tags/SlotTagAttribute.h"
#include "game/board/tags/TagsVariable.h"

#include <gtest/gtest.h>

namespace {

using namespace SlotTest;

class SlotTagTest : public SlotFixture {};

TEST_F(SlotTagTest, TagsTextsSplitAtEitherSeparatorAndAreTrimmed) {
    // Empty pieces are kept, so "x," gives "x" and "", and an empty text gives one empty tag, not
    // an empty list.
    const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
        {"north; south,east", {"north", "south", "east"}},
        {"a;;b", {"a", "", "b"}},
        {"  spaced out  ", {"spaced out"}},
        {"", {""}},
        {"x,", {"x", ""}},
    };
    for (const auto& [text, expected] : rows) {
        SlotTag tag;
        TagsVariable variable;
        variable.tags = text;
        tag.SetupVariable(variable);
        ASSERT_TRUE(tag.tags) << text;
        EXPECT_EQ(*tag.tags, expected) << text;
    }
    SlotTag tag;
    EXPECT_FALSE(tag.HasTag("")) << "no tags before a variable was applied";
    TagsVariable variable;
    variable.tags = "Gate";
    tag.SetupVariable(variable);
    EXPECT_TRUE(tag.HasTag("Gate"));
    EXPECT_FALSE(tag.HasTag("gate")) << "case counts";
    // Trimming applies to the text at setup, not to the name asked for, so a trailing space
    // misses.
    EXPECT_FALSE(tag.HasTag("Gate "));
    const auto types = tag.GetVariblesTypes();
    EXPECT_EQ(types.back(), std::type_index(typeid(TagsVariable)));
}

TEST_F(SlotTagTest, ATagIsFoundBehindOtherModifiers) {
    Board(2, 1);
    // The jelly goes in first, so the lookup has to go past another content of the slot.
    Put<TestJelly>(At(0, 0));
    auto tag = std::make_shared<SlotTag>();
    TagsVariable variable;
    variable.tags = "bombs";
    tag->SetupVariable(variable);
    field->AddContent(tag);
    At(0, 0)->AddContent(tag);
    EXPECT_TRUE(SlotTag::SlotHasTag(*At(0, 0), "bombs"));
    EXPECT_FALSE(SlotTag::SlotHasTag(*At(0, 0), "other"));
    EXPECT_FALSE(SlotTag::SlotHasTag(*At(1, 0), "bombs"));
}

TEST_F(SlotTagTest, ConsoleColoursConvertByTheirTable) {
    using Console = SlotTagAttribute::ConsoleColor;
    const auto yellow = SlotTagAttribute::Convert(Console::Yellow);
    // EXPECT_EQ compares floats exactly, so the table must yield this very quotient.
    EXPECT_EQ(yellow.g, 235.0f / 255.0f);
    EXPECT_EQ(yellow.b, 4.0f / 255.0f);
    EXPECT_EQ(SlotTagAttribute::Convert(Console::DarkYellow).g, 0.46f);
    EXPECT_EQ(SlotTagAttribute::Convert(static_cast<Console>(16)).a, 0.0f);
    const auto look = SlotTagAttribute::Get(typeid(SlotTag));
    ASSERT_TRUE(look);
    EXPECT_EQ(look->GetBackgroundColor().r, 0.5f);
    EXPECT_EQ(look->GetSymbolColor().r, 1.0f);
    EXPECT_FALSE(SlotTagAttribute::Get(typeid(TestChip)));
}

} // namespace
