/*
 * Connects the game to its sign-in services: Facebook login runs through the social SDK and
 * reports by callback, while the back-end and Apple parts only hand out stored data, a fixed value
 * or a platform check.
 */
#include "services/signin/SignInIntegrations.h"

#include "engine/platform/Application.h"
#include "engine/social/SocialSdk.h"
#include "framework/ui/App.h"
#include "framework/ui/labels/ReferenceValues.h"

namespace Korvane::Services {

void FacebookIntegration::Initialize() {
    Integration::Initialize();
    if (Engine::SocialSdk::IsInitialized())
        Engine::SocialSdk::ActivateApp();
    else
        Engine::SocialSdk::Init([] { Engine::SocialSdk::ActivateApp(); });
}

void FacebookIntegration::SignIn(std::function<void(const std::string& token)> onSuccess,
                                 std::function<void()> onFailed) {
    // The callbacks are copied into the handler, since the SDK may answer after SignIn has
    // returned. The logged-in state alone picks which one runs, and either may be empty.
    Engine::SocialSdk::LogInWithReadPermissions({"public_profile", "email"}, [onSuccess, onFailed] {
        if (Engine::SocialSdk::IsLoggedIn()) {
            if (onSuccess) onSuccess(Engine::SocialSdk::AccessToken());
        } else if (onFailed) {
            onFailed();
        }
    });
}

std::shared_ptr<AuthData> PlayfabIntegration::authData() {
    const auto& store = Core::App::data();
    return store ? store->GetModule<AuthData>() : nullptr;
}

void PlayfabIntegration::RegisterValues() {
    UI::ReferenceValues::RegisterValue<bool>(isLoggedInValue, [] { return false; });
}

bool SignInWithAppleIntegration::IsSupportedPlatform() {
    return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer;
}

} // namespace Korvane::Services
