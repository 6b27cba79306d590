/*
 * Tests how a pair of chip names is matched to a mix recipe, first on a hand-made list and then on
 * the recipes shipped with the game. Find takes the first recipe whose two names fit the pair in
 * either order, so list order matters and a later recipe for the same pair can never be reached.
 * The shipped data is checked for such hidden recipes and for names that the catalogue does not
 * hold.
 */
#include "game/gameplay/mixes/ChipMixRecipe.h"

#include "tests/game/board/BoardFixture.h"

#include "game/gameplay/mixes/ChipMix.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;

std::shared_ptr<ChipMixRecipe> Recipe(std::string first, std::string second, std::string mix) {
    auto recipe = std::make_shared<ChipMixRecipe>();
    recipe->SetFirstChip(std::move(first));
    recipe->SetSecondChip(std::move(second));
    recipe->mix = std::move(mix);
    return recipe;
}

TEST(ChipMixRecipeTest, TheFirstRecipeOfThePairIsFoundInEitherOrder) {
    // The null entry at the front shows that Find steps over gaps in the list. The third entry
    // repeats the pair of the second in reverse order, so its mix must never be the answer.
    const std::vector<std::shared_ptr<ChipMixRecipe>> recipes = {nullptr, Recipe("Line", "Radius", "Big"),
                                                                 Recipe("Radius", "Line", "Shadowed"),
                                                                 Recipe("Line", "Line", "Cross")};
    struct Case {
        const char* a;
        const char* b;
        const char* mix;
    };
    // Radius + Radius finds nothing although Radius occurs in two recipes: both names of the pair
    // have to be matched, and one recipe name cannot serve for both.
    const Case cases[] = {{"Line", "Radius", "Big"},
                          {"Radius", "Line", "Big"},
                          {"Line", "Line", "Cross"},
                          {"Radius", "Radius", nullptr},
                          {"Line", "Chip", nullptr}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.a) + " + " + test.b);
        const auto found = ChipMixRecipe::Find(recipes, test.a, test.b);
        if (!test.mix) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->mix, test.mix);
    }
    // Equality and hash ignore the mix as well as the order, since these two name Big and
    // Shadowed. Equal recipes must hash alike, or hashed containers would treat them as different.
    EXPECT_EQ(*recipes[1], *recipes[2]) << "recipes of one pair are equal whatever their order";
    EXPECT_EQ(recipes[1]->GetHashCode(), recipes[2]->GetHashCode());
    EXPECT_FALSE(*recipes[1] == *recipes[3]);
}

class ShippedRecipeTest : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The types are registered before the test asks for any content. Clearing the storage
        // keeps content from a storage set earlier out of the check, which is meant for the built
        // content folder.
        KMatchThree::RegisterGameplayTypes();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        LevelContent::SetStorage(nullptr);
    }
};

TEST_F(ShippedRecipeTest, EveryShippedRecipeIsFoundBothWaysAndNamesAMixOfTheCatalogue) {
    const auto mode = LevelContent::GetItem<MatchThreeGameplay>("MatchThreeGameplay");
    ASSERT_TRUE(mode);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(mode->mixes.empty());
    for (const auto& recipe : mode->mixes) {
        SCOPED_TRACE(recipe->firstChip() + " + " + recipe->secondChip());
        // This compares pointers, not recipe values. An earlier recipe for the same pair would be
        // equal by value, so only identity shows that this very recipe can be reached.
        EXPECT_EQ(ChipMixRecipe::Find(mode->mixes, recipe->firstChip(), recipe->secondChip()), recipe)
            << "no earlier recipe hides it";
        EXPECT_EQ(ChipMixRecipe::Find(mode->mixes, recipe->secondChip(), recipe->firstChip()), recipe);
        EXPECT_TRUE(LevelContent::GetItem<ChipMix>(recipe->mix)) << recipe->mix;
        EXPECT_TRUE(LevelContent::GetItem<LevelContent>(recipe->firstChip())) << recipe->firstChip();
        EXPECT_TRUE(LevelContent::GetItem<LevelContent>(recipe->secondChip())) << recipe->secondChip();
    }
}

} // namespace
