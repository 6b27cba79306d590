/*
 * Tests how the Adverts manager picks a network, applies the player's switches and reports the
 * outcome of a show. Most tests join fake networks with a weight and the advert kinds they have
 * ready, call ShowAds and then read what each fake recorded in its shows and preloads. The last
 * test builds its networks from catalogue text and runs AdMobIntegration over a fake SDK. The
 * settings, the generator and the joined networks are reached through static calls, so the fixture
 * sets up the pages and loads the settings before each test.
 */
#include "framework/ui/advertising/Adverts.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/integrations/Integration.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/advertising/AdMobIntegration.h"
#include "framework/ui/advertising/AdvertsSettings.h"
#include "framework/ui/pages/Page.h"
#include "tests/framework/ui/AdvertFakes.h"
#include "tests/framework/ui/PageFixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

using AdvertTesting::AdvertOutcome;
using AdvertTesting::FakeAdNetwork;
using Korvane::AdType;
using Korvane::Adverts;
using Korvane::Advertising::AdvertsSettings;
using Korvane::UI::Page;

/// The manager over fake networks, with the pages at rest so that a show starts at once.
class AdvertsTest : public UITesting::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Catalogue(Record("Menu", {}));
        Page::Initialize();
        Korvane::Serialization::GameSettings::Load({}).MoveNext();
    }
    void TearDown() override {
        // The catalogue test sets a storage. Clearing it here also covers a run of that test that
        // ends early on a failed ASSERT.
        Korvane::Integrations::Integration::SetStorage(nullptr);
        PageFixture::TearDown();
    }
    static std::shared_ptr<AdvertsSettings> Settings() {
        return Korvane::Serialization::GameSettings::Instance()->GetModule<AdvertsSettings>();
    }
    /// The names of the networks chosen by that many interstitial shows from a generator of the seed.
    static std::vector<std::string> Picks(const std::vector<std::shared_ptr<FakeAdNetwork>>& networks,
                                          std::int64_t seed, int shows) {
        // A new generator for every call makes each sequence start from the seed, whatever was
        // drawn before.
        Adverts::SetRandom(std::make_shared<Korvane::Utilities::KRandom>(seed));
        std::vector<std::string> picks;
        for (int index = 0; index < shows; ++index) {
            Adverts::ShowAds({}, {}, false);
            for (const auto& network : networks) {
                // Each network that took the show adds one name, and its record is then cleared
                // for the next round. If two networks took the same show, the result would be
                // longer than the number of shows.
                if (network->shows.empty()) continue;
                picks.push_back(network->name);
                network->shows.clear();
            }
        }
        return picks;
    }
};

TEST_F(AdvertsTest, TheHeaviestReadyNetworksShareTheShowsAtRandomForOneSeed) {
    std::vector<std::shared_ptr<FakeAdNetwork>> networks = {FakeAdNetwork::Joined("A", 5, {AdType::Interstitial}),
                                                            FakeAdNetwork::Joined("B", 5, {AdType::Interstitial}),
                                                            FakeAdNetwork::Joined("C", 3, {AdType::Interstitial})};
    // An advert is normally used up by its show. Staying ready lets the same three networks
    // compete in all 40 rounds.
    for (const auto& network : networks) network->stayReady = true;

    const auto picks = Picks(networks, 42, 40);
    ASSERT_EQ(picks.size(), 40u) << "one network shows each advert";
    std::map<std::string, int> counts;
    for (const auto& name : picks) ++counts[name];
    EXPECT_EQ(counts["C"], 0) << "a lighter network never shows while a heavier one is ready";
    EXPECT_GT(counts["A"], 0);
    EXPECT_GT(counts["B"], 0);
    // The networks are in the same state as in the first run, so the seed alone decides whether
    // the sequences match.
    EXPECT_EQ(Picks(networks, 42, 40), picks) << "one seed gives one sequence";

    // With A and B out of adverts, the weight of 3 is the highest among the ready networks and C
    // takes each show.
    networks[0]->ready.clear();
    networks[1]->ready.clear();
    EXPECT_EQ(Picks(networks, 42, 3), (std::vector<std::string>{"C", "C", "C"})) << "the lighter one fills in";
}

TEST_F(AdvertsTest, AShowReportsStartThenTheNetworksCompleteAndNoneWithoutAReadyNetwork) {
    const auto network = FakeAdNetwork::Joined("A", 1, {AdType::Interstitial});
    std::vector<AdvertOutcome> outcomes;
    const auto record = [&outcomes](AdvertOutcome outcome) { outcomes.push_back(outcome); };
    // Start is reported by the show itself, while Complete arrives when the fake network closes
    // its advert.
    Adverts::ShowAds({}, record, false);
    network->Close();
    EXPECT_EQ(outcomes, (std::vector<AdvertOutcome>{AdvertOutcome::Start, AdvertOutcome::Complete}));

    outcomes.clear();
    Adverts::ShowAds({}, record, false);
    EXPECT_EQ(outcomes, (std::vector<AdvertOutcome>{AdvertOutcome::None})) << "the one advert was used";
    // The count is still that of the first show, so the second request was refused without asking
    // the network.
    EXPECT_EQ(network->shows.size(), 1u);
}

TEST_F(AdvertsTest, WithInterstitialsSwitchedOffRewardedAdvertsStillLoadAndShow) {
    const auto network = FakeAdNetwork::Joined("A", 1);
    // Turns off the player's switch for interstitials; rewarded adverts have a switch of their
    // own, used at the end of this test.
    Settings()->SetADsEnabled(false);

    Adverts::Preload(AdType::Interstitial);
    EXPECT_TRUE(network->preloads.empty()) << "no interstitial is loaded for a player who switched them off";
    Adverts::Preload(AdType::Rewarded);
    EXPECT_EQ(network->preloads, (std::vector<AdType>{AdType::Rewarded}));
    EXPECT_TRUE(Adverts::IsLoading(AdType::Rewarded));

    // Ends the load by hand and marks both kinds ready, so that an interstitial reported as not
    // ready can be due to the switch alone.
    network->loading.clear();
    network->ready = {{AdType::Interstitial, true}, {AdType::Rewarded, true}};
    EXPECT_FALSE(Adverts::IsReady(AdType::Interstitial));
    EXPECT_TRUE(Adverts::IsReady(AdType::Rewarded));

    std::vector<AdvertOutcome> outcomes;
    Adverts::ShowAds(
        {}, [&outcomes](AdvertOutcome outcome) { outcomes.push_back(outcome); }, false);
    EXPECT_EQ(outcomes, (std::vector<AdvertOutcome>{AdvertOutcome::None}));
    EXPECT_TRUE(network->shows.empty());

    int rewards = 0;
    // Passing a reward handler asks for a rewarded advert; the empty first argument in the call
    // above asked for an interstitial.
    Adverts::ShowAds([&rewards] { ++rewards; }, {}, false);
    ASSERT_EQ(network->shows.size(), 1u);
    EXPECT_EQ(network->shows.back().type, AdType::Rewarded);
    network->Reward();
    // Repeats the reward for the same show, as a network might; the handler must not run again.
    network->Reward();
    EXPECT_EQ(rewards, 1) << "a reward is paid once";

    // The third argument forces the show. There is no reward handler, so this is an interstitial
    // although the switch is still off.
    Adverts::ShowAds({}, {}, true);
    ASSERT_EQ(network->shows.size(), 2u) << "a forced interstitial ignores the player's switch";
    EXPECT_EQ(network->shows.back().type, AdType::Interstitial);

    Settings()->SetRewardedAdsEnable(false);
    EXPECT_FALSE(Adverts::IsReady(AdType::Rewarded));
}

TEST_F(AdvertsTest, ANetworkThatStopsBeingReadyDuringAPageAnimationGivesNone) {
    const auto network = FakeAdNetwork::Joined("A", 1, {AdType::Interstitial});
    std::vector<AdvertOutcome> outcomes;
    {
        // The pages count as animating for as long as this object lives, and the end of the block
        // releases it.
        const auto busy = Page::NewActiveAnimation();
        Adverts::ShowAds(
            {}, [&outcomes](AdvertOutcome outcome) { outcomes.push_back(outcome); }, false);
        Frame();
        EXPECT_TRUE(outcomes.empty()) << "the show waits for the page";
        // The network was ready when the show was requested and is not when the wait ends, so
        // readiness has to be checked again after the animation.
        network->ready.clear();
    }
    Frame();
    EXPECT_EQ(outcomes, (std::vector<AdvertOutcome>{AdvertOutcome::None}));
    EXPECT_TRUE(network->shows.empty());
}

TEST_F(AdvertsTest, NetworksComeFromTheCatalogueAndStartOnce) {
    // Three entries, of which one may join. The first has no SDK behind it, and the second has
    // mask 0 and so no advert kinds. The third has mask 6, which is 2 + 4, the adType values of
    // its keys.
    Korvane::Integrations::Integration::SetStorage(Korvane::Serialization::Serializator::FromTextData<
                                                   Korvane::Serialization::Storage<Korvane::Integrations::Integration>>(
        R"( {"type":"Korvane.Serialization.Storage<Korvane.Integrations.Integration>","items":{
            {"type":"Korvane.Advertising.EngineAdsIntegration","active":"1","weight":"9"},
            {"type":"Korvane.Advertising.AdMobIntegration","active":"1","mask":"0"},
            {"type":"Korvane.Advertising.AdMobIntegration","active":"1","mask":"6","weight":"2",
             "adKeys":{{"type":"Korvane.Advertising.AdKey","key":"unit-i","placeID":"","platform":"1","adType":"2"},
                       {"type":"Korvane.Advertising.AdKey","key":"unit-r","placeID":"","platform":"1","adType":"4"},
                       {"type":"Korvane.Advertising.AdKey","key":"unit-ios","placeID":"","platform":"2","adType":"2"}}}
        }})"));
    const auto sdk = std::make_shared<AdvertTesting::FakeMobileAds>();
    // The SDK has to be in place before InitializeOnLoad, because a network that finds none does
    // not join.
    Korvane::Advertising::MobileAds::SetCurrent(sdk);
    Korvane::Integrations::Integration::InitializeOnLoad();
    ASSERT_EQ(Adverts::integrations().size(), 1u) << "a network without an SDK or without kinds never joins";
    // The weight tells which entry joined: 2 belongs to the third one, while the heavier first
    // entry stayed out.
    EXPECT_EQ(Adverts::integrations().front()->weight, 2);

    Adverts::StartAds(false);
    // Asks for test mode on purpose: the flag must stay false, which shows that the second start
    // changes nothing.
    Adverts::StartAds(true);
    EXPECT_FALSE(Adverts::IsTestMode()) << "the adverts start once per run";
    // The key unit-ios is left out because its platform is 2, while the two loaded units have
    // platform 1.
    EXPECT_EQ(sdk->loadedUnits, (std::vector<std::string>{"unit-i", "unit-r"})) << "this platform's units load";
    Korvane::Advertising::MobileAds::SetCurrent(nullptr);
}

} // namespace
