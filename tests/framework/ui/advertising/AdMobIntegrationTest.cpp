/*
 * Drives AdMobIntegration through loading, showing, closing and failing adverts without a real
 * SDK. StartAds queues one load per unit in the fake's pending list, interstitial first, and the
 * tests answer these with Fill or Fail. A filled advert is then shown through the network and
 * ended through its onClosed or rewarded callback. Calls made on the test's own thread take effect
 * at once, while those from another thread need a Frame before their effect can be seen.
 */
#include "framework/ui/advertising/AdMobIntegration.h"
#include "engine/platform/MainThread.h"
#include "framework/ui/advertising/AdClock.h"
#include "framework/ui/advertising/Adverts.h"
#include "framework/ui/pages/Page.h"
#include "tests/framework/ui/AdvertFakes.h"
#include "tests/framework/ui/PageFixture.h"

#include <chrono>
#include <thread>

namespace {

using AdvertTesting::AdvertOutcome;
using AdvertTesting::FakeMobileAds;
using Korvane::AdPlatform;
using Korvane::AdType;
using Korvane::Adverts;
using Korvane::Advertising::AdClock;
using Korvane::Advertising::AdKey;
using Korvane::Advertising::AdMobIntegration;
using namespace std::chrono_literals;

/// The network over a scripted SDK, on a monotonic clock moved by hand.
class AdMobIntegrationTest : public UITesting::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Catalogue(Record("Menu", {}));
        Korvane::UI::Page::Initialize();
        Korvane::Serialization::GameSettings::Load({}).MoveNext();
        // The source captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        AdClock::SetSource([this] { return now; });
        Korvane::Advertising::MobileAds::SetCurrent(sdk);
        network->adKeys = {{"unit-i", {}, AdPlatform::Android, AdType::Interstitial},
                           {"unit-r", {}, AdPlatform::Android, AdType::Rewarded}};
        network->Initialize();
    }
    void TearDown() override {
        Korvane::Advertising::MobileAds::SetCurrent(nullptr);
        AdClock::SetSource({});
        PageFixture::TearDown();
    }
    std::shared_ptr<AdMobIntegration::Ad> Unit(AdType type) { return network->ads.at(type); }

    AdClock::TimePoint now{std::chrono::hours(1)};
    std::shared_ptr<FakeMobileAds> sdk = std::make_shared<FakeMobileAds>();
    std::shared_ptr<AdMobIntegration> network = std::make_shared<AdMobIntegration>();
};

TEST_F(AdMobIntegrationTest, LoadFailuresPauseTheUnitOneTwoThreeMinutesAndANormalCloseResetsThePause) {
    network->StartAds();
    ASSERT_EQ(sdk->pending.size(), 2u);
    // Answers both queued loads with a failure, which leaves the list empty for the single loads
    // counted in the loop.
    sdk->Fail();
    sdk->Fail();
    const auto unit = Unit(AdType::Interstitial);
    for (const auto minutes : {1min, 2min, 3min}) {
        ASSERT_TRUE(unit->Has(AdMobIntegration::AdState::Failed));
        // Stops one second short of the pause and then reaches it exactly: 59 s after the first
        // failure the unit still refuses, at 60 s it is ready to preload.
        now += minutes - 1s;
        EXPECT_FALSE(network->IsReadyToPreload(AdType::Interstitial)) << minutes.count() << " minutes of pause";
        now += 1s;
        EXPECT_TRUE(network->IsReadyToPreload(AdType::Interstitial)) << minutes.count() << " minutes of pause";
        network->Preload(AdType::Interstitial);
        ASSERT_EQ(sdk->pending.size(), 1u);
        // The third load is left unanswered, so that the Fill after the loop has a request to
        // succeed on.
        if (minutes < 3min) sdk->Fail();
    }
    const auto ad = sdk->Fill();
    EXPECT_TRUE(network->IsReady(AdType::Interstitial));
    EXPECT_FALSE(network->IsReadyToPreload(AdType::Interstitial)) << "a loaded unit is not loaded again";
    network->Show(AdType::Interstitial, {}, {});
    ad->onClosed();
    EXPECT_TRUE(ad->destroyed) << "a shown interstitial is freed";
    EXPECT_EQ(unit->state, static_cast<std::int32_t>(AdMobIntegration::AdState::Initialized));
    // The delay had grown with each failure; back at 1, the next failure pauses for one minute and
    // not for a longer step.
    EXPECT_EQ(unit->suspendDelay, 1.0f);

    network->Preload(AdType::Interstitial);
    sdk->Fail();
    now += 1min;
    EXPECT_TRUE(network->IsReadyToPreload(AdType::Interstitial)) << "the pause is one minute again";
}

TEST_F(AdMobIntegrationTest, CompleteIsHeardOncePerShowEvenWhenTheNextLoadFails) {
    network->StartAds();
    const auto ad = sdk->Fill();
    std::vector<AdvertOutcome> outcomes;
    network->Show(AdType::Interstitial, {}, [&outcomes](AdvertOutcome outcome) { outcomes.push_back(outcome); });
    ad->onClosed();
    network->Preload(AdType::Interstitial);
    // The rewarded load from StartAds was never answered and still stands first. Dropping it makes
    // Fail answer the interstitial load that Preload has just added.
    sdk->pending.erase(sdk->pending.begin());
    sdk->Fail();
    // The failed load belongs to the same unit as the finished show, yet must not call that show's
    // handler a second time.
    EXPECT_EQ(outcomes, (std::vector<AdvertOutcome>{AdvertOutcome::Complete}));
    // Failed is added beside Initialized instead of replacing it: the state is a set of flags,
    // which is why the first test asks with Has.
    EXPECT_EQ(network->LogState(AdType::Interstitial), "Initialized, Failed");
}

TEST_F(AdMobIntegrationTest, TestModeLoadsTheSampleUnitsOfThisPlatform) {
    // Goes through the manager because the test mode is chosen in its StartAds. The network still
    // holds the unit-i and unit-r keys from SetUp, and neither may appear among the loaded units.
    Adverts::Join(network);
    Adverts::StartAds(true);
    std::vector<std::string> expected;
    for (const AdKey& key : AdMobIntegration::TestKeys())
        if (key.platform == AdPlatform::Android) expected.push_back(key.key);
    // Compares the order too, so the units must load in the order in which TestKeys lists them.
    EXPECT_EQ(sdk->loadedUnits, expected);
    EXPECT_EQ(AdMobIntegration::TestKeys().size(), 4u);
}

TEST_F(AdMobIntegrationTest, NotificationsFromAnotherThreadAreHandledOnTheMainThread) {
    network->StartAds();
    const auto mainThread = std::this_thread::get_id();
    std::shared_ptr<FakeMobileAds::Ad> ad;
    // Joining first makes sure the fill has been delivered, so a unit that is not ready means the
    // notification is waiting and not that it is late.
    std::thread([&] { ad = sdk->Fill(); }).join();
    EXPECT_FALSE(network->IsReady(AdType::Rewarded) || network->IsReady(AdType::Interstitial))
        << "nothing reacts before the main thread's next pass";
    Frame();
    ASSERT_TRUE(network->IsReady(AdType::Interstitial));

    std::vector<std::thread::id> heard;
    network->Show(AdType::Interstitial, {}, [&heard](AdvertOutcome) { heard.push_back(std::this_thread::get_id()); });
    // Closing from the other thread must leave the handler uncalled until the next frame runs it
    // here.
    std::thread([&] { ad->onClosed(); }).join();
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(heard, (std::vector<std::thread::id>{mainThread}));

    const auto rewarded = sdk->Fill();
    ASSERT_TRUE(network->IsReady(AdType::Rewarded));
    std::vector<std::thread::id> paid;
    network->Show(AdType::Rewarded, [&paid] { paid.push_back(std::this_thread::get_id()); }, {});
    // The reward takes a callback of its own, so it is checked apart from the close.
    std::thread([&] { rewarded->rewarded(); }).join();
    EXPECT_TRUE(paid.empty());
    Frame();
    EXPECT_EQ(paid, (std::vector<std::thread::id>{mainThread}));
}

} // namespace
