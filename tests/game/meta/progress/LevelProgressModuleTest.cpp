/*
 * Checks how the player's level progress is kept, compared, saved and read back. Records enter
 * through SetBestStar, which overwrites what is held, or through RecordWin, which first compares
 * the new stars with the held ones; the getters then answer from the same list of records. All
 * tests but the last build a module of their own, so nothing passes between them. The last works
 * on the profile's module, because LevelManager takes its answer from there, and so it needs the
 * fixture's profile and its Restart.
 */
#include "tests/game/meta/MetaFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/progress/LevelProgressModule.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Meta::LevelProgressModule;
using KMatchThree::Meta::PlayerData;

class LevelProgressModuleTest : public MetaFixture {};

TEST_F(LevelProgressModuleTest, TheLastLevelIsTheHighestRecordNotTheCountOrTheLastAdded) {
    LevelProgressModule progress;
    // An empty module answers 0 to both number queries. GetBestStar alone therefore can't tell a
    // missing record from a win with 0 stars; IsCompletedLevel makes that difference.
    EXPECT_EQ(progress.GetLastLevel(), 0);
    EXPECT_EQ(progress.GetBestStar(1), 0);
    EXPECT_FALSE(progress.IsCompletedLevel(1));

    progress.SetBestStar(5, 2);
    EXPECT_EQ(progress.GetLastLevel(), 5) << "levels 1 to 4 have no record";
    EXPECT_FALSE(progress.IsCompletedLevel(4));
    progress.SetBestStar(3, 3);
    progress.SetBestStar(3, 1);
    EXPECT_EQ(progress.GetBestStar(3), 1) << "a lower count replaces a higher one";
    EXPECT_EQ(progress.levels.size(), 2u) << "one record per level";
    EXPECT_EQ(progress.GetLastLevel(), 5);
    // Completion rests on the record being there, not on its stars: level 7 with 0 stars counts as
    // completed and moves the last level from 5 to 7.
    progress.SetBestStar(7, 0);
    EXPECT_TRUE(progress.IsCompletedLevel(7));
    EXPECT_EQ(progress.GetLastLevel(), 7);
    ASSERT_TRUE(progress.GetLevel(7));
    EXPECT_EQ(progress.GetLevel(7)->starCount, 0);
}

TEST_F(LevelProgressModuleTest, RecordsReadOutOfOrderAndReadingTwiceDoesNotAddThemAgain) {
    // Level 9 stands before level 2, and level 2 has no starCount, so one text covers both the
    // order and the missing field.
    const std::string text = " {\n\t\"type\":\"KMatchThree.Meta.LevelProgressModule\",\n\t\"levels\":{\n"
                             "\t\t{\n\t\t\t\"type\":\"KMatchThree.Meta.LevelProgressModule+Level\",\n"
                             "\t\t\t\"levelNumber\":\"9\",\n\t\t\t\"starCount\":\"2\"\n\t\t},\n"
                             "\t\t{\n\t\t\t\"type\":\"KMatchThree.Meta.LevelProgressModule+Level\",\n"
                             "\t\t\t\"levelNumber\":\"2\"\n\t\t}\n\t}\n}";
    LevelProgressModule progress;
    // Level 40 is held beforehand and absent from the text, which shows whether reading replaces
    // the list or adds to it.
    progress.SetBestStar(40, 3);
    Korvane::Serialization::Serializator::FromTextData(progress, text);
    Korvane::Serialization::Serializator::FromTextData(progress, text);
    EXPECT_EQ(progress.levels.size(), 2u);
    EXPECT_EQ(progress.GetLastLevel(), 9);
    EXPECT_EQ(progress.GetBestStar(9), 2);
    EXPECT_TRUE(progress.IsCompletedLevel(2)) << "a record with a missing field reads it as 0";
    EXPECT_EQ(progress.GetBestStar(2), 0);
    EXPECT_FALSE(progress.IsCompletedLevel(40));

    // The module still holds levels 9 and 2 here, so an empty list proves that the missing entry
    // clears them.
    Korvane::Serialization::Serializator::FromTextData(progress, " {\n}");
    EXPECT_TRUE(progress.levels.empty()) << "no \"levels\" entry reads as none";
}

TEST_F(LevelProgressModuleTest, TheSaveWritesTheRecordsInTheOrderTheyWereAdded) {
    auto progress = std::make_shared<LevelProgressModule>();
    // Level 2 goes in before level 1, so a writer that sorted by number would give a different
    // text.
    progress->SetBestStar(2, 3);
    progress->SetBestStar(1, 1);
    EXPECT_EQ(Korvane::Serialization::Serializator::ToRaw(progress),
              " {\n\t\"type\":\"KMatchThree.Meta.LevelProgressModule\",\n\t\"levels\":{\n"
              "\t\t{\n\t\t\t\"type\":\"KMatchThree.Meta.LevelProgressModule+Level\",\n"
              "\t\t\t\"levelNumber\":\"2\",\n\t\t\t\"starCount\":\"3\"\n\t\t},\n"
              "\t\t{\n\t\t\t\"type\":\"KMatchThree.Meta.LevelProgressModule+Level\",\n"
              "\t\t\t\"levelNumber\":\"1\",\n\t\t\t\"starCount\":\"1\"\n\t\t}\n\t}\n}");
}

// A win against what the progress holds: whether it is recorded and the stars kept.
struct WinCase {
    const char* name;
    std::int32_t heldStars; // -1: no record
    std::int32_t wonStars;
    bool recorded;
    std::int32_t keptStars;
};

TEST_F(LevelProgressModuleTest, AWinIsRecordedTheFirstTimeEvenWithoutStarsAndAfterThatOnlyWhenTheStarsRise) {
    const WinCase cases[] = {
        {"a first win with 0 stars", -1, 0, true, 0},  {"a first win with 2 stars", -1, 2, true, 2},
        {"a replay with more stars", 1, 3, true, 3},   {"a replay with as many stars", 2, 2, false, 2},
        {"a replay with fewer stars", 3, 1, false, 3}, {"a replay without stars after a 0-star win", 0, 0, false, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        LevelProgressModule progress;
        // A held value of -1 leaves the module empty, while 0 stores a real 0-star record. A win
        // with 0 stars is recorded in the first case and refused in the second.
        if (row.heldStars >= 0) progress.SetBestStar(6, row.heldStars);
        EXPECT_EQ(progress.RecordWin(6, row.wonStars), row.recorded);
        EXPECT_EQ(progress.GetBestStar(6), row.keptStars);
        EXPECT_TRUE(progress.IsCompletedLevel(6));
    }
}

TEST_F(LevelProgressModuleTest, AWinWithoutStarsOpensTheNextLevel) {
    EXPECT_EQ(LevelManager::lastLevelOrder(), 0) << "a fresh profile plays level 1 next";
    // The win goes into the profile's own module, since LevelManager is asked without being handed
    // one.
    PlayerData::levelProgress()->RecordWin(1, 0);
    EXPECT_EQ(LevelManager::lastLevelOrder() + 1, 2);
    Restart();
    EXPECT_EQ(LevelManager::lastLevelOrder() + 1, 2) << "the 0-star record survives a restart";
}

} // namespace
