/*
 * Checks the saved store state: keychains by pack, item counts, daily allowances and advert dates.
 * Changes go through the store's own methods, and its dirty callback raises a counter, so a test
 * can also prove that a refused call changed nothing. Time comes from the fixture's clock, which
 * the tests move across midnight, forward by days and backwards. The last test writes the state to
 * text and reads it back over other data.
 */
#include "tests/game/meta/MetaFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/store/StoreData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Korvane::Store::StoreData;

class StoreDataTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        store = std::make_shared<StoreData>();
        // The callback writes to the fixture's counter, so tests compare the counter before and
        // after a call.
        store->setDirty = [this] { ++marks; };
    }
    // "ID:key,key" for every chain, in list order.
    std::vector<std::string> Chains() const {
        std::vector<std::string> chains;
        for (const auto& chain : store->GetAllKeychains()) {
            std::string text = chain->ID + ":";
            // The comma is left out by comparing with the last key's value, so the keys within a
            // chain are expected to differ.
            for (const auto& key : chain->keys) text += key + (key == chain->keys.back() ? "" : ",");
            chains.push_back(text);
        }
        return chains;
    }
    std::shared_ptr<StoreData> store;
    int marks = 0;
};

TEST_F(StoreDataTest, AKeychainPerPackReplacedByTheNextOneOfThatPack) {
    std::vector<std::string> added;
    // The event is static and the handler refers to a local list, so the token is removed at the
    // end of the test; otherwise later tests would call into a list that is gone.
    const auto token = StoreData::onAddAccess().Add([&](std::string key) { added.push_back(key); });
    store->AddKeychain("A", {"NoAds", "ZirelPass"});
    store->AddKeychain("B", {"Coin"});
    store->AddKeychain("A", {"NoAds"});
    // Adding "A" again drops its old chain and appends the new one, which puts it behind "B" and
    // loses "ZirelPass".
    EXPECT_EQ(Chains(), (std::vector<std::string>{"B:Coin", "A:NoAds"}));
    // The event fires for each key passed in, so "NoAds" is reported a second time although it was
    // already held.
    EXPECT_EQ(added, (std::vector<std::string>{"NoAds", "ZirelPass", "Coin", "NoAds"}));
    EXPECT_FALSE(store->HasAccess("ZirelPass"));

    const int before = marks;
    store->AddKeychain("", {"X"});
    store->RemoveKeychain("missing");
    EXPECT_EQ(marks, before) << "an empty ID or an unknown chain changes nothing";
    store->AddKeychain("A", {});
    EXPECT_FALSE(store->HasKeychain("A")) << "no keys: the old chain is gone";
    EXPECT_EQ(Chains(), std::vector<std::string>{"B:Coin"});
    store->RemoveKeychain("B");
    EXPECT_TRUE(Chains().empty());
    StoreData::onAddAccess().Remove(token);
}

TEST_F(StoreDataTest, RemovingAnAccessKeyTakesItOutOfEveryChain) {
    store->AddKeychain("pass", {"ZirelPass"});
    store->AddKeychain("bundle", {"ZirelPass", "NoAds"});
    store->AddKeychain("other", {"soldout_bundle"});
    // A key held in two chains is listed once, at the place where it first appears.
    EXPECT_EQ(store->GetAllAccessKeys(), (std::vector<std::string>{"ZirelPass", "NoAds", "soldout_bundle"}));

    // "pass" holds only this key and disappears. "bundle" keeps "NoAds" but is built again, and so
    // lands behind "other".
    store->RemoveAccess("ZirelPass");
    EXPECT_FALSE(store->HasAccess("ZirelPass"));
    EXPECT_TRUE(store->HasAccess("NoAds"));
    EXPECT_EQ(Chains(), (std::vector<std::string>{"other:soldout_bundle", "bundle:NoAds"}))
        << "an emptied chain goes, a rebuilt chain moves to the end";
    store->Clear();
    EXPECT_TRUE(store->GetAllAccessKeys().empty());
}

TEST_F(StoreDataTest, ItemCountsNeverGoBelowZeroAndAnEmptiedEntryGoes) {
    store->AddItem("Coin", 4);
    // 4 - 10 would be -6; the count stops at 0 and the entry is erased, which the empty map below
    // confirms.
    store->AddItem("Coin", -10);
    EXPECT_EQ(store->GetCount("Coin"), 0);
    EXPECT_TRUE(store->inventory.empty());
    const int before = marks;
    store->AddItem("", 5);
    store->AddItem("Coin", 0);
    EXPECT_EQ(marks, before);
    EXPECT_EQ(store->GetCount(""), 0);
    store->AddItem("Pre_BombBooster", 2147483647);
    // The count is at the 32-bit limit already, so one more must leave it there and not wrap to a
    // negative number.
    store->AddItem("Pre_BombBooster", 1);
    EXPECT_EQ(store->GetCount("Pre_BombBooster"), 2147483647);
}

// One daily allowance: its limit and its three operations.
struct Allowance {
    const char* name;
    std::int32_t limit;
    // Not const, unlike the count: the check itself clears the counter when a new day has begun.
    bool (StoreData::*can)();
    void (StoreData::*take)();
    std::int32_t (StoreData::*count)() const;
};

TEST_F(StoreDataTest, EachDailyAllowanceResetsOnTheFirstCheckOfTheNextLocalDay) {
    const Allowance allowances[] = {
        {"advert continues", 5, &StoreData::CanTodayContinueAds, &StoreData::SetFreeContinue,
         &StoreData::GetFreeContinueCount},
        {"daily free gifts", 3, &StoreData::CanTodayDailyFree, &StoreData::SetDailyFree, &StoreData::GetDailyFreeCount},
        {"banner views", 5, &StoreData::CanTodayBannerRewardView, &StoreData::SetBannerRewardView,
         &StoreData::GetBannerRewardViewCount},
    };
    for (const auto& allowance : allowances) {
        SCOPED_TRACE(allowance.name);
        // The arguments are day, hour and minute.
        SetClock(10, 23, 0);
        // A new object for each allowance, so no counter or date carries over from the one before.
        StoreData daily;
        for (std::int32_t taken = 0; taken < allowance.limit; ++taken) {
            // Each use is preceded by its check, so the check must answer yes exactly as many
            // times as the limit says.
            ASSERT_TRUE((daily.*allowance.can)());
            (daily.*allowance.take)();
        }
        SetClock(10, 23, 59);
        EXPECT_FALSE((daily.*allowance.can)());
        EXPECT_EQ((daily.*allowance.count)(), allowance.limit);
        // One minute after the last check, but on the next day: the calendar date decides, not 24
        // hours passed.
        SetClock(11, 0, 0);
        EXPECT_EQ((daily.*allowance.count)(), allowance.limit) << "nothing resets before the day's first check";
        EXPECT_TRUE((daily.*allowance.can)());
        EXPECT_EQ((daily.*allowance.count)(), 0);
        (daily.*allowance.take)();
        SetClock(14, 8, 0);
        EXPECT_TRUE((daily.*allowance.can)()) << "several days away reset once";
        EXPECT_EQ((daily.*allowance.count)(), 0);
    }
}

TEST_F(StoreDataTest, AnAdvertPackWatchedAt2359MayBeWatchedAgainAtMidnight) {
    SetClock(3, 23, 59);
    EXPECT_TRUE(store->CanTodayAds("ad_coins"));
    store->SetAdsDate("ad_coins");
    EXPECT_FALSE(store->CanTodayAds("ad_coins"));
    // Read while the clock is still at 23:59, then compared with the clock one minute later: the
    // next date is the coming midnight, not a day after the view.
    const auto midnight = store->GetNextAdsDate("ad_coins");
    SetClock(4, 0, 0);
    EXPECT_EQ(midnight, KMatchThree::Meta::MetaClock::Now());
    EXPECT_TRUE(store->CanTodayAds("ad_coins"));

    // Watched at day 4, 00:00, so the next view opens at day 5, 00:00. Day 2 lies before both
    // moments.
    store->SetAdsDate("ad_coins");
    SetClock(2, 12, 0); // the device clock set back two days
    EXPECT_FALSE(store->CanTodayAds("ad_coins")) << "a clock set back waits until the stored moment comes again";
    SetClock(5, 0, 0);
    EXPECT_TRUE(store->CanTodayAds("ad_coins"));
    const int before = marks;
    store->SetAdsDate("");
    EXPECT_EQ(marks, before);
}

TEST_F(StoreDataTest, TheSaveHoldsItsKeysInOrderAndReadsBackWhole) {
    SetClock(7, 10, 0);
    store->AddKeychain("A", {"NoAds"});
    store->AddItem("Coin", 3);
    store->SetAdsDate("ad_coins");
    EXPECT_TRUE(store->CanTodayDailyFree());
    store->SetDailyFree();
    // Taken twice without a check in between; taking only counts, so the save must hold 2.
    store->SetFreeContinue();
    store->SetFreeContinue();
    const std::string text = Korvane::Serialization::Serializator::ToRaw(store);
    std::vector<std::size_t> places;
    // Keys in the order they must have in the save. The banner counter was never used and is still
    // written, as 0.
    for (const char* key : {"\"keychains\"", "\"inventory\"", "\"canAdsDate\"", "\"fcCount\":\"2\"",
                            "\"dfCount\":\"1\"", "\"brvCount\":\"0\""})
        places.push_back(text.find(key));
    // Missing keys are counted separately because npos is the largest value: a missing last key
    // would still pass the sorted check.
    EXPECT_EQ(std::count(places.begin(), places.end(), std::string::npos), 0) << text;
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << text;

    StoreData read;
    // A chain that is not in the text, to show that reading removes what was there before.
    read.AddKeychain("old", {"Old"});
    Korvane::Serialization::Serializator::FromTextData(read, text);
    Korvane::Serialization::Serializator::FromTextData(read, text);
    // Comparing the written text covers every saved field at once, including the order of the
    // chains.
    EXPECT_EQ(Korvane::Serialization::Serializator::ToRaw(std::make_shared<StoreData>(read)), text)
        << "reading twice replaces, never appends";
}

} // namespace
