/*
 * Drives the daily gift popup and its lobby badge from the outside: a test sets the clock, lets
 * the interface run for some frames, then reads back labels, gauge, check marks, coins and the
 * advert log. SetUp finds the popup once, and the helpers and tests share it. The fake advert
 * network decides whether a gift can be taken, so the test that needs adverts calls SetFill before
 * Open. Countdowns are compared with the time left until the next local midnight.
 */
#include "tests/game/screens/RewardScreenFixture.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"
#include "game/screens/daily/BadgeDailyFree.h"
#include "game/screens/daily/DailyFreePopup.h"
#include "game/screens/rewards/ChestRewardPopup.h"
#include "tests/framework/ui/AdvertFakes.h"

#include <gtest/gtest.h>

namespace ScreensTest {
namespace {

using KMatchThree::Meta::PlayerData;

class DailyFreePopupTest : public RewardScreenFixture {
protected:
    void SetUp() override {
        RewardScreenFixture::SetUp();
        popup = DailyFreePopup::Find();
        ASSERT_TRUE(popup);
    }
    // A missing part, or one without a label, reads as an empty string, so a wrong path fails the
    // comparison instead of crashing.
    std::string Text(const std::string& path) const {
        const auto part = Part(path);
        const auto label = part ? part->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : std::string();
    }
    // The gauge fills by resizing its rect, so progress is the x of sizeDelta, measured in
    // multiples of gaugeStep.
    float GaugeWidth() const {
        return std::dynamic_pointer_cast<Engine::RectTransform>(Part("DailyFreePopup/Card/Gauge/Fill")->transform())
            ->sizeDelta()
            .x;
    }
    bool CanGet() const { return popup->btnGet && popup->btnGet->interactable(); }
    std::size_t ChecksShown() const {
        std::size_t shown = 0;
        // The marks are named from 1, Check1 to Check3, and each visible one adds 1 to the sum.
        for (int mark = 1; mark <= 3; ++mark)
            shown += Shown("DailyFreePopup/Card/Gauge/Checks/Check" + std::to_string(mark));
        return shown;
    }

    std::shared_ptr<DailyFreePopup> popup;
};

// Three gifts a day, one per advert: each fills the gauge by a step, checks a mark and hands out the day's next
// pack through the reward popup; after the third the button stays disabled until local midnight, when the
// count starts again.
TEST_F(DailyFreePopupTest, ThreeGiftsADayFillTheGaugeAndTheButtonWaitsForMidnight) {
    SetClock(1, 10);
    AdvertTesting::FakeAdNetwork::SetFill(true);
    popup->Open();
    Frames(30);
    EXPECT_EQ(Text("DailyFreePopup/Card/Remain"), "(3 / 3)");
    // At 10:00 there are 24 - 10 = 14 hours left.
    EXPECT_EQ(Text("DailyFreePopup/Card/Timer"), "New gifts in 14:00:00");
    EXPECT_FLOAT_EQ(GaugeWidth(), 0);
    EXPECT_TRUE(CanGet());
    EXPECT_FALSE(Shown("DailyFreePopup/Card/Get/Cover"));

    const std::int32_t coins = PlayerData::inventory()->GetItemCount("Coin");
    const std::vector<std::string> packs = {"daily_free_1", "daily_free_2", "daily_free_3"};
    for (std::size_t gift = 0; gift < 3; ++gift) {
        Press("DailyFreePopup/Card/Get");
        // The gift must be finished and its reward popup gone before the next press. ASSERT ends
        // the test here, since a stuck gift would throw off every later count.
        ASSERT_TRUE(FramesUntil([this] { return !popup->IsGiving(); }, 900)) << "gift " << gift;
        ASSERT_TRUE(FramesUntil([] { return !ChestRewardPopup::Find()->IsShown(); }, 300)) << "gift " << gift;
        EXPECT_EQ(popup->rewardID, packs[gift]);
        EXPECT_FLOAT_EQ(GaugeWidth(), DailyFreePopup::gaugeStep * static_cast<float>(gift + 1));
        EXPECT_EQ(ChecksShown(), gift + 1);
        ASSERT_EQ(log->logs.size(), gift + 1);
        EXPECT_EQ(log->logs.back().rewardIndex, DailyFreePopup::rewardIndex);
        EXPECT_TRUE(log->logs.back().sent);
    }
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), coins + 20 + 30 + 50);
    EXPECT_EQ(Text("DailyFreePopup/Card/Remain"), "(0 / 3)");
    EXPECT_FALSE(CanGet());
    EXPECT_TRUE(Shown("DailyFreePopup/Card/Get/Cover"));
    // Calls the handler itself, so the refusal is tested apart from the disabled button; the 120
    // frames give a wrong gift time to appear.
    popup->OnClickGet();
    Frames(120);
    EXPECT_EQ(log->logs.size(), 3u) << "a fourth gift is never given";

    SetClock(1, 23, 59);
    // Seventy frames are just over a second at 60 a second, so the countdown has left 00:01:00.
    // rfind from position 0 is a prefix test: 50 to 59 seconds left all pass.
    Frames(70);
    EXPECT_EQ(Text("DailyFreePopup/Card/Timer").rfind("New gifts in 00:00:5", 0), 0u)
        << Text("DailyFreePopup/Card/Timer");
    EXPECT_FALSE(CanGet());
    SetClock(2, 0, 0);
    // The popup is not reopened, so it has to notice midnight while it is showing.
    Frames(70);
    EXPECT_EQ(Text("DailyFreePopup/Card/Remain"), "(3 / 3)");
    EXPECT_TRUE(CanGet());
    EXPECT_FLOAT_EQ(GaugeWidth(), 0);
}

// Without an advert the button stays disabled under its cover, and a press gives nothing.
TEST_F(DailyFreePopupTest, WithoutAnAdvertTheButtonIsCoveredAndGivesNothing) {
    // SetFill is not called here: the test relies on the fake network starting without an advert.
    SetClock(1, 10);
    popup->Open();
    Frames(30);
    EXPECT_FALSE(CanGet());
    EXPECT_TRUE(Shown("DailyFreePopup/Card/Get/Cover"));
    popup->OnClickGet();
    Frames(120);
    EXPECT_EQ(PlayerData::store()->GetDailyFreeCount(), 0);
    EXPECT_TRUE(log->logs.empty());
}

// The lobby's badge counts down to local midnight, takes the next one when it passes, and opens the gifts.
TEST_F(DailyFreePopupTest, TheBadgeCountsDownToMidnightAndOpensTheGifts) {
    SetClock(1, 22, 30);
    const auto badge = Engine::Templates::Instantiate("BadgeDailyFree", root->transform());
    ASSERT_TRUE(badge);
    Frames(5);
    // The same object is read before and after midnight, so the badge must update its label in
    // place.
    const auto timer = badge->transform()->Find("Timer")->gameObject();
    EXPECT_EQ(timer->GetComponent<Engine::UI::Label>()->text(), "01:30:00");
    SetClock(2, 0, 0);
    // A little over two seconds past midnight, the next countdown has gone from 24 hours to just
    // under it.
    Frames(130);
    const std::string afterMidnight = timer->GetComponent<Engine::UI::Label>()->text();
    EXPECT_EQ(afterMidnight.rfind("23:59:5", 0), 0u) << afterMidnight;
    badge->GetComponent<BadgeDailyFree>()->OnClickBadge();
    Frames(30);
    EXPECT_TRUE(popup->IsShown());
}

} // namespace
} // namespace ScreensTest
