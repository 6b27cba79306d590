/*
 * Writes a small encrypted store catalogue into the content folder and then treats its packs as
 * the store page would: set up a button, run its action, and look at the coins, the items and the
 * keychains in the player's save. The page's own part, the conflict popup and the adverts, is
 * played by hooks that a test installs and CatalogueFixture clears again. Packs are looked up by
 * ID from the shared storage, while everything redeemed lands in PlayerData.
 */
#include "tests/game/meta/catalogue/CatalogueFixture.h"

#include "game/meta/clock/MetaClock.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::Store;
using KMatchThree::Meta::MetaClock;
using KMatchThree::Meta::PlayerData;

// The entries differ in what decides ownership and price. "free" and "gift" both cost 0, but only
// "gift" carries a key. "big" and "keyOnly" share the key "k", so holding it for one affects the
// other. "gems" is priced in a currency that has no entry here, and "empty" grants nothing at all.
constexpr std::string_view storeItems = R"(
{ "type":"Korvane.Store.Currency", "ID":"Coin", "symbol":"c" },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"free", "currencyID":"Coin", "currencyCount":"0",
  "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Pre_BombBooster", "count":"2" } } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"gift", "currencyID":"Coin", "currencyCount":"0",
  "unlocks":{ "gift" }, "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Coin", "count":"20" } } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"big", "currencyID":"Coin", "currencyCount":"500", "savings":"0.25",
  "unlocks":{ "", "k" },
  "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Ingame_HammerBooster", "count":"3" } } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"coins", "currencyID":"Coin", "currencyCount":"10",
  "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Coin", "count":"100" } } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"keyOnly", "currencyID":"Coin", "currencyCount":"10",
  "unlocks":{ "k" } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"gems", "currencyID":"Gem", "currencyCount":"5",
  "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Coin", "count":"1" } } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"empty", "currencyID":"Coin", "currencyCount":"5" },
{ "type":"Korvane.Store.StorePackRewardedVideo", "ID":"video",
  "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Coin", "count":"50" },
            { "type":"Korvane.Features.RefuelLivesStorePackItem" } } }
)";

class StoreCatalogueTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        // Comes after the base SetUp, which provides the content folder and clears the storages.
        // Shipping resets them again, so the first lookup reads these entries.
        ShipStore(storeItems);
    }
};

TEST_F(StoreCatalogueTest, ReadsTheShippedEntriesWithTheirKeys) {
    const auto big = Pack<StorePackCurrency>("big");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->currencyCount, 500);
    EXPECT_FLOAT_EQ(big->savings, 0.25f);
    // The empty key is dropped.
    EXPECT_EQ(big->unlocks, std::vector<std::string>{"k"});
    ASSERT_EQ(big->items.size(), 1u);
    EXPECT_EQ(Pack<StorePackRewardedVideo>("video")->items.size(), 2u);
    EXPECT_EQ(StoreItem::storage().GetItemByID<Currency>("Coin")->symbol, "c");
}

TEST_F(StoreCatalogueTest, CoinPackButtonsFollowTheCoinsHeld) {
    Translate("Store/take", "Take");
    struct Case {
        const char* pack;
        std::int32_t coins;
        const char* label;
        bool action;
    };
    // "big" costs 500, so 499 and 500 coins stand on either side of the price: the label is the
    // same and only the action appears. "gems" finds no currency entry, so it gets neither label
    // nor action however many coins are held.
    const Case cases[] = {
        {"free", 0, "Take", true}, {"big", 499, "500c", false}, {"big", 500, "500c", true}, {"gems", 100, "", false}};
    for (const auto& check : cases) {
        SCOPED_TRACE(std::string(check.pack) + " with " + std::to_string(check.coins));
        auto inventory = PlayerData::inventory();
        // Without this the coins would add up from case to case: 499 and then 500 would leave 999,
        // and the boundary at 500 would not be tested.
        inventory->counts.clear();
        inventory->EarnItems("Coin", check.coins);
        const auto button = Pack(check.pack)->SetupButton();
        EXPECT_EQ(button.label, check.label);
        EXPECT_EQ(static_cast<bool>(button.action), check.action);
    }
}

TEST_F(StoreCatalogueTest, AFreePackRedeemsWithoutSpending) {
    PlayerData::inventory()->EarnItems("Coin", 7);
    Pack("free")->SetupButton().action();
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Pre_BombBooster"), 2);
}

TEST_F(StoreCatalogueTest, AFreePackWithKeysIsTakenOnceAndAKeylessOneEveryTime) {
    Translate("Store/take", "Take");
    Translate("Store/own", "Owned");
    // Redeeming "gift" hands out its own key, and that key makes the second button read "Owned"
    // with no action. "free" has no key to remember it by, so it can be taken again and its two
    // boosters become four.
    auto gift = Pack("gift")->SetupButton();
    EXPECT_EQ(gift.label, "Take");
    ASSERT_TRUE(gift.action);
    gift.action();
    EXPECT_EQ(Coins(), 20);
    gift = Pack("gift")->SetupButton();
    EXPECT_EQ(gift.label, "Owned");
    EXPECT_FALSE(gift.action);
    EXPECT_EQ(Coins(), 20);

    Pack("free")->SetupButton().action();
    const auto again = Pack("free")->SetupButton();
    EXPECT_EQ(again.label, "Take");
    ASSERT_TRUE(again.action);
    again.action();
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Pre_BombBooster"), 4);
}

TEST_F(StoreCatalogueTest, BuyingSpendsThePriceOnlyWhenItIsHeld) {
    const auto big = Pack<StorePackCurrency>("big");
    PlayerData::inventory()->EarnItems("Coin", 499);
    // One coin short: the purchase reports false and must leave coins, keychain and items as they
    // were, with no partial spend.
    EXPECT_FALSE(big->Purchase());
    EXPECT_EQ(Coins(), 499);
    EXPECT_FALSE(Keys()->HasKeychain("big"));
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Ingame_HammerBooster"), 0);

    // 499 + 1 is exactly the price, so the click is accepted and leaves 0.
    PlayerData::inventory()->EarnItems("Coin", 1);
    big->OnClick();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Keys()->HasAccess("k"));
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Ingame_HammerBooster"), 3);
    EXPECT_TRUE(PlayerData::isDirty());
}

TEST_F(StoreCatalogueTest, AHeldKeyOpensTheConflictPageAndRedeemsNothingUntilAccepted) {
    Translate("Popups/PackConflict/text", "Already yours");
    std::string shown;
    std::function<void()> accept;
    // Stands in for the popup: it keeps the text and the accept callback without calling it, so
    // the test can look at the state between the click and the answer.
    StorePackCurrency::showConflict() = [&](const std::string& text, const std::string&, std::function<void()> ok) {
        shown = text;
        accept = std::move(ok);
    };
    // The player gets "k" under another pack's chain, which is enough to clash with the "k" that
    // "big" unlocks.
    Keys()->AddKeychain("keyOnly", {"k"});
    PlayerData::inventory()->EarnItems("Coin", 600);
    Pack("big")->OnClick();
    EXPECT_EQ(shown, "Already yours");
    EXPECT_EQ(Coins(), 600);
    EXPECT_FALSE(Keys()->HasKeychain("big"));
    ASSERT_TRUE(accept);
    // Accepting carries out the purchase that the click held back: 600 - 500 leaves 100, and only
    // now does the chain "big" exist.
    accept();
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Keys()->HasKeychain("big"));
}

TEST_F(StoreCatalogueTest, OwnershipComesFromKeysAndGrantsInEffect) {
    Translate("Store/own", "Owned");
    // Coins never make a pack owned, however often it is redeemed.
    Pack("coins")->Redeem();
    EXPECT_FALSE(Pack("coins")->IsOwned());
    EXPECT_FALSE(Pack("keyOnly")->IsOwned());
    // The chain is named "other", so "keyOnly" becomes owned through the key itself and not
    // through a chain of its own name.
    Keys()->AddKeychain("other", {"k"});
    EXPECT_TRUE(Pack("keyOnly")->IsOwned());
    const auto button = Pack("keyOnly")->SetupButton();
    EXPECT_EQ(button.label, "Owned");
    EXPECT_FALSE(button.action);
    // A pack of neither keys nor items counts as owned; without lives the refill counts as held.
    EXPECT_TRUE(Pack("empty")->IsOwned());
    // One item held is not enough: the refill counts as held, but the coins never do, so the whole
    // pack stays open.
    EXPECT_FALSE(Pack("video")->IsOwned());
}

TEST_F(StoreCatalogueTest, RedeemingTwiceKeepsOneChainAndAddsTheCountsTwice) {
    const auto big = Pack("big");
    big->Redeem();
    // The keychain is stored under the pack's ID, so the second redeem finds its place taken and
    // adds no other, while the item count has no such guard: 3 + 3 gives 6.
    big->Redeem();
    EXPECT_EQ(Keys()->GetAllKeychains().size(), 1u);
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Ingame_HammerBooster"), 6);
}

TEST_F(StoreCatalogueTest, SavingsRoundHalvesToEven) {
    Translate("Store/savings", "-{0}%");
    EXPECT_EQ(Pack("big")->SavingsText(), "-25%");
    EXPECT_EQ(Pack("free")->SavingsText(), "");
    struct Case {
        float savings;
        std::int32_t percent;
    };
    // 0.125 is 12.5 percent and goes down to 12, while 0.375 is 37.5 and goes up to 38. Rounding
    // halves upwards would give 13 for the first. Both fractions are exact in binary, so they are
    // true halves.
    for (const auto [savings, percent] : {Case{0.125f, 12}, Case{0.375f, 38}, Case{0.5f, 50}, Case{0.005f, 0}}) {
        auto pack = Pack("big");
        pack->savings = savings;
        EXPECT_EQ(pack->SavingsPercent(), percent) << savings;
    }
}

TEST_F(StoreCatalogueTest, TheRewardedPackWaitsForAReadyAdvertAndAllowsTheNextOneTomorrow) {
    Translate("Store/watchAds", "Watch");
    const auto video = Pack<StorePackRewardedVideo>("video");
    // No advert hook is installed yet, so the button has its label but nothing to run.
    EXPECT_EQ(video->SetupButton().label, "Watch");
    EXPECT_FALSE(video->SetupButton().action);

    std::function<void()> success;
    std::vector<std::pair<std::string, std::int32_t>> logged;
    StorePackRewardedVideo::isRewardedReady() = [] { return true; };
    StorePackRewardedVideo::showRewardAds() = [&](std::function<void()> done) { success = std::move(done); };
    StorePackRewardedVideo::sendRewardLog() = [&](const auto& items) { logged = items; };
    // One minute before local midnight, which is 14:59 UTC on the same date. The later step to
    // 00:00 on the 6th is only 15:00 UTC on the 5th, so the pack opens again by the local day, not
    // the universal one.
    SetClock(5, 23, 59);
    // The click only shows the advert. The reward waits for the success callback, so the coins are
    // still 0 until the test calls it.
    video->SetupButton().action();
    EXPECT_EQ(Coins(), 0);
    ASSERT_TRUE(success);
    success();
    EXPECT_EQ(Coins(), 50);
    // The log lists the counted item alone; the lives refill in the same pack has no entry.
    EXPECT_EQ(logged, (std::vector<std::pair<std::string, std::int32_t>>{{"Coin", 50}}));
    EXPECT_EQ(Keys()->GetNextAdsDate("video"), MetaClock::AddDays(MetaClock::Today(), 1));
    // A day is 86,400 seconds of 10,000,000 ticks, so a remainder of 0 means the stored date is a
    // midnight with no time of day left in it.
    EXPECT_EQ(Keys()->GetNextAdsDate("video").ticks % (86'400LL * 10'000'000), 0);
    EXPECT_FALSE(Keys()->CanTodayAds("video"));
    SetClock(6, 0, 0);
    EXPECT_TRUE(Keys()->CanTodayAds("video"));
}

TEST_F(StoreCatalogueTest, CurrenciesAreNamedValues) {
    // Registered before the coins are earned, so the text must follow the later count and not a
    // value taken at registration.
    Korvane::Store::Currency::AddReferences();
    PlayerData::inventory()->EarnItems("Coin", 42);
    EXPECT_EQ(Korvane::UI::ReferenceValues::GetText("Coin"), "42");
    EXPECT_EQ(Korvane::UI::ReferenceValues::GetText("Coin_symbol"), "c");
}

} // namespace
