#include "framework/ui/advertising/StandInMobileAds.h"
#include "engine/display/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/buttons/Button.h"
#include "tests/framework/ui/UIFixture.h"

#include <cstdlib>
#include <filesystem>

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
        // The sum of 0.1f steps is not exact, so the small margin keeps rounding from adding a
        // frame: Step(0.8f) runs eight frames, not nine.
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.1f) Engine::PlayerLoop::RunFrame(0.1f);
    }
    /// Loads that many adverts one after another; "+" for a fill, "-" for a failure.
    std::string Loads(int count) {
        std::string answers;
        for (int index = 0; index < count; ++index) {
            network->Load(
                AdType::Interstitial, "unit", {}, [&answers](std::shared_ptr<MobileAd>) { answers += "+"; },
                [&answers](std::string) { answers += "-"; });
            // Runs one frame past the latency, so each load is answered before the next begins.
            // With a latency of 0.5 that is 0.6 s, or six frames.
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
    // A rate of 0.5 gives a fixed alternation that starts with a failure, not a random mix. With
    // two failures set, the first two loads fail and the full rate applies from the third.
    for (const Case& row : {Case{1, 0, "++++"}, Case{0.5f, 0, "-+-+"}, Case{0, 0, "----"}, Case{1, 2, "--++"}}) {
        // A new network for each row starts the pattern and the count of failures afresh.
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
    // Eight frames stay below the latency of 1 s; the three that follow bring the total to 1.1 s
    // and the answer with it.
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
        // Even with no latency the answer is awaited for one frame before the advert is used.
        Step(0.1f);
        ASSERT_TRUE(ad);
        std::vector<std::string> heard;
        ad->onClosed = [&heard] { heard.push_back("closed"); };
        ad->Show([&heard] { heard.push_back("reward"); });
        ASSERT_TRUE(network->showing());
        // The advert is refused from the moment it is shown, not just after it has closed.
        EXPECT_FALSE(ad->CanShow()) << "an advert shows once";
        // Leaves about 0.5 s of the 2 s countdown, which the later step of 0.6 s runs out.
        Step(1.5f);
        EXPECT_TRUE(heard.empty()) << "the countdown runs";
        EXPECT_GT(network->showing()->countdown, 0.0f);
        Step(0.6f);
        EXPECT_FALSE(network->showing());
        // Both callbacks must come once in either setting; rewardFirst changes nothing but their
        // order.
        EXPECT_EQ(heard, rewardFirst ? (std::vector<std::string>{"reward", "closed"})
                                     : (std::vector<std::string>{"closed", "reward"}));
    }
}

// In the game the placeholder is seen: a page over the whole screen that counts down, then (its settings
// keeping it open) shows its close button, and a strip at the bottom while a banner is loaded.
TEST_F(StandInMobileAdsTest, ThePlaceholderPageCountsDownShowsItsCloseButtonAndTheBannerIsAStrip) {
    const auto templates = std::filesystem::path(KMT_BINARY_DIR) / "content" / "Templates" / "UI";
    // The templates are static members shared by all instances of the network, so they are loaded
    // before the advert and the banner need their views.
    ASSERT_TRUE(Korvane::Serialization::TemplateReader::LoadFile(templates / "StandInAdvertPage.ks",
                                                                 StandInMobileAds::pageTemplate));
    ASSERT_TRUE(Korvane::Serialization::TemplateReader::LoadFile(templates / "StandInAdvertBanner.ks",
                                                                 StandInMobileAds::bannerTemplate));
    // The first value is true when no DISPLAY variable is set, as on a machine without an X
    // server.
    Engine::Display::Open({std::getenv("DISPLAY") == nullptr, 540, 960, "KMatchThree"});
    network->settings.latency = 0;
    network->settings.duration = 3;
    // Keeps the page up after the countdown, so that the close button can be seen and pressed.
    network->settings.autoClose = false;
    std::shared_ptr<MobileAd> ad;
    network->Load(AdType::Interstitial, "unit", {}, [&ad](std::shared_ptr<MobileAd> loaded) { ad = loaded; }, {});
    const auto banner = network->CreateBanner("strip");
    banner->Load();
    Step(0.1f);
    ASSERT_TRUE(ad);
    int closed = 0;
    ad->onClosed = [&closed] { ++closed; };
    ad->Show({});
    const auto page = network->pageView();
    ASSERT_TRUE(page);
    // Gives the same marker for a missing object, a missing label and an inactive one. Activity is
    // read through the hierarchy, so a hidden parent hides the text as well.
    auto text = [&page](const std::string& path) {
        const auto object = Engine::ObjectReference::Find(*page, path);
        const auto label = object ? object->GetComponent<Engine::UI::Label>() : nullptr;
        return label && object->activeInHierarchy() ? label->text() : std::string("<hidden>");
    };
    const auto close = Engine::ObjectReference::Find(*page, "Close");
    ASSERT_TRUE(close);
    EXPECT_EQ(text("Card/Title"), "Advert");
    EXPECT_EQ(text("Card/Countdown"), "3");
    EXPECT_FALSE(close->activeInHierarchy()) << "no way out while it counts down";
    Step(1.1f);
    // About 1.9 s are left and read as 2, so the number is not cut down to whole seconds passed in
    // full.
    EXPECT_EQ(text("Card/Countdown"), "2");
    ASSERT_TRUE(network->bannerView());
    // The cast yields null if the strip has a plain transform, which the next check catches before
    // the anchor is read.
    const auto strip = std::dynamic_pointer_cast<Engine::RectTransform>(
        Engine::ObjectReference::Find(*network->bannerView(), "Strip")->transform());
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->anchorMin().y, 0.0f) << "the banner keeps to the bottom";
    Engine::Display::SaveScreenshot(std::string(KMT_BINARY_DIR) + "/stand-in-advert-counting.png");

    // Brings the total to 3.2 s, past the duration of 3 s.
    Step(2.1f);
    EXPECT_TRUE(network->showing()) << "kept open once counted down";
    EXPECT_EQ(text("Card/Countdown"), "<hidden>");
    EXPECT_TRUE(close->activeInHierarchy());
    // Running out of time must not report a close while the page waits for its button.
    EXPECT_EQ(closed, 0);
    Engine::Display::SaveScreenshot(std::string(KMT_BINARY_DIR) + "/stand-in-advert-close.png");
    // Presses the button through its own event, then allows a frame before looking at the result.
    close->GetComponent<Korvane::Button>()->onClick.Invoke();
    Step(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(network->showing());
    EXPECT_FALSE(network->pageView());
    Engine::Display::SaveScreenshot(std::string(KMT_BINARY_DIR) + "/stand-in-banner.png");
    // The banner has outlived the closed advert, so it has to be hidden separately for its view to
    // go.
    banner->Hide();
    EXPECT_FALSE(network->bannerView());
    EXPECT_FALSE(network->IsBannerShown());
    Engine::Display::Close();
}

} // namespace
