/*
 * Checks how LevelManager turns a level order into a level taken from the worlds in
 * LevelWorld::all(). A test fills that list by hand or from the catalogue in the source tree, sets
 * useWorldKind, and then asks for a level, the highest order or the set letter. The list and the
 * kind are static state shared by the whole process, so the fixture resets both before and after a
 * test. The last test goes through the player's progress and PuzzleSpaceLink instead.
 */
#include "tests/game/meta/MetaFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelWorld.h"
#include "game/levelscripts/space/PuzzleSpaceLink.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/progress/LevelProgressModule.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Core::LevelScriptOrdered;
using KMatchThree::Core::LevelWorld;

// The world's name is copied into each level because WorldOf reads it back from the level to tell
// which world answered.
std::shared_ptr<LevelWorld> World(std::string name, std::vector<std::int32_t> orders) {
    auto world = std::make_shared<LevelWorld>(name);
    for (const auto order : orders) {
        auto level = std::make_shared<LevelScriptOrdered>();
        level->order = order;
        level->worldName = name;
        world->levels.push_back(level);
    }
    return world;
}

class LevelManagerTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        LevelWorld::all().clear();
        LevelManager::useWorldKind = 0;
        LevelManager::PlayingLevel = 0;
    }
    void TearDown() override {
        LevelWorld::all().clear();
        LevelManager::useWorldKind = 0;
        MetaFixture::TearDown();
    }
    // The world the level of that order comes from; "none" without one.
    static std::string WorldOf(std::int32_t order) {
        // An empty result becomes "none", so a miss can be compared as text like a hit.
        const auto level = LevelManager::GetCurrentLevel(order);
        return level ? level->worldName : "none";
    }
};

TEST_F(LevelManagerTest, TheAlternativeSetFallsBackToTheBaseWorldLevelByLevel) {
    // The B world stops at order 2, so order 3 under kind 1 has to come from the base world. Order
    // 5 sits in a world that is neither, and is not found.
    LevelWorld::all() = {World("02_Levels_B", {1, 2}), World("03_Levels_1000", {1, 2, 3, 4}), World("Other", {5})};
    EXPECT_EQ(WorldOf(2), "03_Levels_1000");
    EXPECT_EQ(WorldOf(5), "none") << "only the base world holds the base set";
    EXPECT_EQ(LevelManager::MaxLevel(), 4);

    LevelManager::useWorldKind = 1;
    EXPECT_EQ(WorldOf(2), "02_Levels_B");
    EXPECT_EQ(WorldOf(3), "03_Levels_1000");
    EXPECT_EQ(LevelManager::MaxLevel(), 4) << "the highest level is the base world's";
    LevelManager::useWorldKind = 2;
    EXPECT_EQ(WorldOf(1), "03_Levels_1000") << "set C has no world of its own";
    LevelManager::SetWoldKind();
    EXPECT_EQ(LevelManager::useWorldKind, 0);
}

TEST_F(LevelManagerTest, ACatalogueOfRegionWorldsServesItsLevelsAsTheBaseSet) {
    const auto text = ReadFile(std::filesystem::path(KMT_SOURCE_DIR) / "content/LevelScriptOrdered/LevelsPreview.ks");
    ASSERT_FALSE(text.empty());
    KMatchThree::Core::LevelScriptOrderedPreviews catalogue;
    Korvane::Serialization::Serializator::FromTextData(catalogue, text);
    ASSERT_FALSE(catalogue.scripts.empty());
    LevelWorld::all() = LevelWorld::Group(catalogue);
    std::int32_t highest = 0;
    // The highest order is worked out from the catalogue itself, so the test holds when levels are
    // added.
    for (const auto& script : catalogue.scripts) highest = std::max(highest, script->order);

    EXPECT_EQ(LevelManager::MaxLevel(), highest);
    for (const std::int32_t order : {1, highest}) {
        const auto level = LevelManager::GetCurrentLevel(order);
        ASSERT_TRUE(level) << order;
        EXPECT_EQ(level->order, order);
    }
    EXPECT_FALSE(LevelManager::GetCurrentLevel(highest + 1));
}

TEST_F(LevelManagerTest, TheLevelSetLetterFollowsTheChosenKind) {
    // Kinds outside 0 to 3, here 4 and -1, fall back to "A".
    const std::pair<std::int32_t, const char*> kinds[] = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "A"}, {-1, "A"}};
    for (const auto& [kind, letter] : kinds) {
        LevelManager::useWorldKind = kind;
        EXPECT_EQ(LevelManager::GetLevelType(), letter) << kind;
    }
}

TEST_F(LevelManagerTest, TheLastLevelComesFromTheProgressAndThePlayingLevelFromTheLevelSpace) {
    EXPECT_EQ(LevelManager::lastLevelOrder(), 0);
    KMatchThree::Meta::PlayerData::levelProgress()->SetBestStar(12, 1);
    // Order 3 is stored later and with more stars, yet 12 is expected: the highest order counts,
    // not the latest or best result.
    KMatchThree::Meta::PlayerData::levelProgress()->SetBestStar(3, 3);
    EXPECT_EQ(LevelManager::lastLevelOrder(), 12);

    KMatchThree::Core::PuzzleSpaceLink::SetPlayingLevel(7);
    EXPECT_EQ(LevelManager::PlayingLevel, 7);
    KMatchThree::Core::PuzzleSpaceLink::SetPlayingLevel(0);
    EXPECT_EQ(LevelManager::PlayingLevel, 0);
}

} // namespace
