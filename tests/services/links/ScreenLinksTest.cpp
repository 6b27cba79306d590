/*
 * Feeds start and cloud-save replies as JSON text to ScreenLinks and checks what they change: the
 * advert policy's switches, the static test-mode flag, the player's user id and the level
 * interval. Set-up creates a new policy for each test, and tear-down destroys it before the game
 * data goes.
 */
#include "services/links/ScreenLinks.h"

#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "services/ads/AdsControl.h"
#include "tests/game/meta/MetaFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using KMatchThree::AdsControl;
using KMatchThree::Services::ScreenLinks;

/// The start reply's switches over the live advert policy and the player's profile.
class ScreenLinksTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        // The flag is static, so it is cleared before the policy is made and again in tear-down;
        // otherwise one test's reply would leak into the next.
        AdsControl::IsTestMode = false;
        policy = AdsControl::Create();
    }
    void TearDown() override {
        AdsControl::Destroy();
        // This shared pointer alone would keep the policy alive after Destroy.
        policy.reset();
        AdsControl::IsTestMode = false;
        MetaFixture::TearDown();
    }
    std::shared_ptr<AdsControl> policy;
};

TEST_F(ScreenLinksTest, TheStartReplySwitchesAdvertsBannerAndTestMode) {
    struct Case {
        std::string reply;
        bool success;
        bool adverts, banner, testMode;
    };
    // An adView of 1 leaves both kinds on, 2 turns adverts off and 3 turns the banner off. Test
    // mode needs bTest to be exactly 1, as the 2 shows. A failed or unreadable reply falls back to
    // everything on and no test mode.
    const Case cases[] = {
        {R"({"userID":"u1","adView":1,"bTest":0,"nickName":"n","viewTime":45})", true, true, true, false},
        {R"({"userID":"u1","adView":2,"bTest":1,"viewTime":45})", true, false, true, true},
        {R"({"userID":"u1","adView":3,"bTest":2,"viewTime":45})", true, true, false, false},
        {"", false, true, true, false},
        {"not json", true, true, true, false},
    };
    for (const Case& c : cases) {
        // Both switches start opposite to the expected value, so a reply that sets nothing cannot
        // pass. For adView 2, adverts start on and have to go off.
        policy->AdsEnabled = !c.adverts;
        policy->BannerEnabled = !c.banner;
        // The result is the test-mode state and not success: a good reply with bTest 0 also gives
        // false.
        EXPECT_EQ(ScreenLinks::ApplyStartReply(c.reply, c.success), c.testMode) << c.reply;
        EXPECT_EQ(policy->AdsEnabled, c.adverts) << c.reply;
        EXPECT_EQ(policy->BannerEnabled, c.banner) << c.reply;
        EXPECT_EQ(AdsControl::IsTestMode, c.testMode) << c.reply;
    }
    // The last two replies carried no data, so the id and the interval still come from the third:
    // a failed reply does not wipe them.
    EXPECT_EQ(KMatchThree::Meta::PlayerData::userData()->GetUserID(), "u1");
    EXPECT_EQ(policy->interval_level, 45);
}

TEST_F(ScreenLinksTest, OnlyASuccessfulCloudSaveReplyWithRetOneCarriesASave) {
    // Each line breaks one condition: the request failed, ret is not 1, data is missing, the text
    // is not JSON.
    EXPECT_FALSE(ScreenLinks::CloudSaveOf(R"({"ret":1,"data":"x"})", false));
    EXPECT_FALSE(ScreenLinks::CloudSaveOf(R"({"ret":0,"data":"x"})", true));
    EXPECT_FALSE(ScreenLinks::CloudSaveOf(R"({"ret":1})", true));
    EXPECT_FALSE(ScreenLinks::CloudSaveOf("garbage", true));
}

} // namespace
