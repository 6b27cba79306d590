/*
 * Checks which packs and offers are put forward, and in what order. Packs are listed by the key
 * they unlock; an offer is ready or not depending on its pack, the keys held and past redemption.
 * UXOffer::ShowOffer serves queued offers first and then draws one of the candidates at random.
 * The fixture ships both catalogues and replaces the page hook with one that records what would
 * have been shown.
 */
#include "tests/game/meta/catalogue/CatalogueFixture.h"

#include "framework/core/values/KRandom.h"
#include "game/meta/offers/Offer.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::Store;
using Korvane::Offers::UXOffer;

// Packs "b" and "d" share offer order 1, so their place in this list decides between them. The
// four packs that unlock "k" come out as b, d, c, a.
constexpr std::string_view storeItems = R"(
{ "type":"Korvane.Store.StorePackCurrency", "ID":"a", "offerOrder":"3", "unlocks":{ "k" } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"b", "offerOrder":"1", "unlocks":{ "k", "x" } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"c", "offerOrder":"2", "unlocks":{ "k" } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"d", "offerOrder":"1", "unlocks":{ "k" } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"other", "unlocks":{ "y" } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"keyless" }
)";

// "ordered" carries a parameter that keeps it out of the random draw, and "missing" names a pack
// that is not in the store.
constexpr std::string_view offerItems = R"(
{ "type":"Korvane.Store.StorePackPageOffer", "ID":"offerA", "packID":"b" },
{ "type":"Korvane.Store.StorePackPageOffer", "ID":"offerOther", "packID":"other" },
{ "type":"Korvane.Store.StorePackPageOffer", "ID":"ordered", "parameters":"1", "packID":"c" },
{ "type":"Korvane.Store.StorePackPageOffer", "ID":"keyless", "packID":"keyless" },
{ "type":"Korvane.Store.StorePackPageOffer", "ID":"missing", "packID":"nothing" }
)";

class OfferTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        ShipStore(storeItems);
        ShipCatalogue("Offers", "Korvane.Offers.Offer", offerItems);
        // The hook is static and captures this fixture, so TearDown has to empty it before the
        // fixture is gone.
        StorePackPageOffer::showPackPage() = [this](const std::string& host, const std::shared_ptr<StorePack>& pack) {
            shown.push_back(host + ":" + pack->ID());
        };
    }
    void TearDown() override {
        StorePackPageOffer::showPackPage() = {};
        CatalogueFixture::TearDown();
    }
    static std::shared_ptr<UXOffer> Offer(std::string_view id) {
        return Korvane::Offers::Offer::storage().GetItemByID<UXOffer>(id);
    }
    std::vector<std::string> shown;
};

TEST_F(OfferTest, TheUnlockPageListsPacksByOfferOrderStably) {
    std::vector<std::string> ids;
    for (const auto& pack : UnlockPackOffer::GetGoods("k")) ids.push_back(pack->ID());
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "d", "c", "a"}));

    std::vector<std::shared_ptr<StoreGood>> goods;
    for (const auto& pack : UnlockPackOffer::GetGoods("k")) goods.push_back(pack);
    // With the null put in front, the list is null, b, b, d, c, a. The null and the repeated "b"
    // are dropped and the page ends after three packs, so "a" is left out.
    goods.insert(goods.begin() + 1, goods.front());
    goods.insert(goods.begin(), nullptr);
    ids.clear();
    for (const auto& good : UnlockPackOffer::PageGoods(goods)) ids.push_back(good->ID());
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "d", "c"}));
}

TEST_F(OfferTest, APackOfferIsReadyUntilItsKeysAreHeldOrItWasRedeemed) {
    EXPECT_TRUE(Offer("offerA")->IsReady());
    EXPECT_FALSE(Offer("keyless")->IsReady());
    EXPECT_FALSE(Offer("missing")->IsReady());
    // The pack unlocks "k" and "x". Holding one of them leaves the offer ready; it takes both to
    // end it.
    Keys()->AddKeychain("gift", {"k"});
    EXPECT_TRUE(Offer("offerA")->IsReady());
    Keys()->AddKeychain("gift", {"k", "x"});
    EXPECT_FALSE(Offer("offerA")->IsReady());
    Keys()->RemoveKeychain("gift");
    Pack("b")->Redeem();
    // Taking the key away again shows that the redemption alone keeps the offer from being ready.
    Keys()->RemoveAccess("k");
    EXPECT_FALSE(Keys()->HasAccess("k"));
    EXPECT_FALSE(Offer("offerA")->IsReady());
}

TEST_F(OfferTest, QueuedOffersComeFirstThenOneReadyOfferAtRandom) {
    UXOffer::Order(Offer("ordered"));
    // Queueing null has no effect: the next offer shown is still "ordered".
    UXOffer::Order(nullptr);
    EXPECT_EQ(UXOffer::ShowOffer()->ID(), "ordered");
    EXPECT_EQ(shown, std::vector<std::string>{"Offer:c"});

    // The order-only offer is ready but never drawn.
    EXPECT_TRUE(Offer("ordered")->IsReady());
    std::vector<std::string> candidates;
    for (const auto& offer : UXOffer::Candidates()) candidates.push_back(offer->ID());
    EXPECT_EQ(candidates, (std::vector<std::string>{"offerA", "offerOther"}));
    for (int draw = 0; draw < 50; ++draw) EXPECT_NE(UXOffer::ShowOffer()->ID(), "ordered");

    // These keys cover the packs of each offer that was ready, so no candidate is left and the
    // result is null.
    Keys()->AddKeychain("all", {"k", "x", "y"});
    EXPECT_EQ(UXOffer::ShowOffer(), nullptr);
}

TEST_F(OfferTest, OneSeedGivesOnePick) {
    const auto picks = [](std::int32_t seed) {
        // Each call starts a new generator from its seed, so two runs with 77 must give the same
        // twelve picks.
        Korvane::Utilities::KRandom random(seed);
        std::vector<std::string> ids;
        for (int draw = 0; draw < 12; ++draw) ids.push_back(UXOffer::ShowOffer(&random)->ID());
        return ids;
    };
    const auto first = picks(77);
    EXPECT_EQ(picks(77), first);
    // Both offers must turn up in the twelve draws, which rules out a pick that ignores the
    // generator and stays on one offer.
    EXPECT_NE(std::count(first.begin(), first.end(), "offerA"), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), "offerOther"), 0);
}

} // namespace
