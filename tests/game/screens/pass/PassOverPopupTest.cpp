#include "tests/game/screens/pass/PassScreenFixture.h"

#include <gtest/gtest.h>

namespace ScreensTest {
namespace {

class PassOverPopupTest : public PassScreenFixture {
protected:
    void SetUp() override {
        PassScreenFixture::SetUp();
        popup = PassOverPopup::Find();
        ASSERT_TRUE(popup);
    }
    std::string Slot(int n) const { return "PassOverPopup/Card/Rewards/Slot" + std::to_string(n); }
    /// Claims through the popup's button and the chest's; the new pass starts with the grant.
    void Claim() {
        Press("PassOverPopup/Card/Claim");
        EXPECT_TRUE(Shown("PassOverPopup/Blocker"));
        EXPECT_EQ(Data()->currentPassID, 202601);
        ASSERT_TRUE(UntilGranted());
        EXPECT_TRUE(popup->IsClaiming()) << "the icons still fly";
        EXPECT_EQ(Data()->currentPassID, 202602) << "the new pass starts with the grant, before the flight ends";
        ASSERT_TRUE(FramesUntil([this] { return !popup->IsClaiming(); }, 900));
    }

    std::shared_ptr<PassOverPopup> popup;
};

// A season that ended with 300 coins and 2 hammers unclaimed shows exactly those two slots, grants them with reward
// index 5 and starts February's pass.
TEST_F(PassOverPopupTest, TheRemainderIsShownGrantedAndTheNewPassStarts) {
    PassAt(4, 0, 4);
    SetClock(33, 10);
    ASSERT_TRUE(Data()->IsEndPass());
    popup->OpenPopup({300, 2, 0, 0, 0, 0, 0});
    EXPECT_TRUE(popup->IsOpen());
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(Shown(Slot(n)), n <= 2) << n;
    EXPECT_EQ(Text(Slot(1) + "/Item/Count"), "x300");
    EXPECT_EQ(Text(Slot(2) + "/Item/Count"), "x2");
    const std::int32_t coins = Count("Coin"), hammers = Count("Ingame_HammerBooster");
    Claim();
    EXPECT_EQ(Count("Coin"), coins + 300);
    EXPECT_EQ(Count("Ingame_HammerBooster"), hammers + 2);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(Data()->IsPlayingPass());
    EXPECT_FALSE(Data()->IsEndPass());
    EXPECT_EQ(Data()->GetLevel(), 0);
    ASSERT_FALSE(log->logs.empty());
    EXPECT_EQ(log->logs.back().rewardIndex, PassOverPopup::remainRewardIndex);
}

// The lobby's remainder of a real season: four tiers reached, tiers 0 and 1 claimed, premium off; the claim grants
// the free packs of tiers 2 and 3 (20 coins each).
TEST_F(PassOverPopupTest, TheClaimGrantsTheDatasRemainder) {
    PassAt(4, 0, 4);
    Data()->AddGetReward(true, 0);
    Data()->AddGetReward(true, 1);
    SetClock(33, 10);
    const auto remain = Data()->GetRemainRewardList();
    EXPECT_EQ(remain, (std::array<std::int32_t, 7>{40, 0, 0, 0, 0, 0, 0}));
    popup->OpenPopup(remain);
    const std::int32_t coins = Count("Coin");
    Claim();
    EXPECT_EQ(Count("Coin"), coins + 40);
    EXPECT_FALSE(Data()->IsExistRemainReward());
}

} // namespace
} // namespace ScreensTest
