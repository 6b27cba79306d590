#include "tests/game/screens/RewardScreenFixture.h"

#include "engine/ui/text/Label.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/store/Inventory.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/rewards/ChestRewardPopup.h"
#include "tests/framework/ui/AdvertFakes.h"

#include <gtest/gtest.h>

namespace ScreensTest {
namespace {

using KMatchThree::Meta::MetaClock;
using KMatchThree::Meta::PlayerData;

std::int32_t Coins() { return PlayerData::inventory()->GetItemCount("Coin"); }

class DailyRewardPopupTest : public RewardScreenFixture {
protected:
    void SetUp() override {
        RewardScreenFixture::SetUp();
        popup = DailyRewardPopup::Find();
        ASSERT_TRUE(popup);
    }
    /// The lobby's way in: refreshed for today, then shown.
    void OpenToday() {
        popup->SetInfo();
        popup->Show();
        Frames(30);
    }
    /// Waits for the chest, claims it through its button and waits until the popup has closed.
    void ClaimChest() {
        ASSERT_TRUE(FramesUntil([this] { return Shown("ChestRewardPopup/Claim"); }, 600)) << "no chest to claim";
        Press("ChestRewardPopup/Claim");
        ASSERT_TRUE(FramesUntil([this] { return !popup->IsClaiming(); }, 600)) << "the claim never ends";
        Frames(30);
    }
    std::string Box(int day) const { return "DailyRewardPopup/Card/Boxes/Day" + std::to_string(day); }
    std::string Text(const std::string& path) const {
        const auto part = Part(path);
        const auto label = part ? part->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : std::string();
    }
    /// A player past the first week who last attended on a January day with the cycle at count.
    void AfterTheFirstWeek(int attendedDay, std::int32_t count) {
        const auto user = PlayerData::userData();
        user->firstAttend7 = false;
        user->attendCount = count;
        SetClock(attendedDay, 10);
        user->attendDate = MetaClock::Today();
    }

    std::shared_ptr<DailyRewardPopup> popup;
};

// A first visit shows day 1 in its today look; its claim grants the first week's day 1, makes the count 1 and
// today attended, so the popup is not offered again today and a second tap grants nothing.
TEST_F(DailyRewardPopupTest, TheFirstClaimAttendsTodayOnceWithTheFirstWeeksPack) {
    SetClock(1, 10);
    OpenToday();
    EXPECT_TRUE(popup->IsFirstAttend7);
    EXPECT_FALSE(popup->IsMissied);
    EXPECT_TRUE(Shown(Box(1) + "/Focus"));
    EXPECT_TRUE(Shown(Box(1) + "/Today"));
    EXPECT_FALSE(Shown(Box(1) + "/Day"));
    EXPECT_FALSE(Shown(Box(2) + "/Focus"));
    EXPECT_EQ(Text(Box(2) + "/Day"), "Day 2");
    EXPECT_TRUE(Shown("DailyRewardPopup/Card/Open"));
    EXPECT_FALSE(Shown("DailyRewardPopup/Card/Missed"));

    const std::int32_t coins = Coins();
    Press("DailyRewardPopup/Card/Open/Button");
    ClaimChest();
    EXPECT_EQ(Coins(), coins + 25);
    const auto user = PlayerData::userData();
    EXPECT_EQ(user->GetAttendCount(), 1);
    EXPECT_TRUE(user->IsTodayAttend());
    EXPECT_FALSE(popup->IsShown());
    ASSERT_FALSE(log->logs.empty());
    EXPECT_EQ(log->logs.back().rewardIndex, 1);
    EXPECT_TRUE(log->logs.back().sent);

    OpenToday();
    EXPECT_TRUE(Shown(Box(1) + "/BoxOpen"));
    EXPECT_FALSE(Shown(Box(2) + "/Focus")) << "tomorrow's box waits for tomorrow";
    Press("DailyRewardPopup/Card/Open/Button");
    Frames(120);
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_EQ(user->GetAttendCount(), 1);
}

// In the first week a gap only continues the count: three days skipped, the next day in order is today's.
TEST_F(DailyRewardPopupTest, TheFirstWeekHasNoMissedDays) {
    SetClock(1, 10);
    PlayerData::userData()->AttendTody();
    SetClock(5, 10);
    OpenToday();
    EXPECT_FALSE(popup->IsMissied);
    EXPECT_EQ(popup->currentRewardIndex, 1);
    EXPECT_TRUE(Shown(Box(1) + "/BoxOpen"));
    EXPECT_TRUE(Shown(Box(2) + "/Today"));
    EXPECT_TRUE(Shown("DailyRewardPopup/Card/Open"));
    const std::int32_t coins = Coins();
    Press("DailyRewardPopup/Card/Open/Button");
    ClaimChest();
    EXPECT_GT(Coins(), coins);
    EXPECT_EQ(PlayerData::userData()->GetAttendCount(), 2);
}

// After the first week, day 3 attended and two days later: the missed state offers day 4. Restarting grants the
// regular week's day 1 and closes days 2 to 4 again; going on after an advert grants day 4; without an advert
// the toast shows and nothing is granted.
TEST_F(DailyRewardPopupTest, AGapOfTwoDaysAfterTheFirstWeekOffersARestartOrAnAdvertToGoOn) {
    struct Case {
        const char* name;
        const char* button;
        bool advert;
        std::int32_t coinsGained;
        std::int32_t countAfter;
    };
    const std::vector<Case> cases = {{"restart", "Restart", false, 20, 1},
                                     {"go on after an advert", "Continue", true, 80, 4},
                                     {"go on without an advert", "Continue", false, 0, 3}};
    for (const auto& test : cases) {
        AfterTheFirstWeek(10, 3);
        SetClock(12, 10);
        AdvertTesting::FakeAdNetwork::SetFill(test.advert);
        OpenToday();
        ASSERT_TRUE(popup->IsMissied) << test.name;
        EXPECT_TRUE(Shown("DailyRewardPopup/Card/Missed")) << test.name;
        EXPECT_FALSE(Shown("DailyRewardPopup/Card/Open")) << test.name;
        EXPECT_EQ(Text("DailyRewardPopup/Card/Missed/Continue/Label"), "Go on: day 4") << test.name;
        EXPECT_TRUE(Shown(Box(4) + "/Missed")) << test.name;

        const std::int32_t coins = Coins();
        Press("DailyRewardPopup/Card/Missed/" + std::string(test.button));
        if (test.coinsGained > 0) {
            ClaimChest();
        } else {
            Frames(60);
            EXPECT_TRUE(Shown("DailyRewardPopup/Card/NoAdsToast")) << test.name;
            popup->Close(true);
            Frames(5);
        }
        EXPECT_EQ(Coins(), coins + test.coinsGained) << test.name;
        EXPECT_EQ(PlayerData::userData()->GetAttendCount(), test.countAfter) << test.name;
    }
}

// The restart's boxes: after the claim, the days the cycle had reached show closed and plain again.
TEST_F(DailyRewardPopupTest, ARestartClosesTheDaysTheCycleHadReached) {
    AfterTheFirstWeek(10, 3);
    SetClock(13, 10);
    OpenToday();
    Press("DailyRewardPopup/Card/Missed/Restart");
    ASSERT_TRUE(FramesUntil([this] { return Shown("ChestRewardPopup/Claim"); }, 600));
    Press("ChestRewardPopup/Claim");
    // Before the popup closes, the boxes show the new cycle: day 1 opened, the days reached before closed again.
    ASSERT_TRUE(FramesUntil([this] { return Shown(Box(2) + "/BoxClose"); }, 900));
    EXPECT_TRUE(Shown(Box(1) + "/BoxOpen"));
    for (int day = 2; day <= 4; ++day) {
        EXPECT_TRUE(Shown(Box(day) + "/BoxClose")) << day;
        EXPECT_FALSE(Shown(Box(day) + "/Missed")) << day;
        EXPECT_FALSE(Shown(Box(day) + "/Focus")) << day;
    }
    EXPECT_EQ(PlayerData::userData()->GetAttendCount(), 1);
}

// The clock set back before the last attendance: after the first week the cycle restarts with today counted as
// attended, so nothing is granted until the next day.
TEST_F(DailyRewardPopupTest, AClockSetBackRestartsTheCycleWithTodayAttended) {
    AfterTheFirstWeek(20, 5);
    SetClock(15, 10);
    OpenToday();
    const auto user = PlayerData::userData();
    EXPECT_EQ(user->GetAttendCount(), 0);
    EXPECT_TRUE(user->IsTodayAttend());
    const std::int32_t coins = Coins();
    Press("DailyRewardPopup/Card/Open/Button");
    Frames(120);
    EXPECT_EQ(Coins(), coins);
    SetClock(16, 10);
    OpenToday();
    EXPECT_TRUE(Shown(Box(1) + "/Today"));
}

// A claim is recorded before its icons fly: the popups destroyed during the flight leave today attended, and
// the next opening grants nothing more.
TEST_F(DailyRewardPopupTest, AClaimCutShortByTheEndOfThePopupsIsStillRecordedOnce) {
    SetClock(1, 10);
    OpenToday();
    const std::int32_t coins = Coins();
    Press("DailyRewardPopup/Card/Open/Button");
    ASSERT_TRUE(FramesUntil([this] { return Shown("ChestRewardPopup/Claim"); }, 600));
    Press("ChestRewardPopup/Claim");
    const auto chest = ChestRewardPopup::Find();
    ASSERT_TRUE(chest && chest->IsClaimed());
    Engine::GameObject::Destroy(root);
    root.reset();
    Frames(60);
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_TRUE(PlayerData::userData()->IsTodayAttend());

    Korvane::PopupPages::PopupPage::ResetRegistry();
    BuildInterface();
    popup = DailyRewardPopup::Find();
    ASSERT_TRUE(popup);
    OpenToday();
    Press("DailyRewardPopup/Card/Open/Button");
    Frames(120);
    EXPECT_EQ(Coins(), coins + 25);
}

// A day whose pack the catalogue lacks shows no picture in its box and an empty row in the list; claiming it
// still attends the day, so the cycle goes on.
TEST_F(DailyRewardPopupTest, ADayWithoutItsPackShowsNothingAndStillAttends) {
    SetClock(1, 10);
    popup->rewardIDs_first7[0] = "no_such_pack";
    OpenToday();
    EXPECT_FALSE(popup->rewardPacks[0]);
    EXPECT_FALSE(Shown(Box(1) + "/BoxClose/Icon"));
    EXPECT_TRUE(Shown(Box(2) + "/BoxClose/Icon"));
    popup->OnClickInfo();
    Frames(30);
    EXPECT_FALSE(Shown("DailyRewardInfo/Card/Rows/Row1/Chest"));
    EXPECT_FALSE(Shown("DailyRewardInfo/Card/Rows/Row1/Rewards/Slot0"));
    EXPECT_TRUE(Shown("DailyRewardInfo/Card/Rows/Row2/Rewards/Slot0"));
    Press("DailyRewardInfo/Card/Close");
    Frames(30);
    EXPECT_FALSE(Shown("DailyRewardInfo"));

    const std::int32_t coins = Coins();
    Press("DailyRewardPopup/Card/Open/Button");
    ASSERT_TRUE(FramesUntil([this] { return !popup->IsClaiming(); }, 600));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(PlayerData::userData()->GetAttendCount(), 1);
}

// The seven days of the first week are claimed one a day with the first week's packs; the next day starts the
// regular week at day 1 with its own packs.
TEST_F(DailyRewardPopupTest, AfterTheSeventhDayTheRegularWeekStartsAtDayOne) {
    const std::vector<std::int32_t> firstWeek = {25, 50, 75, 100, 125, 150, 175};
    for (int day = 1; day <= 7; ++day) {
        SetClock(day, 10);
        OpenToday();
        ASSERT_TRUE(popup->IsFirstAttend7) << day;
        EXPECT_EQ(popup->currentRewardIndex, day - 1);
        const std::int32_t coins = Coins();
        Press("DailyRewardPopup/Card/Open/Button");
        ClaimChest();
        EXPECT_EQ(Coins(), coins + firstWeek[static_cast<std::size_t>(day - 1)]) << day;
    }
    EXPECT_EQ(PlayerData::userData()->GetAttendCount(), 7);
    SetClock(8, 10);
    OpenToday();
    EXPECT_FALSE(popup->IsFirstAttend7);
    EXPECT_FALSE(popup->IsMissied);
    EXPECT_EQ(popup->currentRewardIndex, 0);
    EXPECT_TRUE(Shown(Box(1) + "/Today"));
    EXPECT_TRUE(Shown(Box(7) + "/BoxClose"));
    const std::int32_t coins = Coins();
    Press("DailyRewardPopup/Card/Open/Button");
    ClaimChest();
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(PlayerData::userData()->GetAttendCount(), 1);
}

} // namespace
} // namespace ScreensTest
