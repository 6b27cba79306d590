#include "tests/game/screens/RewardScreenFixture.h"

#include "engine/ui/text/Label.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/store/Inventory.h"
#include "game/screens/rewards/ChestRewardPopup.h"
#include "game/screens/rewards/RewardItem.h"

#include <gtest/gtest.h>

namespace ScreensTest {
namespace {

using KMatchThree::Meta::PlayerData;
using Korvane::Store::StorePackCurrency;
using Korvane::Store::StorePackItem;
using Korvane::Store::StorePackItemCount;

std::int32_t Held(const std::string& item) { return PlayerData::inventory()->GetItemCount(item); }

std::shared_ptr<StorePackItemCount> Count(const std::string& item, std::int32_t count) {
    auto made = std::make_shared<StorePackItemCount>();
    made->itemID = item;
    made->count = count;
    return made;
}

class ChestRewardPopupTest : public RewardScreenFixture {
protected:
    void SetUp() override {
        RewardScreenFixture::SetUp();
        popup = ChestRewardPopup::Find();
        ASSERT_TRUE(popup);
        popup->coinInfo = [this] { ++flashes; };
    }
    /// Opens the prepared reward as its callers do and waits for its finish; whether it finished.
    bool OpenAndWait(int most = 600) {
        auto finished = std::make_shared<bool>(false);
        auto token = std::make_shared<std::uint64_t>(0);
        *token = popup->onFinishOpen.Add([this, finished, token] {
            *finished = true;
            popup->onFinishOpen.Remove(*token);
        });
        popup->OpenPopup();
        return FramesUntil([finished] { return *finished; }, most);
    }
    std::string CountText(std::size_t slot) const {
        const auto& labels = popup->labelRewardCount;
        return slot < labels.size() && labels[slot] ? labels[slot]->text() : std::string();
    }

    std::shared_ptr<ChestRewardPopup> popup;
    int flashes = 0;
};

// A chest of coins and two boosters shows three slots in the three-item layout; the player's claim sends one
// log with the caller's index and the three items, grants all three, flashes the counter once per icon and
// closes the popup.
TEST_F(ChestRewardPopupTest, AThreeItemChestShowsThreeSlotsAndItsClaimGrantsAllThreeWithOneLog) {
    const std::int32_t coins = Held("Coin"), rockets = Held("Pre_RocketBooster"), plus = Held("Ingame_PlusBooster");
    popup->SetInfo("daily_free_3", nullptr, 0, true);
    ASSERT_TRUE(popup->IsExistReward());
    EXPECT_EQ(popup->itemTransformIndex, 2);
    EXPECT_EQ(CountText(0), "x50");
    EXPECT_EQ(CountText(1), "x1");
    EXPECT_EQ(CountText(2), "x1");
    ASSERT_TRUE(popup->ShownSprite(2));
    for (std::size_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(popup->goRewardItem[slot]->transform()->parent(),
                  Part("ChestRewardPopup/Items/Layouts/Layout3/" + std::to_string(slot))->transform());
    EXPECT_FALSE(popup->goRewardItem[3]->activeSelf());

    auto finished = std::make_shared<bool>(false);
    popup->onFinishOpen.Add([finished] { *finished = true; });
    popup->OpenPopup();
    ASSERT_TRUE(FramesUntil([this] { return Shown("ChestRewardPopup/Claim"); }, 300)) << "the chest never opens";
    EXPECT_TRUE(Shown("ChestRewardPopup/Chest/Opened"));
    EXPECT_FALSE(Shown("ChestRewardPopup/Chest/Closed"));
    EXPECT_EQ(Held("Coin"), coins) << "nothing is granted before the claim";
    EXPECT_EQ(log->Sent(), 0u);

    Press("ChestRewardPopup/Claim");
    EXPECT_EQ(Held("Coin"), coins + 50);
    EXPECT_EQ(Held("Pre_RocketBooster"), rockets + 1);
    EXPECT_EQ(Held("Ingame_PlusBooster"), plus + 1);
    ASSERT_EQ(log->logs.size(), 1u);
    EXPECT_EQ(log->logs[0].rewardIndex, 0);
    EXPECT_EQ(log->logs[0].items.size(), 3u);
    EXPECT_TRUE(log->logs[0].sent);
    ASSERT_TRUE(FramesUntil([finished] { return *finished; }, 300)) << "the icons never arrive";
    EXPECT_EQ(flashes, 3);
    Frames(5);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Held("Coin"), coins + 50) << "one claim, one grant";
}

// The reward index picks the analytics event: the clear chest and the daily chest send theirs with the
// reward's ID, every other index sends none; each claim sends exactly one log.
TEST_F(ChestRewardPopupTest, OnlyTheClearAndTheDailyRewardSendTheirAnalyticsEvent) {
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "clear_reward"}, {1, "daily_reward"}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}};
    for (const auto& [index, event] : cases) {
        analytics->events.clear();
        const std::size_t logsBefore = log->Sent();
        popup->SetInfo("daily_free_1", nullptr, index, false);
        ASSERT_TRUE(OpenAndWait()) << "index " << index;
        std::vector<std::pair<std::string, std::string>> rewards;
        for (const auto& sent : analytics->events)
            if (sent.first == "clear_reward" || sent.first == "daily_reward") rewards.push_back(sent);
        if (event.empty()) {
            EXPECT_TRUE(rewards.empty()) << "index " << index;
        } else {
            ASSERT_EQ(rewards.size(), 1u) << "index " << index;
            EXPECT_EQ(rewards[0].first, event);
            EXPECT_EQ(rewards[0].second, "Reward=daily_free_1");
        }
        EXPECT_EQ(log->Sent(), logsBefore + 1) << "index " << index;
        EXPECT_EQ(log->logs.back().rewardIndex, index);
        Frames(30);
    }
}

TEST_F(ChestRewardPopupTest, ClaimingTheFirstRewardMarksItReceived) {
    ASSERT_FALSE(PlayerData::userData()->IsGetFirstReward());
    popup->SetInfo(ChestRewardPopup::firstRewardID, nullptr, 0, false);
    ASSERT_TRUE(OpenAndWait()) << popup->IsShown() << popup->IsClaimed() << popup->itemTransformIndex
                               << popup->moveItemList.size();
    EXPECT_TRUE(PlayerData::userData()->IsGetFirstReward());

    popup->SetInfo("daily_free_1", nullptr, 0, false);
    ASSERT_TRUE(OpenAndWait());
    EXPECT_TRUE(PlayerData::userData()->IsGetFirstReward());
}

// A reward that can show nothing (items without icons, or a pack the catalogue lacks) is still the player's:
// opening it grants every item at once, sends its log and finishes, so a caller waiting for it goes on.
TEST_F(ChestRewardPopupTest, ARewardThatShowsNothingIsGrantedAtOnceAndFinishes) {
    auto pack = std::make_shared<StorePackCurrency>();
    pack->ID("hidden_pack");
    pack->items = {Count("Mystery_Item", 3), Count("Other_Item", 2)};
    popup->SetInfo("hidden_pack", pack, 2, true);
    EXPECT_FALSE(popup->IsExistReward());
    EXPECT_EQ(popup->itemTransformIndex, -1);
    auto redeemed = std::make_shared<int>(0);
    popup->onRedeem.Add([redeemed] { ++*redeemed; });
    ASSERT_TRUE(OpenAndWait(1));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Held("Mystery_Item"), 3);
    EXPECT_EQ(Held("Other_Item"), 2);
    EXPECT_EQ(*redeemed, 1);
    ASSERT_EQ(log->logs.size(), 1u);
    EXPECT_TRUE(log->logs[0].sent);
    popup->OpenPopup();
    EXPECT_EQ(Held("Mystery_Item"), 3) << "a reward is granted once";

    popup->SetInfo("no_such_pack", nullptr, 1, true);
    EXPECT_FALSE(popup->IsExistReward());
    ASSERT_TRUE(OpenAndWait(1));
    EXPECT_EQ(log->Sent(), 2u);
}

// More items than the popup has places: the layout index stays within the layouts, the extra items are
// granted unseen, and an item without an icon never takes a place.
TEST_F(ChestRewardPopupTest, MoreItemsThanPlacesAreAllGrantedAndTheLayoutStaysInRange) {
    const std::int32_t coins = Held("Coin");
    std::vector<std::shared_ptr<StorePackItem>> items = {Count("Coin", 5),
                                                         Count("Mystery_Item", 1),
                                                         Count("Pre_BombBooster", 1),
                                                         Count("Pre_RainbowBooster", 1),
                                                         Count("Ingame_HammerBooster", 1),
                                                         Count("Ingame_SuffleBooster", 2)};
    const std::size_t places = popup->itemsTransForms.size();
    ASSERT_EQ(places, 4u);
    popup->SetInfo(items, 3, "pass_free_1");
    EXPECT_EQ(popup->itemTransformIndex, static_cast<std::int32_t>(places) - 1);
    EXPECT_EQ(CountText(0), "x5");
    EXPECT_EQ(CountText(1), "x1") << "the item without an icon takes no place";
    ASSERT_TRUE(OpenAndWait());
    EXPECT_EQ(Held("Coin"), coins + 5);
    EXPECT_EQ(Held("Mystery_Item"), 1);
    EXPECT_EQ(Held("Ingame_SuffleBooster"), 2);
    EXPECT_EQ(flashes, 4);
    EXPECT_EQ(log->logs.back().items.size(), 6u);
}

// The claim is in the save on disk before the first icon flies: a game ended during the flight keeps it.
TEST_F(ChestRewardPopupTest, TheClaimIsWrittenBeforeItsIconsFly) {
    popup->SetInfo("daily_free_2", nullptr, 2, false);
    popup->OpenPopup();
    ASSERT_TRUE(FramesUntil([this] { return popup->IsClaimed(); }, 300));
    ASSERT_FALSE(popup->moveItemList.empty());
    EXPECT_TRUE(popup->moveItemList.front()->IsFlying());
    const std::int32_t coins = Held("Coin");
    // A new process over the same data folder.
    Korvane::Core::App::Reset();
    Korvane::Utilities::OnceAccess::Reset();
    KMatchThree::Meta::PlayerData::Reset();
    Korvane::Coroutines::CoroutineCore::Routine::Create(Korvane::Core::App::StartLaunch(),
                                                        Korvane::Coroutines::CoroutineOptions::Default,
                                                        Korvane::Coroutines::CoroutineCore::Loop::Update, 0)
        ->Complete();
    EXPECT_EQ(Held("Coin"), coins);
    EXPECT_GE(coins, 30);
}

} // namespace
} // namespace ScreensTest
