#include "tests/game/screens/pass/PassScreenFixture.h"

#include "engine/ui/widgets/ScrollRect.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/screens/rewards/ChestRewardPopup.h"

#include <gtest/gtest.h>

namespace ScreensTest {
namespace {

class OrvantaPassPageTest : public PassScreenFixture {};

// Three tiers shown and five reached: the gauge fills tier 4 and tier 5's gauge, row 3 unlocks with its lock line,
// the list scrolls linearly from y 600 to y 1,200 over 0.24 seconds, rows 3 and 4 refresh, row 5's lock line plays
// "Lock" and then idles; the page records what it showed, so opening again animates nothing.
TEST_F(OrvantaPassPageTest, OpeningAfterTierThreeToFiveAnimatesTheRowsAndTheScroll) {
    PassAt(3, 0, 3);
    Data()->GetPassStar(Data()->GetNeedCount(3) + Data()->GetNeedCount(4) + 1);
    ASSERT_EQ(Data()->level, 5);
    ASSERT_EQ(Data()->star, 1);
    OpenPage();
    EXPECT_FLOAT_EQ(ContentY(), 600);
    EXPECT_TRUE(Shown("ZirelPassPage/Blocker"));
    EXPECT_TRUE(Shown(Row(4) + "/LockLine")) << "the first tier not reached carries the lock line";

    bool tierFourFilled = false, unlockPlayed = false, lockPlayed = false;
    std::vector<float> scroll;
    const auto lockLine3 = RowItem(3)->lockLineAnimator;
    const auto lockLine5 = RowItem(5)->lockLineAnimator;
    ASSERT_TRUE(lockLine3 && lockLine5);
    for (int frame = 0; frame < 900 && page->IsOpening(); ++frame) {
        Frames(1);
        tierFourFilled = tierFourFilled || page->passGauge->pass_index == 4;
        unlockPlayed = unlockPlayed || lockLine3->IsPlaying(PassItem::unlockClip);
        lockPlayed = lockPlayed || lockLine5->IsPlaying(PassItem::lockClip);
        const float y = ContentY();
        if (y != 600 && (scroll.empty() || scroll.back() != y)) scroll.push_back(y);
    }
    ASSERT_FALSE(page->IsOpening());
    EXPECT_TRUE(tierFourFilled);
    EXPECT_TRUE(unlockPlayed) << "row 3's lock line unlocks";
    EXPECT_TRUE(lockPlayed) << "row 5's lock line locks";
    EXPECT_TRUE(lockLine5->IsPlaying(PassItem::lockingClip));
    ASSERT_FALSE(scroll.empty());
    EXPECT_FLOAT_EQ(scroll.back(), 1200);
    // 0.24 seconds at 60 frames a second: 15 frames, each the same step (linear).
    EXPECT_NEAR(static_cast<double>(scroll.size()), 0.24 * 60, 1.0);
    EXPECT_NEAR(scroll.front() - 600, 600.0 / static_cast<double>(scroll.size()), 6.0);

    EXPECT_EQ(page->pass_level, 5);
    EXPECT_EQ(Data()->level_popup, 5);
    EXPECT_EQ(Data()->star_popup, 1);
    EXPECT_EQ(Data()->getStartCount, 0);
    EXPECT_EQ(page->passGauge->pass_index, 5);
    EXPECT_EQ(Text("ZirelPassPage/Header/Gauge/Track/Count"), "1 / " + std::to_string(Data()->GetNeedCount(5)));
    EXPECT_EQ(Text("ZirelPassPage/Header/Gauge/Star/Index"), "6");
    for (int index : {3, 4}) {
        EXPECT_FALSE(RowItem(index)->IsLock) << index;
        EXPECT_TRUE(Shown(Row(index + 1) + "/On")) << index;
        EXPECT_FALSE(Shown(Row(index + 1) + "/LockLine")) << index;
    }
    EXPECT_TRUE(Shown(Row(6) + "/LockLine"));
    EXPECT_FALSE(Shown("ZirelPassPage/Blocker"));
    EXPECT_FALSE(Shown("ZirelPassPage/Unlock"));

    ReopenPage();
    EXPECT_FLOAT_EQ(ContentY(), 1200);
    UntilOpened();
    EXPECT_FLOAT_EQ(ContentY(), 1200) << "nothing new to unlock";
}

// The list's position of a tier count: max(300 L - 300, 0).
TEST_F(OrvantaPassPageTest, TheContentPositionOfATierCount) {
    for (const auto& [level, y] : std::vector<std::pair<int, float>>{{0, 0}, {1, 0}, {2, 300}, {5, 1200}, {30, 8700}})
        EXPECT_FLOAT_EQ(OrvantaPassPage::GetContentPoistion(level).y, y) << level;
}

// Every fifth tier holds a box: one on the free track, index / 5 + 1 on the premium track; the others a single item.
TEST_F(OrvantaPassPageTest, FifthTiersShowTheirBoxes) {
    PassAt(0, 0, 0);
    OpenPage();
    struct Case {
        int index;
        bool free;
        int box;
    };
    for (const Case& test :
         std::vector<Case>{{9, false, 2}, {9, true, 1}, {8, false, 0}, {8, true, 0}, {29, false, 6}}) {
        const auto& icon = test.free ? RowItem(test.index)->passIcon_free : RowItem(test.index)->passIcon_active;
        EXPECT_EQ(icon->boxNumber, test.box) << test.index << (test.free ? " free" : " premium");
        const std::string path = Row(test.index + 1) + (test.free ? "/Free" : "/Premium");
        EXPECT_EQ(Shown(path + "/Multi"), test.box > 0) << path;
        EXPECT_EQ(Shown(path + "/One"), test.box == 0) << path;
        for (int box = 1; box <= 6; ++box)
            EXPECT_EQ(Shown(path + "/Multi/Boxes/Box" + std::to_string(box)), box == test.box) << path << " " << box;
    }
    // A single reward shows its item and count.
    EXPECT_EQ(Text(Row(1) + "/Free/One/Count"), "x20");
}

// A premium reward of a reached tier with the premium track off is locked, and tapping it asks for the premium
// track; a free reward not reached asks for more stars; a box shows its content, and a tap anywhere hides it.
TEST_F(OrvantaPassPageTest, TappingRewardsNotToBeHadShowsTheirToasts) {
    PassAt(3, 0, 3);
    OpenPage();
    UntilOpened();
    const auto& premium = RowItem(2)->passIcon_active;
    EXPECT_EQ(premium->status, PassIcon::Locked);
    EXPECT_EQ(RowItem(2)->passIcon_free->status, PassIcon::Claimable);

    Press(Row(3) + "/Premium/Frame");
    EXPECT_TRUE(Shown("ZirelPassPage/Toast"));
    EXPECT_EQ(page->ToastMsg->localizationKey, OrvantaPassPage::activateToastKey);
    EXPECT_EQ(Text("ZirelPassPage/Toast/Message"), "Unlock Zirel Pass Premium to get this reward");

    Press(Row(4) + "/Free/Frame");
    EXPECT_EQ(page->ToastMsg->localizationKey, OrvantaPassPage::moreStarsToastKey);
    EXPECT_EQ(Text("ZirelPassPage/Toast/Message"), "Win more stars to reach this tier");

    page->ShowBoxRewardInfo(true, 4);
    EXPECT_EQ(page->showBoxRewarInfoIndex, 5);
    EXPECT_TRUE(Shown(Row(5) + "/Free/Info"));
    EXPECT_TRUE(Shown(Row(5) + "/Free/Info/Slots/Slot1"));
    EXPECT_TRUE(Shown(Row(5) + "/Free/Info/Slots/Slot2"));
    EXPECT_FALSE(Shown(Row(5) + "/Free/Info/Slots/Slot3"));
    Press(Row(4) + "/Free/Frame");
    EXPECT_EQ(page->showBoxRewarInfoIndex, 0);
    EXPECT_FALSE(Shown(Row(5) + "/Free/Info"));

    // Moving the list hides a shown box.
    page->ShowBoxRewardInfo(false, 4);
    ASSERT_TRUE(Shown(Row(5) + "/Premium/Info"));
    Part("ZirelPassPage/List")->GetComponent<Engine::UI::ScrollRect>()->SetNormalizedPosition({0, 0.5f});
    Frames(2);
    EXPECT_EQ(page->showBoxRewarInfoIndex, 0);
    EXPECT_FALSE(Shown(Row(5) + "/Premium/Info"));

    // The box in the header opens the premium track too.
    Press("ZirelPassPage/Header/Treasure");
    EXPECT_TRUE(ZirelMapPopup::Find()->IsShown());
}

// A claim goes through the chest reward popup with reward index 3 (free) and is recorded with the grant, before the
// icons fly: the game ending mid-flight keeps it, and the tier is claimed once.
TEST_F(OrvantaPassPageTest, AClaimIsRecordedOnRedeemAndGrantedOnce) {
    PassAt(3, 0, 3);
    OpenPage();
    UntilOpened();
    const std::int32_t coins = Count("Coin");
    Press(Row(3) + "/Free/Status/Claimable/Claim");
    EXPECT_TRUE(Shown("ChestRewardPopup"));
    EXPECT_FALSE(Data()->IsGotReward(true, 2)) << "nothing is recorded before the grant";
    ASSERT_TRUE(UntilGranted());
    EXPECT_TRUE(RowItem(2)->passIcon_free->IsRewardAdni) << "the icons still fly";
    EXPECT_TRUE(Data()->IsGotReward(true, 2)) << "recorded with the grant, before the flight ends";
    EXPECT_EQ(Count("Coin"), coins + 20);
    ASSERT_TRUE(FramesUntil([this] { return !RowItem(2)->passIcon_free->IsRewardAdni; }, 900));
    EXPECT_EQ(RowItem(2)->passIcon_free->status, PassIcon::Claimed);
    EXPECT_TRUE(Shown(Row(3) + "/Free/Status/Claimed"));
    ASSERT_FALSE(log->logs.empty());
    EXPECT_EQ(log->logs.back().rewardIndex, PassIcon::freeRewardIndex);

    RowItem(2)->passIcon_free->OnClickClaim();
    Frames(120);
    EXPECT_EQ(Count("Coin"), coins + 20);
    EXPECT_EQ(std::count(Data()->getFreeList.begin(), Data()->getFreeList.end(), 2), 1);
}

// The premium-track popup opened from the page switches the track on once the key is held: the key is spent, the
// popup closes, the page shows the track on and the premium rewards of reached tiers become claimable.
TEST_F(OrvantaPassPageTest, TheKeyHeldWhileThePremiumPopupShowsActivatesTheTrack) {
    PassAt(3, 0, 3);
    OpenPage();
    UntilOpened();
    EXPECT_TRUE(Shown("ZirelPassPage/Tracks/Activate"));
    EXPECT_TRUE(Shown("ZirelPassPage/Header/Treasure"));
    const std::int32_t coins = Count("Coin"), plus = Count("Ingame_PlusBooster");
    RowItem(2)->passIcon_active->OnClickClaim();
    Frames(60);
    EXPECT_FALSE(Data()->IsGotReward(false, 2)) << "a premium reward is not to be had with the track off";
    EXPECT_EQ(Count("Coin"), coins);
    EXPECT_EQ(Count("Ingame_PlusBooster"), plus);
    Press("ZirelPassPage/Tracks/Activate");
    const auto popup = ZirelMapPopup::Find();
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_EQ(Text("ZirelMapPopup/Card/Timer"), "Ends in 21d");

    Korvane::UI::UIRefresh::Invoke();
    EXPECT_TRUE(popup->IsShown()) << "no key, no change";
    KMatchThree::Meta::PlayerData::store()->AddKeychain("zirel_map", {"ZirelPass"});
    Korvane::UI::UIRefresh::Invoke();
    Frames(5);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(Data()->IsActivatedPass());
    EXPECT_FALSE(KMatchThree::Meta::PlayerData::store()->HasAccess("ZirelPass"));
    EXPECT_TRUE(Shown("ZirelPassPage/Tracks/Activated"));
    EXPECT_FALSE(Shown("ZirelPassPage/Tracks/Activate"));
    EXPECT_FALSE(Shown("ZirelPassPage/Header/Treasure"));
    EXPECT_EQ(RowItem(2)->passIcon_active->status, PassIcon::Claimable);
    EXPECT_EQ(RowItem(3)->passIcon_active->status, PassIcon::Locked);
}

// A new season the page has not shown: the restart popup, then (first season) the how-to popup, then the gauge.
TEST_F(OrvantaPassPageTest, ANewFirstSeasonShowsTheRestartAndHowToPopups) {
    SetClock(10, 12);
    Data()->StartNewPass(false);
    Frames(5);
    ASSERT_TRUE(page->isActiveAndEnabled()) << "a new pass shows the page";
    ASSERT_TRUE(FramesUntil([this] { return Shown("ZirelPassPage/RestartPopup/Card"); }, 300));
    Press("ZirelPassPage/RestartPopup/Card/Close");
    ASSERT_TRUE(FramesUntil([this] { return Shown("ZirelPassPage/HowToPopup/Card"); }, 300));
    EXPECT_TRUE(page->IsOpening());
    Press("ZirelPassPage/HowToPopup/Card/Close");
    UntilOpened();
    EXPECT_FALSE(Data()->IsRestarted());
}

} // namespace
} // namespace ScreensTest
