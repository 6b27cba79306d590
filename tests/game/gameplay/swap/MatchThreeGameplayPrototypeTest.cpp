#include "game/gameplay/swap/MatchThreeGameplay.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/board/physics/ExplosionParameters.h"
#include "game/gameplay/registration/GameplayTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace KMatchThree::Core;
using Type = MatchThreeCombination::Type;

// The shipped catalogue, read with the gameplay's classes known.
class MatchThreeGameplayPrototypeTest : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        KMatchThree::RegisterGameplayTypes();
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

TEST_F(MatchThreeGameplayPrototypeTest, TheWholeCatalogueClonesAndWritesBackByteForByte) {
    const std::string shipped = ShippedText();
    const Korvane::Serialization::Reader reader(shipped);
    ASSERT_TRUE(reader.Problems().empty());
    // The goals and move limits of the level scripts, above the gameplay, are checked by their own tests.
    Korvane::Serialization::Entry known = *reader.FindEntry("items");
    std::erase_if(known.childs, [](const Korvane::Serialization::Entry& block) {
        const auto type = std::find_if(block.childs.begin(), block.childs.end(),
                                       [](const auto& entry) { return entry.key == "type"; });
        return type == block.childs.end() || !type->value || !Korvane::TypeRegistry::Instance().Find(*type->value);
    });
    const auto& items = LevelContent::storage().items();
    ASSERT_EQ(items.size(), known.childs.size()) << "every block of a known class reads into a prototype";
    std::vector<std::shared_ptr<LevelContent>> clones;
    for (const auto& prototype : items) {
        auto clone = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
        ASSERT_TRUE(clone) << prototype->ID();
        clones.push_back(std::move(clone));
    }
    Korvane::Serialization::Writer top;
    {
        Korvane::Serialization::Writer block = top.Subwriter();
        block.Write("items", clones);
    }
    Korvane::Serialization::Writer expected;
    {
        Korvane::Serialization::Writer block = expected.Subwriter();
        block.WriteEntry(known);
    }
    EXPECT_EQ(top.ToString(), expected.ToString());
}

TEST_F(MatchThreeGameplayPrototypeTest, TheSwapModeTriesItsPowerUpRulesLongestFirst) {
    const auto prototype = LevelContent::GetItem<MatchThreeGameplay>("MatchThreeGameplay");
    ASSERT_TRUE(prototype);
    EXPECT_TRUE(prototype->IsDefault());
    EXPECT_TRUE(prototype->squaresMatch);
    EXPECT_TRUE(prototype->useTouchClick);
    EXPECT_FLOAT_EQ(prototype->swapDuration, 0.2f);
    EXPECT_FLOAT_EQ(prototype->swapOffset, 0.2f);
    EXPECT_FLOAT_EQ(prototype->swapBouncing->radius, 1.5f);
    EXPECT_FLOAT_EQ(prototype->matchBouncing->force, 2.0f);
    EXPECT_FLOAT_EQ(prototype->selectBouncing->radius, 1.0f);
    struct Rule {
        std::string bomb;
        int count;
        Type type;
    };
    const std::vector<Rule> expected = {{"ColorBomb", 5, Type::Lined_5},
                                        {"RadiusBomb", 5, Type::Cross},
                                        {"JumpingBomb", 4, Type::Square},
                                        {"VerticalLineBomb", 4, Type::Horizontal},
                                        {"HorizontalLineBomb", 4, Type::Vertical}};
    ASSERT_EQ(prototype->combinations.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(prototype->combinations[index]->bomb, expected[index].bomb);
        EXPECT_EQ(prototype->combinations[index]->count, expected[index].count);
        EXPECT_EQ(prototype->combinations[index]->type, expected[index].type);
    }
    EXPECT_TRUE(prototype->mixes.empty());
}

TEST_F(MatchThreeGameplayPrototypeTest, MissingKeysKeepTheDefaults) {
    MatchThreeGameplay mode;
    mode.Deserialize(Korvane::Serialization::Reader(std::string("{}")));
    EXPECT_TRUE(mode.squaresMatch);
    EXPECT_FALSE(mode.useTouchClick);
    EXPECT_FLOAT_EQ(mode.swapDuration, 0.2f);
    EXPECT_FLOAT_EQ(mode.swapOffset, 0.2f);
    ASSERT_TRUE(mode.swapBouncing && mode.matchBouncing && mode.selectBouncing);
    EXPECT_TRUE(mode.combinations.empty());
}

} // namespace
