#include "game/board/colors/ItemColorPalette.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace KMatchThree::Core;
namespace Extensions = Korvane::Serialization::ISerializableExtensions;

class ItemColorPaletteTest : public BoardTest::BoardFixture {};

// Every level start copies its palette: the copy must be the one the text gives, colours between the text's steps
// and outside the unit range included; a colour the text cannot write is left to the text, which meets its error.
TEST_F(ItemColorPaletteTest, ClonesFieldByFieldAsThroughItsText) {
    ItemColorPalette palette;
    palette.ID("Palette");
    const auto same = [](const ItemColorPalette& source, const std::string& what) {
        const auto fieldwise = Extensions::CloneObject(source);
        const auto throughText = Extensions::CloneThroughText(source);
        ASSERT_TRUE(fieldwise && throughText) << what;
        EXPECT_EQ(BoardTest::Text(*fieldwise), BoardTest::Text(*throughText)) << what;
        const auto& copied = dynamic_cast<const ItemColorPalette&>(*fieldwise);
        const auto& read = dynamic_cast<const ItemColorPalette&>(*throughText);
        ASSERT_EQ(copied.colors.size(), read.colors.size()) << what;
        for (std::size_t index = 0; index < copied.colors.size(); ++index) {
            EXPECT_EQ(copied.colors[index].r, read.colors[index].r) << what << " " << index;
            EXPECT_EQ(copied.colors[index].a, read.colors[index].a) << what << " " << index;
        }
    };
    same(palette, "no colours");
    palette.colors = {Engine::Color(1, 0, 0, 1), Engine::Color(0.3f, -0.2f, 1.7f, 0.5f),
                      Engine::Color(0.5f / 255, 1.5f / 255, 0.123456f, 1)};
    same(palette, "colours between and outside the steps");
    EXPECT_TRUE(Korvane::Serialization::FieldCopy::TryCopy(palette)) << "copied field by field";
    palette.colors.push_back(Engine::Color(std::nanf(""), 0, 0, 1));
    EXPECT_FALSE(Korvane::Serialization::FieldCopy::TryCopy(palette));
}

} // namespace
