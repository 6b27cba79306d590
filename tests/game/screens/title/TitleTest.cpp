/*
 * The display scale and the choice of loading tips are checked as plain functions, the start of
 * the game through its real screens. Each start test prepares the local save and the server's
 * answers before OpenScreens, because the start then runs on by itself. The page it reaches tells
 * the outcome: the level for a save without the first-install mark, the lobby for one that has it.
 */
#include "tests/game/screens/MenuScreensFixture.h"

#include "framework/ui/App.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/profile/UserData.h"
#include "game/screens/title/Title.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using KMatchThree::Loading;
using KMatchThree::Title;
using KMatchThree::Meta::PlayerData;
using KMatchThree::Screens::ServerLinks;

// The expected factor is the counted dpi over 600, at most 1. 480 counts as 408 and gives 0.68;
// 420 would count as 357 and is held at 400; 300 is already under the floor and counts in full,
// giving 0.5; 900 counts as 765 and is capped at 1.
TEST(TitleDisplayScale, DenseScreensCountFifteenPercentLessButNotUnder400Dpi) {
    struct Case {
        float dpi;
        float factor;
    };
    for (const Case& c :
         {Case{480, 0.68f}, Case{420, 400.0f / 600}, Case{400, 400.0f / 600}, Case{300, 0.5f}, Case{900, 1}})
        EXPECT_NEAR(Title::DisplayScale(c.dpi), c.factor, 1e-5f) << c.dpi << " dpi";
}

TEST(LoadingTips, NoTipOneTipAndManyTipsNeverTheSameTwiceInARow) {
    // A previous tip of -1 means that none has been shown yet.
    EXPECT_EQ(Loading::NextTip(-1, 0), -1) << "no tips: nothing to show, no division by zero";
    for (int showing = 0, previous = -1; showing < 20; ++showing) {
        previous = Loading::NextTip(previous, 1);
        EXPECT_EQ(previous, 0) << "one tip always shows";
    }
    // The first tip drawn is not put in the set, so it has to come up again within the 200
    // showings for all four to be seen.
    std::set<int> seen;
    int previous = Loading::NextTip(-1, 4);
    for (int showing = 0; showing < 200; ++showing) {
        const int next = Loading::NextTip(previous, 4);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 4);
        EXPECT_NE(next, previous);
        seen.insert(next);
        previous = next;
    }
    EXPECT_EQ(seen.size(), 4u);
}

using TitleTest = ScreensTest::MenuScreensFixture;

TEST_F(TitleTest, AFreshInstallPlaysLevelOneAtOnceWithTheFirstInstallGift) {
    OpenScreens();
    ASSERT_TRUE(WaitPage("Title"));
    ASSERT_TRUE(WaitPage("Field"));
    EXPECT_EQ(LevelManager::PlayingLevel, 1);
    EXPECT_TRUE(PlayerData::userData()->IsGetFirstInstall());
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Pre_BombBooster"), 1);
}

TEST_F(TitleTest, WithoutTheFirstInstallPackTheGiftIsStillMarkedSoTheNextStartKeepsItsProgress) {
    // The filter has to be in place before OpenScreens; it drops this one pack and keeps every
    // other item.
    Korvane::Store::StoreItem::storage().SetLoadFilter(
        [](const Korvane::Store::StoreItem& item) { return item.ID() != Title::firstInstallPackID; });
    int cloudRequests = 0;
    ServerLinks::Installed().loadCloudSave = [&cloudRequests](auto answer) {
        ++cloudRequests;
        // An empty answer stands for a player with no cloud save, and it comes at once, inside the
        // request itself.
        answer(std::nullopt);
    };
    OpenScreens();
    ASSERT_TRUE(WaitPage("Field"));
    EXPECT_TRUE(PlayerData::userData()->IsGetFirstInstall());
    EXPECT_EQ(Coins(), 0) << "no pack, no gift";
    EXPECT_EQ(cloudRequests, 1);
}

TEST_F(TitleTest, ACloudSaveOfAPlayerWhoStartedBeforeReplacesTheLocalOneAndOpensTheLobby) {
    // The cloud save is made from the local player: mark and coins are set, the raw text is taken,
    // and only then is the player cleared. Taken after Clear, the text would hold neither.
    PlayerData::userData()->ReceiveFirstInstall();
    PlayerData::inventory()->EarnItems("Coin", 777);
    const std::string cloud = Korvane::Core::App::data()->GetRawData();
    PlayerData::Clear();
    ASSERT_FALSE(PlayerData::userData()->IsGetFirstInstall());
    ServerLinks::Installed().loadCloudSave = [cloud](auto answer) { answer(cloud); };
    OpenScreens();
    ASSERT_TRUE(WaitPage("Lobby"));
    // Exactly 777: the 200 coins of the first-install gift are not added to a player who already
    // had it.
    EXPECT_EQ(Coins(), 777);
}

TEST_F(TitleTest, ADamagedCloudSaveLeavesTheLocalSaveAsItIs) {
    PlayerData::inventory()->EarnItems("Coin", 55);
    // The second text opens like a real save, with a type and modules, so a look at its first
    // characters would not be enough to reject it.
    for (const std::string damaged :
         {"not a save at all", "{\"type\":\"NoSuchClass\",\"modules\":{{\"type\":\"x\"}}}"}) {
        EXPECT_FALSE(Title::IsReadableSave(damaged)) << damaged;
    }
    ServerLinks::Installed().loadCloudSave = [](auto answer) { answer(std::string("not a save at all")); };
    OpenScreens();
    ASSERT_TRUE(WaitPage("Field")) << "the start goes on with the local save";
    // The 55 local coins survive, and the gift's 200 come on top because this save has no
    // first-install mark yet.
    EXPECT_EQ(Coins(), 55 + 200);
}

TEST_F(TitleTest, InTestModeACloudSaveWaitsForThePlayersChoice) {
    PlayerData::userData()->ReceiveFirstInstall();
    PlayerData::inventory()->EarnItems("Coin", 300);
    const std::string cloud = Korvane::Core::App::data()->GetRawData();
    PlayerData::Clear();
    bool testSwitches = false;
    // The server's true answer puts the start in test mode, which the switches below must receive
    // as well.
    ServerLinks::Installed().sendStart = [](auto answer) { answer(true); };
    ServerLinks::Installed().applyTestSwitches = [&testSwitches](bool test) { testSwitches = test; };
    ServerLinks::Installed().loadCloudSave = [cloud](auto answer) { answer(cloud); };
    OpenScreens();
    ASSERT_TRUE(WaitPage("Title"));
    ASSERT_TRUE(FramesUntil([this] { return Shown("TitlePanel/ExistSavedData"); }, 600));
    // A long wait on purpose: a start that went on without the choice would have time to leave the
    // title page.
    Frames(300);
    EXPECT_EQ(CurrentPage(), "Title") << "nothing goes on before the choice";
    EXPECT_TRUE(testSwitches);
    const auto title = Korvane::Behaviour::GetAll<Title>();
    ASSERT_EQ(title.size(), 1u);
    title.front()->OnClickDataContinue();
    ASSERT_TRUE(WaitPage("Lobby"));
    EXPECT_EQ(Coins(), 300);
}

} // namespace
