/*
 * Checks two parts of sign-in: the save modules that hold account data, and which sign-in
 * integrations start. The first test writes modules into one GameData store, turns it into text
 * and reads that into a second store. The second feeds a catalogue to the integration loader and
 * looks at what was created. The social SDK and the reference values are static state, so the
 * fixture resets them around the tests.
 */
#include "services/signin/AuthData.h"
#include "services/signin/SignInIntegrations.h"

#include "engine/platform/WallClock.h"
#include "engine/social/SocialSdk.h"
#include "framework/serialization/stores/GameData.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/labels/ReferenceValues.h"
#include "game/meta/clock/MetaClock.h"

#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

namespace {

using Korvane::Integrations::Integration;
using Korvane::Serialization::GameData;
using namespace Korvane::Services;

class SignInTest : public ServicesTesting::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Engine::SocialSdk::Reset();
    }
    void TearDown() override {
        Engine::SocialSdk::Reset();
        Korvane::UI::ReferenceValues::Reset();
        ServicesFixture::TearDown();
    }
};

TEST_F(SignInTest, TheSaveModulesKeepTheirKeysAndDefaults) {
    // Time stands still unless the test moves it, so the expiry set when the module is created can
    // be compared exactly with Now().
    Engine::ManualWallClock clock;
    auto store = std::make_shared<GameData>("Player", "");
    // The store creates the module on first request, which is why its defaults can be read before
    // anything has been saved.
    const auto auth = store->GetModule<AuthData>();
    ASSERT_NE(auth, nullptr);
    EXPECT_EQ(auth->GetKey(), "authdata");
    EXPECT_EQ(auth->username, "Player");
    EXPECT_EQ(auth->tokenExpires, KMatchThree::Meta::MetaClock::Now()) << "a new module expires at its creation";
    auth->token = "t";
    auth->playfabID = "p";
    const auto apple = store->GetModule<AuthApple>();
    EXPECT_EQ(apple->GetKey(), "authapple");
    apple->email = "player@example.org";
    apple->userID = "u1";

    const auto text = store->GetRawData();
    // A separate store that shares nothing with the first, so the values below can come only from
    // the text.
    auto read = std::make_shared<GameData>("Player", "");
    read->SetRawData(text);
    EXPECT_EQ(read->GetModule<AuthData>()->token, "t");
    EXPECT_EQ(read->GetModule<AuthData>()->playfabID, "p");
    EXPECT_EQ(read->GetModule<AuthData>()->username, "Player");
    EXPECT_EQ(read->GetModule<AuthApple>()->email, "player@example.org");
    EXPECT_EQ(read->GetModule<AuthApple>()->userID, "u1");
}

TEST_F(SignInTest, OnlyTheSocialAndBackEndIntegrationsStart) {
    // The entries are joined by commas without enclosing brackets; UseCatalogue takes them in that
    // form.
    UseCatalogue("{\"type\":\"Korvane.Services.FacebookIntegration\"},"
                 "{\"type\":\"Korvane.Services.PlayfabIntegration\"},"
                 "{\"type\":\"Korvane.Services.SignInWithAppleIntegration\"}");
    Integration::InitializeOnLoad();
    EXPECT_EQ(Engine::SocialSdk::activations(), 1) << "the SDK is initialised and told the application is active";
    // Apple sign-in is in the catalogue too, but this platform does not support it, so looking it
    // up gives null.
    EXPECT_EQ(Integration::Get<SignInWithAppleIntegration>(), nullptr);
    EXPECT_FALSE(SignInWithAppleIntegration::IsSupportedPlatform());

    const auto playfab = Integration::Get<PlayfabIntegration>();
    ASSERT_NE(playfab, nullptr);
    EXPECT_FALSE(playfab->IsLoggedIn());
    Korvane::UI::ReferenceValues::Initialize();
    // any_cast throws unless the stored type is exactly bool, so this checks the type as well as
    // the value.
    EXPECT_EQ(std::any_cast<bool>(Korvane::UI::ReferenceValues::Get(PlayfabIntegration::isLoggedInValue)), false);

    bool failed = false;
    Integration::Get<FacebookIntegration>()->SignIn([](const std::string&) { FAIL() << "nobody can sign in"; },
                                                    [&] { failed = true; });
    // Nothing is run between the call and this check, so the failure callback has to come before
    // SignIn returns.
    EXPECT_TRUE(failed);
}

} // namespace
