#pragma once

#include "framework/serialization/integrations/Integration.h"
#include "services/signin/AuthData.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane::Services {

/// Sign-in with the social network.
class FacebookIntegration final : public Integrations::Integration {
public:
    std::string GetName() const override { return "Facebook"; }
    /// Initialises the SDK when needed and tells it the application is active.
    void Initialize() override;
    /// Asks the player to sign in; onSuccess gets the access token, onFailed runs otherwise.
    void SignIn(std::function<void(const std::string& token)> onSuccess, std::function<void()> onFailed);
};

/// The back-end service: it carries the login data, but nothing in the game logs in.
class PlayfabIntegration final : public Integrations::Integration {
public:
    /// The name of the global value that tells whether the player is logged in.
    static constexpr const char* isLoggedInValue = "IsLoggedIn";

    std::string GetName() const override { return "Playfab Core"; }
    /// The login data of the player save, created when absent; none before the save exists.
    static std::shared_ptr<AuthData> authData();
    /// Always false.
    bool IsLoggedIn() const { return false; }
    /// Adds the global value "IsLoggedIn" (always false).
    static void RegisterValues();
};

/// Sign in with Apple: only the macOS and iOS players support it, so it never starts here.
class SignInWithAppleIntegration final : public Integrations::Integration {
public:
    std::string GetName() const override { return "Sign in with Apple"; }
    bool HasAllNecessarySDK() const override { return false; }
    /// Whether the platform offers the service.
    static bool IsSupportedPlatform();
};

} // namespace Korvane::Services
