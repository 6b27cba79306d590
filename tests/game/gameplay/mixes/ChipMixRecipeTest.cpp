#include "game/gameplay/mixes/ChipMixRecipe.h"
#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;

std::shared_ptr<ChipMixRecipe> Recipe(std::string first, std::string second, std::string mix) {
    auto recipe = std::make_shared<ChipMixRecipe>();
    recipe->firstChip = std::move(first);
    recipe->secondChip = std::move(second);
    recipe->mix = std::move(mix);
    return recipe;
}

TEST(ChipMixRecipeTest, TheFirstRecipeOfThePairIsFoundInEitherOrder) {
    const std::vector<std::shared_ptr<ChipMixRecipe>> recipes = {nullptr, Recipe("Line", "Radius", "Big"),
                                                                 Recipe("Radius", "Line", "Shadowed"),
                                                                 Recipe("Line", "Line", "Cross")};
    struct Case {
        const char* a;
        const char* b;
        const char* mix;
    };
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
    EXPECT_EQ(*recipes[1], *recipes[2]) << "recipes of one pair are equal whatever their order";
    EXPECT_EQ(recipes[1]->GetHashCode(), recipes[2]->GetHashCode());
    EXPECT_FALSE(*recipes[1] == *recipes[3]);
}

} // namespace
