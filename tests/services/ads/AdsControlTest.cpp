/*
 * Drives the advert policy with a fake network, a scripted SDK and a clock that the test owns, and
 * checks which adverts show, when, and what they do to sound, rewards and layout. Each test first
 * sets the switches it needs and then initializes the policy, since the intervals and the banner
 * state start from there. Moving the clock alone tests intervals; moving it together with a frame
 * also lets per-frame work run. The policy, the network list, the clock source and the no-ads flag
 * are global, so setup and teardown reset them.
 */
#include "services/ads/AdsControl.h"
#include "engine/audio/Audio.h"
#include "engine/net/Reachability.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/App.h"
#include "framework/ui/advertising/AdClock.h"
#include "framework/ui/pages/Page.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/shop/StoreConditions.h"
#include "game/meta/store/StoreData.h"
#include "game/screens/links/ServerLinks.h"
#include "game/screens/parts/UINoAds.h"
#include "services/links/ScreenLinks.h"
#include "services/registration/ServicesTypes.h"
#include "tests/framework/ui/AdvertFakes.h"
#include "tests/game/meta/MetaFixture.h"
#include "tests/services/network/ServerFixture.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

using AdvertTesting::AdvertOutcome;
using AdvertTesting::FakeAdNetwork;
using AdvertTesting::FakeMobileAds;
using KMatchThree::AdsControl;
using KMatchThree::UINoAds;
using Korvane::AdType;
using Korvane::Adverts;
using Korvane::Advertising::AdClock;
using namespace std::chrono_literals;

/// The policy over a fake network and a scripted SDK, on a monotonic clock that each frame moves by its delta, with
/// the player past every unlock level.
class AdsControlTest : public KMatchThree::Services::Testing::BasicServerFixture<MetaFixture> {
protected:
    void SetUp() override {
        BasicServerFixture::SetUp();
        Adverts::Clear();
        UINoAds::Reset();
        AdsControl::IsTestMode = false;
        Korvane::UI::Page::Reset();
        Korvane::UI::Page::Initialize();
        // The clock reads the fixture's own time, so it stands still until a test moves it.
        AdClock::SetSource([this] { return now; });
        Korvane::Advertising::MobileAds::SetCurrent(sdk);
        network = FakeAdNetwork::Joined("Fake", 1, {AdType::Interstitial, AdType::Rewarded});
        LevelManager::PlayingLevel = 10;
        // Creates the policy without initializing it, which leaves each test free to change the
        // switches before its call to InitAds.
        control = AdsControl::Create();
        control->BannerEnabled = true;
    }
    // The policy goes first, while the network, SDK and clock it uses are still in place.
    void TearDown() override {
        AdsControl::Destroy();
        control.reset();
        Adverts::Clear();
        Korvane::Advertising::MobileAds::SetCurrent(nullptr);
        // The installed source refers to this fixture, so it must be removed before the fixture is
        // destroyed.
        AdClock::SetSource({});
        LevelManager::PlayingLevel = 0;
        Korvane::UI::Page::Reset();
        BasicServerFixture::TearDown();
    }
    // Moves the clock and runs one frame of the same length, so both measures of time agree: 250ms
    // becomes a frame of 0.25 seconds.
    void Pass(std::chrono::milliseconds span) {
        now += span;
        Engine::PlayerLoop::RunFrame(std::chrono::duration<float>(span).count());
    }
    // Asks for a level advert and returns the outcomes reported by the time the call returns: a
    // start or a refusal, not the later close.
    std::vector<AdvertOutcome> LevelAdvert() {
        std::vector<AdvertOutcome> outcomes;
        control->ShowLevelAds([&outcomes](AdvertOutcome outcome) { outcomes.push_back(outcome); });
        return outcomes;
    }
    // Gives the player the no-ads entitlement through the keychain; nothing in this fixture takes
    // it away again during a test.
    static void HoldNoAds() { KMatchThree::Meta::PlayerData::store()->AddKeychain("noads", {"NoAds"}); }

    AdClock::TimePoint now{std::chrono::hours(1)};
    std::shared_ptr<FakeMobileAds> sdk = std::make_shared<FakeMobileAds>();
    std::shared_ptr<FakeAdNetwork> network;
    std::shared_ptr<AdsControl> control;
};

// Checks both edges of the interval: one second short is refused, and exactly the full interval is
// enough.
TEST_F(AdsControlTest, ALevelAdvertWaitsOneIntervalAndASecondInsideTheIntervalGetsNoFill) {
    control->InitAds();
    network->stayReady = true;
    EXPECT_EQ(LevelAdvert(), (std::vector<AdvertOutcome>{AdvertOutcome::NoFill}))
        << "the first interval starts at init";
    now += std::chrono::seconds(control->interval_level);
    std::vector<AdvertOutcome> outcomes = LevelAdvert();
    EXPECT_EQ(outcomes, (std::vector<AdvertOutcome>{AdvertOutcome::Start}));
    EXPECT_TRUE(control->PauseResumeAds()) << "the advert's focus change must not bring a resume advert";
    network->Close();
    // Counted from the close. One second less than the interval is refused, and the single second
    // added below tips it over.
    now += std::chrono::seconds(control->interval_level - 1);
    EXPECT_EQ(LevelAdvert(), (std::vector<AdvertOutcome>{AdvertOutcome::NoFill}))
        << "the interval restarts when the advert ends";
    now += 1s;
    EXPECT_EQ(LevelAdvert(), (std::vector<AdvertOutcome>{AdvertOutcome::Start}));
}

TEST_F(AdsControlTest, TheServerSwitchesAndNoAdsDecideInterstitialsAndTheBannerButNeverRewardedAdverts) {
    struct Case {
        const char* name;
        int adView;
        bool noAds;
        bool interstitial;
        bool banner;
    };
    // The NoAds row comes last because the entitlement stays with the player once given and would
    // affect any row after it.
    for (const Case& row : {Case{"adView 1", 1, false, true, true}, Case{"adView 2", 2, false, false, false},
                            Case{"adView 3", 3, false, true, false}, Case{"NoAds", 1, true, false, false}}) {
        SCOPED_TRACE(row.name);
        // Every row gets its own network and policy, so no interval or advert from the row before
        // carries over.
        Adverts::Clear();
        network = FakeAdNetwork::Joined("Fake", 1, {AdType::Interstitial, AdType::Rewarded});
        network->stayReady = true;
        control = AdsControl::Create();
        // Translates the row's adView into the two switches: 2 turns all adverts off, 3 only the
        // banner, and 1 leaves both on.
        control->AdsEnabled = row.adView != 2;
        control->BannerEnabled = row.adView != 3;
        if (row.noAds) HoldNoAds();
        control->InitAds();
        EXPECT_EQ(UINoAds::IsNoAds(), !row.banner);
        // An hour takes the clock past the level interval, so a refusal can only come from the
        // switches or the entitlement.
        now += 1h;
        const auto outcomes = LevelAdvert();
        EXPECT_EQ(outcomes.front(), row.interstitial ? AdvertOutcome::Start : AdvertOutcome::NoFill);
        network->Close();
        EXPECT_EQ(control->IsEnableBanner(), row.banner);
        // Forgets banners requested so far, so the count covers just the call that follows.
        sdk->banners.clear();
        control->ShowBanner();
        EXPECT_EQ(sdk->banners.size(), row.banner ? 1u : 0u);
        int successes = 0;
        control->ShowRewardAds([&successes] { ++successes; });
        network->Reward();
        network->Close();
        EXPECT_EQ(successes, 1) << "rewarded adverts are offered whatever the switches";
    }
}

// The success belongs to the reward and not to the close, and it must run once whichever of the
// two arrives first. The sound is muted while the advert is up and restored in both orders.
TEST_F(AdsControlTest, TheRewardAndTheCloseInEitherOrderRunTheSuccessOnceAndTheSoundComesBack) {
    control->InitAds();
    for (const bool rewardFirst : {true, false}) {
        SCOPED_TRACE(rewardFirst ? "reward first" : "close first");
        // Showing an advert uses up its readiness, so it is set again for each round.
        network->ready[AdType::Rewarded] = true;
        int successes = 0;
        control->ShowRewardAds([&successes] { ++successes; });
        EXPECT_EQ(Engine::Audio::MasterVolume(), 0.0f) << "the advert plays over a silent game";
        if (rewardFirst) network->Reward();
        network->Close();
        if (!rewardFirst) network->Reward();
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(Engine::Audio::MasterVolume(), 1.0f);
    }

    network->ready[AdType::Rewarded] = true;
    int successes = 0;
    control->ShowRewardAds([&successes] { ++successes; });
    network->Close();
    EXPECT_EQ(successes, 0) << "closed before the reward: nothing is paid";
    EXPECT_EQ(Engine::Audio::MasterVolume(), 1.0f);

    // Readiness was not renewed after the last advert, so this request finds none to show.
    control->ShowRewardAds([&successes] { ++successes; });
    EXPECT_EQ(successes, 0) << "no advert ready: nothing is paid";
    EXPECT_EQ(Engine::Audio::MasterVolume(), 1.0f) << "an advert that never showed gives the sound back";
}

// A resume advert is loaded in advance and shown when the focus returns, unless another advert was
// what took the focus.
TEST_F(AdsControlTest, AResumeAdvertGreetsAReturnButNotOneFromAnAdvert) {
    control->InitAds();
    Pass(20ms);
    ASSERT_EQ(sdk->pending.size(), 1u);
    EXPECT_EQ(sdk->pending.front().keyword, "orvanta_resume");
    const auto resume = sdk->Fill();
    // Gets the resume interval out of the way, so that the refusal below can only be due to the
    // rewarded advert.
    now += std::chrono::seconds(control->interval_pause);

    network->ready[AdType::Rewarded] = true;
    // An empty success callback is accepted.
    control->ShowRewardAds({});
    Korvane::Core::App::onUnfocus().Invoke();
    Korvane::Core::App::onFocus().Invoke();
    EXPECT_EQ(resume->shows, 0) << "the advert itself took the focus";
    network->Close();

    // The same pair of events with no time added now shows the advert, so the rewarded advert did
    // not restart the resume interval.
    Korvane::Core::App::onUnfocus().Invoke();
    Korvane::Core::App::onFocus().Invoke();
    EXPECT_EQ(resume->shows, 1);
    resume->onClosed();
    Pass(20ms);
    EXPECT_EQ(sdk->pending.size(), 1u) << "the next resume advert loads after the close";

    Korvane::Core::App::onUnfocus().Invoke();
    Korvane::Core::App::onFocus().Invoke();
    EXPECT_EQ(resume->shows, 1) << "inside the resume interval nothing shows";
}

// Plays in quarter-second frames until a request is in flight. The loop ends at 70 seconds at the
// latest, and first then stays 0 and fails the check below.
TEST_F(AdsControlTest, ThePlayTimeGoesOutAfterAMinuteOfPlay) {
    control->InitAds();
    float first = 0;
    for (float played = 0.25f; played < 70 && first == 0; played += 0.25f) {
        Pass(250ms);
        if (manager->InFlight() > 0) first = played;
    }
    // The upper bound leaves a few seconds of slack for how often the policy looks at its count.
    EXPECT_GE(first, 60.0f);
    EXPECT_LE(first, 65.0f);
    // The packet is only on its way so far; the server has it once the traffic has settled.
    ASSERT_TRUE(RunUntilIdle());
    std::string json;
    for (const auto& packet : server->Received())
        if (packet.packet == 1101) json = packet.json;
    const std::size_t at = json.find("\"playTime\":");
    ASSERT_NE(at, std::string::npos) << json;
    // The search text is 11 characters long, so this starts at the number itself, and the
    // conversion stops at the first character that is not a digit.
    const int seconds = std::stoi(json.substr(at + 11));
    EXPECT_GE(seconds, 60) << "the whole seconds since the count began";
    EXPECT_LE(seconds, 65);
}

// With the banner in place the element sits at position_y, 100; with its space free it sits at 100
// + offset_y = 50.
TEST_F(AdsControlTest, ElementsAboveTheBannerMoveWhenTheBannerSpaceIsFree) {
    const auto object = Engine::GameObject::CreateWithRectTransform("Button");
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
    rect->SetAnchoredPosition({30, 0});
    auto element = std::make_shared<UINoAds>();
    element->position_y = 100;
    element->offset_y = -50;
    object->AddComponent(element);
    EXPECT_EQ(rect->anchoredPosition().y, 100.0f) << "applied once when enabled";

    control->AdsEnabled = false;
    control->InitAds();
    EXPECT_EQ(rect->anchoredPosition().y, 50.0f) << "adverts off: the banner space is free";
    EXPECT_EQ(rect->anchoredPosition().x, 30.0f);
    control->BannerEnabled = true;
    // Setting the flag tells the enabled elements to place themselves again. Changing
    // BannerEnabled alone is not what moves them.
    UINoAds::SetNoAds(false);
    EXPECT_EQ(rect->anchoredPosition().y, 100.0f);

    // From here on the element moves offsetMin instead of the anchored position, with the same two
    // heights.
    element->IsStetch = true;
    control->RemoveBanner();
    EXPECT_EQ(rect->offsetMin().y, 50.0f) << "a stretched element moves its bottom edge";
    object->SetActive(false);
    // An enabled element would go back to 100 here.
    UINoAds::SetNoAds(false);
    EXPECT_EQ(rect->offsetMin().y, 50.0f) << "a disabled element stays where it is";
}

// The shop's conditions and the lobby's link are separate routes to the same answer, so each row
// asks both.
TEST_F(AdsControlTest, TheShopsDailyFreeTicketAndTheLobbysBadgeFollowTheNetworkAndTheAdvertSwitch) {
    using Korvane::Store::StoreConditions;
    Korvane::Services::RegisterServicesTypes();
    // Connects the lobby's question to the services; without it the link asked below would have no
    // answer installed.
    KMatchThree::Services::ScreenLinks::Install();
    struct Case {
        Engine::NetworkReachability network;
        bool adsEnabled;
        bool offered;
    };
    // Either kind of connection will do. Losing the network or switching adverts off is each
    // enough to withdraw the offer.
    const Case cases[] = {
        {Engine::NetworkReachability::ReachableViaLocalArea, true, true},
        {Engine::NetworkReachability::ReachableViaCarrierData, true, true},
        {Engine::NetworkReachability::NotReachable, true, false},
        {Engine::NetworkReachability::ReachableViaLocalArea, false, false},
    };
    for (const Case& c : cases) {
        Engine::Reachability::Set(c.network);
        control->AdsEnabled = c.adsEnabled;
        const bool shop = StoreConditions::IsReachable() && StoreConditions::AdsEnabled();
        EXPECT_EQ(shop, c.offered) << static_cast<int>(c.network) << " " << c.adsEnabled;
        EXPECT_EQ(
            KMatchThree::Screens::ServerLinks::Ask(KMatchThree::Screens::ServerLinks::Installed().isDailyFreeOffered),
            c.offered);
    }
    AdsControl::Destroy();
    // The network is reachable again, so the refusal below is due to the policy being gone.
    // Teardown destroys the policy a second time, which has to be harmless.
    Engine::Reachability::Set(Engine::NetworkReachability::ReachableViaLocalArea);
    EXPECT_FALSE(StoreConditions::AdsEnabled()) << "no advert policy: no advert offers";
    // The links and conditions are global and the fixture's teardown does not touch them, so the
    // test removes them itself.
    KMatchThree::Services::ScreenLinks::Uninstall();
    StoreConditions::Reset();
}

} // namespace
