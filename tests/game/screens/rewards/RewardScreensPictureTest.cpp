/*
 * One long test opens the reward popups one after another, lets each settle for some frames, saves
 * a picture and asks for a minimum share of coloured pixels in it. The steps share one player and
 * one clock, so each builds on the state left before it. Every popup but the last is closed before
 * the next picture, which keeps it out of that picture.
 */
#include "tests/game/screens/RewardScreenFixture.h"

#include "game/meta/clock/MetaClock.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/store/StoreData.h"
#include "game/screens/daily/DailyFreePopup.h"
#include "game/screens/daily/DailyRewardInfo.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/rewards/ChestRewardPopup.h"
#include "tests/framework/ui/AdvertFakes.h"

#include <gtest/gtest.h>

namespace ScreensTest {
namespace {

using KMatchThree::Meta::PlayerData;

using RewardScreensPictureTest = RewardScreenFixture;

// Each popup draws its card, chests and icons from the game's own art: the middle of the screen holds strong
// colours, not a flat dim. The pictures stay in the build's "screenshots" folder for a person to look at.
TEST_F(RewardScreensPictureTest, EachRewardPopupDrawsItsPictures) {
    SetClock(3, 10);
    // Two days attended, the last of them yesterday: an unbroken run, with today's reward next.
    PlayerData::userData()->attendCount = 2;
    PlayerData::userData()->attendDate =
        KMatchThree::Meta::MetaClock::AddDays(KMatchThree::Meta::MetaClock::Today(), -1);
    const auto daily = DailyRewardPopup::Find();
    daily->SetInfo();
    daily->Show();
    Frames(60);
    EXPECT_GT(ColouredShare("daily-reward.png", 90, 300, 900, 1100), 0.25);
    daily->Close(true);

    // The last attendance is now three days back, so two whole days lie between it and today and
    // the popup has missed days to draw. The popup is the same object as before, so SetInfo must
    // run again to take in the changed data.
    PlayerData::userData()->firstAttend7 = false;
    PlayerData::userData()->attendCount = 3;
    PlayerData::userData()->attendDate =
        KMatchThree::Meta::MetaClock::AddDays(KMatchThree::Meta::MetaClock::Today(), -3);
    daily->SetInfo();
    daily->Show();
    Frames(60);
    EXPECT_GT(ColouredShare("daily-reward-missed.png", 90, 300, 900, 1100), 0.25);
    daily->Close(true);

    const auto info =
        std::dynamic_pointer_cast<DailyRewardInfo>(Korvane::PopupPages::PopupPage::ByID("DailyRewardInfo"));
    ASSERT_TRUE(info);
    daily->OnClickInfo();
    Frames(60);
    EXPECT_GT(ColouredShare("daily-reward-info.png", 90, 300, 900, 1100), 0.25);
    info->Close(true);

    // Set before the free gift popup opens, so the fake network already has an advert to offer by
    // then.
    AdvertTesting::FakeAdNetwork::SetFill(true);
    PlayerData::store()->CanTodayDailyFree();
    PlayerData::store()->SetDailyFree();
    const auto free = DailyFreePopup::Find();
    free->Open();
    Frames(60);
    EXPECT_GT(ColouredShare("daily-free.png", 90, 400, 900, 1000), 0.2);
    free->Close(true);

    const auto chest = ChestRewardPopup::Find();
    chest->SetInfo("daily_free_3", nullptr, 0, true);
    chest->OpenPopup();
    // The claim button marks the end of the chest's opening; a fixed number of frames could catch
    // the chest half open.
    ASSERT_TRUE(FramesUntil([this] { return Shown("ChestRewardPopup/Claim"); }, 600));
    Frames(30);
    EXPECT_GT(ColouredShare("chest-reward.png", 140, 300, 800, 1200), 0.15);
}

} // namespace
} // namespace ScreensTest
