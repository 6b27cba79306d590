#include "game/board/content/LevelContent.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/colors/LevelColorSettings.h"

#include <gtest/gtest.h>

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

TEST_F(LevelContentCatalogueTest, EveryPrototypeClonesAndWritesBackItsTextByteForByte) {
    const std::string shipped = ShippedText();
    const Korvane::Serialization::Reader reader(shipped);
    ASSERT_TRUE(reader.Problems().empty());
    const auto& items = LevelContent::storage().items();
    ASSERT_EQ(items.size(), reader.FindEntry("items")->childs.size()) << "every block reads into a prototype";
    std::vector<std::shared_ptr<LevelContent>> clones;
    for (const auto& prototype : items) {
        auto clone = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
        ASSERT_TRUE(clone) << prototype->ID();
        EXPECT_EQ(typeid(*clone), typeid(*prototype));
        clones.push_back(std::move(clone));
    }
    Korvane::Serialization::Writer top;
    {
        Korvane::Serialization::Writer block = top.Subwriter();
        block.Write("items", clones);
    }
    EXPECT_EQ(top.ToString(), shipped);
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
