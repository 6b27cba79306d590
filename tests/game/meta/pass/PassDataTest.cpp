/*
 * Runs PassData against a store catalogue generated for each test and a clock the test moves by
 * hand. A list of cumulative star costs is padded to thirty tiers, turned into pack text and
 * shipped as the store. InitPass then reads the tiers, and the tests add stars, start seasons and
 * claim rewards. The first test loads the built content folder instead, and the box test calls a
 * static method without any pass.
 */
#include "tests/game/meta/catalogue/CatalogueFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/pass/PassData.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using KMatchThree::Meta::MetaClock;
using KMatchThree::Meta::PlayerData;
using Korvane::Store::PassData;

// Tier n's free pack costs the cumulative stars; it grants n coins, the premium pack one hammer.
std::string TierPacks(const std::vector<int>& cumulative) {
    std::string items;
    for (std::size_t n = 1; n <= cumulative.size(); ++n) {
        const auto tier = std::to_string(n);
        if (!items.empty()) items += ",\n";
        items +=
            R"({ "type":"Korvane.Store.StorePackCurrency", "ID":"pass_free_)" + tier +
            R"(", "currencyID":"Coin", "currencyCount":")" + std::to_string(cumulative[n - 1]) +
            R"(", "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Coin", "count":")" + tier +
            R"(" } } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"pass_active_)" +
            tier +
            R"(", "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Ingame_HammerBooster", "count":"1" },
{ "type":"Korvane.Features.RefuelLivesStorePackItem" } } })";
    }
    return items;
}

// Pads the list to thirty tiers, each 2 stars above the last: {3, 6, 10} goes on with 12, 14, 16.
// The list must not be empty, because back() needs an element.
std::vector<int> Cumulative(std::vector<int> first) {
    while (first.size() < 30) first.push_back(first.back() + 2);
    return first;
}

class PassDataTest : public CatalogueFixture {
protected:
    // The store has to be shipped before InitPass, so that the thresholds come from these packs.
    // The result is the player's live module, so changes made through it reach the save.
    std::shared_ptr<PassData> Pass(const std::vector<int>& cumulative) {
        ShipStore(TierPacks(cumulative));
        auto pass = PlayerData::orvantaPassData();
        pass->InitPass();
        return pass;
    }
    /// Moves the wall clock by whole days.
    void Days(int days) { clock.Advance(std::chrono::hours(24 * days)); }
};

TEST_F(PassDataTest, TheShippedCatalogueHoldsEveryTierWithThresholdsFromItsCoinPacks) {
    // Points the game at the content folder of the build, so real packs are checked rather than
    // generated ones.
    Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
    auto pass = PlayerData::orvantaPassData();
    pass->InitPass();
    // Collects the missing IDs so that one failure names them all.
    std::vector<std::string> missing;
    for (std::int32_t n = 1; n <= PassData::PASS_COUNT; ++n) {
        const auto free = Korvane::Store::StoreItem::storage().GetItemByID<Korvane::Store::StorePackCurrency>(
            "pass_free_" + std::to_string(n));
        if (!free) missing.push_back("pass_free_" + std::to_string(n));
        // The reward index is zero-based, so pass_active_1 is looked up as index 0.
        if (!pass->GetRewardPack(false, n - 1)) missing.push_back("pass_active_" + std::to_string(n));
    }
    for (const char* id : {"first_install", "first_reward", "first_episode_clear", "episdoe_clear_1", "episdoe_clear_6",
                           "first_day_reward_7", "day_reward_7", "remain_pass_reward", "zirel_map", "no_ads"})
        if (!Korvane::Store::StoreItem::storage().GetItemByID(id)) missing.emplace_back(id);
    // Goes back to the fixture's own folder once the lookups are done.
    Engine::ApplicationPaths::SetContentFolder(content);
    EXPECT_EQ(missing, std::vector<std::string>{});
    // A tier needs the difference between neighbouring cumulative costs, so needs of 3, 3 and 4
    // match costs of 3, 6 and 10.
    EXPECT_EQ(pass->GetNeedCount(0), 3);
    EXPECT_EQ(pass->GetNeedCount(1), 3);
    EXPECT_EQ(pass->GetNeedCount(2), 4);
    for (std::int32_t index = 0; index < PassData::PASS_COUNT; ++index) EXPECT_GE(pass->GetNeedCount(index), 1);
}

TEST_F(PassDataTest, StarsFillTiersOneByOne) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t star;
        std::int32_t add;
        std::int32_t expectedLevel;
        std::int32_t expectedStar;
    };
    // With needs of 3, 3 and 4, seven stars from zero pay for two tiers and leave 7 - 3 - 3 = 1.
    // At level 29 with 1 star, five more make 6, but the last tier takes 2, so star stays at 2 and
    // the rest is lost.
    const Case cases[] = {
        {"into the next tier", 0, 2, 2, 1, 1},
        {"across two tiers", 0, 0, 7, 2, 1},
        {"the last tier drops the rest", 29, 1, 5, 30, 2},
        {"a full pass takes nothing", 30, 2, 3, 30, 2},
        {"no stars", 1, 1, 0, 1, 1},
    };
    auto pass = Pass(Cumulative({3, 6, 10}));
    // The last tier takes 2 stars.
    ASSERT_EQ(pass->GetNeedCount(29), 2);
    for (const auto& check : cases) {
        SCOPED_TRACE(check.name);
        // Level and star are overwritten for each row, so no row depends on the one before it.
        pass->level = check.level;
        pass->star = check.star;
        pass->GetPassStar(check.add);
        EXPECT_EQ(pass->level, check.expectedLevel);
        EXPECT_EQ(pass->star, check.expectedStar);
    }
}

// The differences of {3, 3, 3, 5} are 3, 0, 0 and 2, and a zero is raised to 1. Five stars
// therefore pay 3 + 1 + 1 and end exactly on level 3 with none left.
TEST_F(PassDataTest, EqualCumulativeCountsStillTakeAStar) {
    auto pass = Pass(Cumulative({3, 3, 3, 5}));
    EXPECT_EQ(pass->GetNeedCount(1), 1);
    pass->GetPassStar(5);
    EXPECT_EQ(pass->level, 3);
    EXPECT_EQ(pass->star, 0);
    // A damaged save with more stars than the tier takes reaches it with the next star.
    pass->star = 9;
    pass->GetPassStar(1);
    EXPECT_EQ(pass->level, 4);
}

TEST_F(PassDataTest, OnlyTheFirstSeasonFromTheClearPanelStartsWithAStar) {
    auto pass = Pass(Cumulative({3, 6, 10}));
    pass->StartNewPass(true);
    EXPECT_TRUE(pass->IsPlayingPass());
    EXPECT_EQ(pass->GetStar(), 1);
    EXPECT_EQ(pass->GetSeasonNumber(), 1);
    EXPECT_TRUE(pass->IsRestarted());
    // The fixture's clock stands in January, so 31 days later the first season is over and a
    // second one can start.
    Days(31);
    pass->StartNewPass(true);
    EXPECT_EQ(pass->GetStar(), 0);
    EXPECT_EQ(pass->GetSeasonNumber(), 2);
}

// Starting a pass while the player holds the ZirelPass key activates it and uses up the key.
TEST_F(PassDataTest, ThePremiumKeyIsSpentOnlyOnAPassThatStarts) {
    auto pass = Pass(Cumulative({3, 6, 10}));
    Keys()->AddKeychain("zirel_map", {"ZirelPass"});
    pass->StartNewPass(false);
    EXPECT_TRUE(pass->IsActivatedPass());
    EXPECT_FALSE(Keys()->HasAccess("ZirelPass"));

    // The clock set back to an earlier month: no pass starts and the bought key stays.
    Keys()->AddKeychain("zirel_map", {"ZirelPass"});
    // Ten days back lands in the previous December, a month before that of the last started pass.
    Days(-10);
    EXPECT_TRUE(pass->IsLastBiggerNow());
    pass->StartNewPass(false);
    EXPECT_FALSE(pass->IsPlayingPass());
    EXPECT_TRUE(Keys()->HasAccess("ZirelPass"));
    // With no pass running, a direct activation must neither set the flag nor take the key.
    pass->ActivatePass();
    EXPECT_FALSE(pass->IsActivatedPass());
    EXPECT_TRUE(Keys()->HasAccess("ZirelPass"));
}

TEST_F(PassDataTest, AMonthsPassEndsOnTheFirstOfTheNextMonthAndTheNextOneTakesItsId) {
    auto pass = Pass(Cumulative({3, 6, 10}));
    // One minute before February: the end date is midnight after today, still in the future.
    SetClock(31, 23, 59);
    pass->StartNewPass(false);
    EXPECT_EQ(pass->currentPassID, 202601);
    const auto end = pass->GetEndDate();
    EXPECT_EQ(end, (Korvane::DateTime{MetaClock::AddDays(MetaClock::Today(), 1).ticks, Korvane::DateTimeKind::Local}));
    EXPECT_FALSE(pass->IsEndPass());
    // The end is exclusive: at exactly 00:00 on 1 February the pass has already ended.
    clock.Advance(std::chrono::minutes(1));
    EXPECT_EQ(MetaClock::Now(), end);
    EXPECT_TRUE(pass->IsEndPass());
    pass->StartNewPass(false);
    EXPECT_EQ(pass->currentPassID, 202602);
    EXPECT_EQ(pass->GetLastID(), 202602);
    // February 2026 has 28 days, so the second pass ends on 1 March, whose id is 2026 * 100 + 3.
    EXPECT_EQ(pass->GetEndDate(), MetaClock::AddDays(end, 28));
    EXPECT_EQ(PassData::IdOf(pass->GetEndDate()), 202603);
    // 330 days after 1 February is 28 December, so the next month also has to carry the year over.
    EXPECT_EQ(PassData::IdOf(PassData::FirstOfNextMonth({MetaClock::AddDays(end, 330).ticks})), 202701);
}

TEST_F(PassDataTest, TheRemainderCountsUnclaimedRewardsOfReachedTiers) {
    auto pass = Pass(Cumulative({3, 6, 10}));
    pass->StartNewPass(false);
    // Level 4 reaches indexes 0 to 3. With free rewards 0 and 1 claimed, indexes 2 and 3 leave 3 +
    // 4 = 7 coins in the first slot. Premium rewards stay out until the pass is activated.
    pass->level = 4;
    pass->AddGetReward(true, 0);
    pass->AddGetReward(true, 1);
    EXPECT_EQ(pass->GetRemainRewardList(), (std::array<std::int32_t, 7>{3 + 4, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(pass->IsExistRemainReward());
    EXPECT_FALSE(pass->ReaminActiveReward());

    // Once activated, four premium tiers minus the claimed one leave three hammers in the second
    // slot.
    pass->activatedPass = true;
    pass->AddGetReward(false, 3);
    EXPECT_EQ(pass->GetRemainRewardList(), (std::array<std::int32_t, 7>{7, 3, 0, 0, 0, 0, 0}));
    pass->AddGetReward(true, 2);
    pass->AddGetReward(true, 3);
    EXPECT_FALSE(pass->RemainFreeReward());
    EXPECT_TRUE(pass->ReaminActiveReward());
}

TEST_F(PassDataTest, ThePassSurvivesARestart) {
    auto pass = Pass(Cumulative({3, 6, 10}));
    pass->StartNewPass(true);
    // The season starts with 1 star, so three more make 4: the first tier takes 3, giving level 1
    // with 1 star over.
    pass->GetPassStar(3);
    pass->AddGetReward(true, 0);
    pass->UpdatePopupValue();
    Restart();
    const auto loaded = PlayerData::orvantaPassData();
    EXPECT_EQ(loaded->currentPassID, 202601);
    EXPECT_EQ(loaded->GetLevel(), 1);
    EXPECT_EQ(loaded->GetStar(), 1);
    EXPECT_EQ(loaded->GetLevelPopup(), 1);
    EXPECT_EQ(loaded->getFreeList, std::vector<std::int32_t>{0});
    // The restarted mark is not carried over by the save, unlike the values above.
    EXPECT_FALSE(loaded->IsRestarted());
    EXPECT_EQ(loaded->GetEndDate(), pass->GetEndDate());
}

TEST_F(PassDataTest, BoxNumbers) {
    // Indexes 3 and 4 lie on either side of the edge between box 0 and box 1. The last tier, index
    // 29, falls into box 6.
    EXPECT_EQ(PassData::GetBoxNumber(true, 3), 0);
    EXPECT_EQ(PassData::GetBoxNumber(true, 4), 1);
    EXPECT_EQ(PassData::GetBoxNumber(false, 4), 1);
    EXPECT_EQ(PassData::GetBoxNumber(false, 29), 6);
}

} // namespace
