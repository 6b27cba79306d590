#include "tests/game/meta/MetaFixture.h"
#include "tests/services/network/ServerFixture.h"

#include "game/meta/store/Inventory.h"
#include "services/network/NetworkRewardLogSender.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace KMatchThree::Services::Testing {
namespace {

class NetworkRewardLogSenderTest : public BasicServerFixture<MetaFixture> {
protected:
    /// The last 1104 request the server received, as its members.
    std::map<std::string, Engine::JsonField> LastRewardLog() {
        const auto received = server->Received();
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->packet == 1104)
                return Engine::Json::ReadObject(it->json).value_or(std::map<std::string, Engine::JsonField>{});
        ADD_FAILURE() << "no reward log received";
        return {};
    }
};

// The reward popups' log goes through the live client: opened with the reward index, told each item, pending
// until sent as 1104, and the next reward's log replaces one never sent.
TEST_F(NetworkRewardLogSenderTest, TheRewardPopupsLogIsTheClientsPendingRewardLog) {
    auto inventory = Meta::PlayerData::inventory();
    inventory->EarnItems("Coin", 100 - inventory->GetItemCount("Coin"));
    NetworkRewardLogSender sender;
    EXPECT_FALSE(sender.IsPending());
    sender.Open(0);
    sender.SetItem("Coin", 5);
    sender.Open(1);
    EXPECT_TRUE(sender.IsPending());
    sender.SetItem("Coin", 25);
    sender.SetItem("Pre_RocketBooster", 1);
    sender.Send();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(sender.IsPending());
    auto sent = LastRewardLog();
    EXPECT_EQ(sent.at("rewardIndex").text, "1");
    EXPECT_EQ(sent.at("get_coin").text, "25");
    EXPECT_EQ(sent.at("coin").text, "125");
}

} // namespace
} // namespace KMatchThree::Services::Testing
