#include "framework/ui/advertising/StandInMobileAds.h"
#include "tests/framework/ui/UIFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Korvane::AdType;
using Korvane::Advertising::MobileAd;
using Korvane::Advertising::StandInMobileAds;

/// The shipped stand-in network, stepped by 0.1 s frames.
class StandInMobileAdsTest : public UITesting::UIFixture {
protected:
    static void Step(float seconds) {
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.1f) Engine::PlayerLoop::RunFrame(0.1f);
    }
    /// Loads that many adverts one after another; "+" for a fill, "-" for a failure.
    std::string Loads(int count) {
        std::string answers;
        for (int index = 0; index < count; ++index) {
            network->Load(
                AdType::Interstitial, "unit", {}, [&answers](std::shared_ptr<MobileAd>) { answers += "+"; },
                [&answers](std::string) { answers += "-"; });
            Step(network->settings.latency + 0.1f);
        }
        return answers;
    }

    std::shared_ptr<StandInMobileAds> network = std::make_shared<StandInMobileAds>();
};

TEST_F(StandInMobileAdsTest, TheFillRateAndTheFirstFailuresShapeTheAnswers) {
    struct Case {
        float fillRate;
        int failures;
        const char* answers;
    };
    for (const Case& row : {Case{1, 0, "++++"}, Case{0.5f, 0, "-+-+"}, Case{0, 0, "----"}, Case{1, 2, "--++"}}) {
        network = std::make_shared<StandInMobileAds>();
        network->settings.fillRate = row.fillRate;
        network->settings.failures = row.failures;
        network->settings.latency = 0.5f;
        EXPECT_EQ(Loads(4), row.answers) << row.fillRate << " with " << row.failures << " failures";
    }
}

TEST_F(StandInMobileAdsTest, ALoadAnswersAfterItsLatency) {
    network->settings.latency = 1;
    bool loaded = false;
    network->Load(AdType::Rewarded, "unit", {}, [&loaded](std::shared_ptr<MobileAd>) { loaded = true; }, {});
    Step(0.8f);
    EXPECT_FALSE(loaded);
    Step(0.3f);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(network->requests, (std::vector<std::string>{"load Rewarded unit"}));
}

TEST_F(StandInMobileAdsTest, AShownAdvertCountsDownThenPaysAndClosesInTheConfiguredOrder) {
    for (const bool rewardFirst : {true, false}) {
        network = std::make_shared<StandInMobileAds>();
        network->settings.latency = 0;
        network->settings.duration = 2;
        network->settings.rewardFirst = rewardFirst;
        std::shared_ptr<MobileAd> ad;
        network->Load(AdType::Rewarded, "unit", {}, [&ad](std::shared_ptr<MobileAd> loaded) { ad = loaded; }, {});
        Step(0.1f);
        ASSERT_TRUE(ad);
        std::vector<std::string> heard;
        ad->onClosed = [&heard] { heard.push_back("closed"); };
        ad->Show([&heard] { heard.push_back("reward"); });
        ASSERT_TRUE(network->showing());
        EXPECT_FALSE(ad->CanShow()) << "an advert shows once";
        Step(1.5f);
        EXPECT_TRUE(heard.empty()) << "the countdown runs";
        EXPECT_GT(network->showing()->countdown, 0.0f);
        Step(0.6f);
        EXPECT_FALSE(network->showing());
        EXPECT_EQ(heard, rewardFirst ? (std::vector<std::string>{"reward", "closed"})
                                     : (std::vector<std::string>{"closed", "reward"}));
    }
}

} // namespace
