#include "game/board/content/LevelContent.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/colors/LevelColorSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace KMatchThree::Core;

// The shipped catalogue, as the build's content folder holds it.
class LevelContentCatalogueTest : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        LevelContent::SetStorage(nullptr);
    }
    static std::string ShippedText() {
        std::ifstream file(std::filesystem::path(KMT_BINARY_DIR) / "content" / "Data" / "LevelContent.ks",
                           std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

// The catalogue also holds prototypes of classes of the libraries above the board (the play modes);
// the board's tests know the board's classes, so they check those blocks, and each higher library's
// tests check the catalogue with its own classes as well.
TEST_F(LevelContentCatalogueTest, EveryPrototypeOfABoardClassClonesAndWritesBackItsTextByteForByte) {
    const std::string shipped = ShippedText();
    const Korvane::Serialization::Reader reader(shipped);
    ASSERT_TRUE(reader.Problems().empty());
    Korvane::Serialization::Entry known = *reader.FindEntry("items");
    std::erase_if(known.childs, [](const Korvane::Serialization::Entry& block) {
        const auto type = std::find_if(block.childs.begin(), block.childs.end(),
                                       [](const auto& entry) { return entry.key == "type"; });
        return type == block.childs.end() || !type->value || !Korvane::TypeRegistry::Instance().Find(*type->value);
    });
    ASSERT_FALSE(known.childs.empty());
    const auto& items = LevelContent::storage().items();
    ASSERT_EQ(items.size(), known.childs.size()) << "every block of a known class reads into a prototype";
    std::vector<std::shared_ptr<LevelContent>> clones;
    for (const auto& prototype : items) {
        auto clone = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
        ASSERT_TRUE(clone) << prototype->ID();
        EXPECT_EQ(typeid(*clone), typeid(*prototype));
        clones.push_back(std::move(clone));
    }
    Korvane::Serialization::Writer written;
    {
        Korvane::Serialization::Writer block = written.Subwriter();
        block.Write("items", clones);
    }
    Korvane::Serialization::Writer expected;
    {
        Korvane::Serialization::Writer block = expected.Subwriter();
        block.WriteEntry(known);
    }
    EXPECT_EQ(written.ToString(), expected.ToString());
}

TEST_F(LevelContentCatalogueTest, TheDefaultPaletteHasSixDistinctColours) {
    const auto palette = LevelContent::GetDefault<ItemColorPalette>();
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->ID(), "DefaultPalette");
    ASSERT_EQ(palette->colors.size(), 6u);
    for (std::size_t left = 0; left < 6; ++left)
        for (std::size_t right = left + 1; right < 6; ++right) EXPECT_NE(palette->colors[left], palette->colors[right]);
    RandomColorSettings settings;
    settings.count = 6;
    settings.colorPalette = palette;
    settings.Initialize();
    EXPECT_EQ(settings.Count(), 6);
}

} // namespace
