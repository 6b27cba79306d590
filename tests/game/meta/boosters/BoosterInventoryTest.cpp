/*
 * Works the booster link and the player's inventory against each other on a freshly launched save:
 * what one side earns or spends is read back through the other, so every count shows that both
 * reach the same stored numbers.
 */
#include "game/gameplay/boosters/BoosterServicesLink.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/Inventory.h"
#include "tests/game/meta/MetaFixture.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Core::BoosterServicesLink;
using KMatchThree::Meta::PlayerData;

class BoosterInventoryTest : public MetaFixture {};

// The boosters count, spend and earn through the meta game's registration, in the player's own save.
TEST_F(BoosterInventoryTest, TheBoostersReachThePlayersInventory) {
    const auto inventory = PlayerData::inventory();
    ASSERT_TRUE(inventory);
    inventory->EarnItems("Ingame_HammerBooster", 3);
    EXPECT_EQ(BoosterServicesLink::GetItemCount("Ingame_HammerBooster"), 3);
    BoosterServicesLink::SpendItems("Ingame_HammerBooster", 1);
    EXPECT_EQ(inventory->GetItemCount("Ingame_HammerBooster"), 2);
    BoosterServicesLink::EarnItems("Pre_BombBooster", 2);
    EXPECT_EQ(inventory->GetItemCount("Pre_BombBooster"), 2);
    // Two are held and five are asked for. The spend is not refused and does not run to -3; it
    // takes what is there and stops at 0.
    BoosterServicesLink::SpendItems("Pre_BombBooster", 5);
    EXPECT_EQ(BoosterServicesLink::GetItemCount("Pre_BombBooster"), 0) << "never below 0";
}

} // namespace
